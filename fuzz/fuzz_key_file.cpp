// The key file reader on any file a user could put beside the program. Checked against a plain
// rewriting of the rule: line 1 is skipped, line 2 (without its line end and one carriage
// return before it) is the id; no id with fewer than two lines or when line 1 or 2 is longer
// than 64 KiB. The id never holds a line feed, and a file of any size is read without delay.
//
// Input: first byte 'R' unpacks the rest as (count: 3 bytes, byte) runs, so a short input can
// make a file of up to 192 KiB with lines longer than 64 KiB (the reader never reads past its
// second line, so a larger file would show nothing more); anything else is the file.

#include "FuzzInput.h"
#include "report/KeyFile.h"

#include <optional>
#include <sys/mman.h>
#include <unistd.h>

namespace
{

constexpr qsizetype longestLine = 64 * 1024;

QByteArray fileBytes(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    if (size == 0 || data[0] != 'R')
        return in.rest();
    in.byte();
    QByteArray file;
    file.reserve(2 * 192 * 1024);
    while (!in.empty() && file.size() < 192 * 1024) {
        const uint32_t count = (uint32_t(in.byte()) << 16 | in.u16()) % (192 * 1024);
        file.append(qsizetype(count), char(in.byte()));
    }
    return file;
}

std::optional<QString> plainRule(const QByteArray &file)
{
    const qsizetype firstEnd = file.indexOf('\n');
    if (firstEnd < 0 || firstEnd > longestLine || firstEnd + 1 == file.size())
        return std::nullopt;
    qsizetype secondEnd = file.indexOf('\n', firstEnd + 1);
    if (secondEnd < 0)
        secondEnd = file.size();
    QByteArray second = file.mid(firstEnd + 1, secondEnd - firstEnd - 1);
    if (second.size() > longestLine)
        return std::nullopt;
    if (second.endsWith('\r'))
        second.chop(1);
    return QString::fromUtf8(second);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file = fileBytes(data, size);
    // The file lives in memory only; the reader opens it by its path like any other file.
    static const int fd = memfd_create("TalliboxKeyFile", 0);
    FUZZ_CHECK(fd >= 0, "no memory file");
    // Written over the last input and then cut to size, so pages already there are reused.
    FUZZ_CHECK(pwrite(fd, file.constData(), size_t(file.size()), 0) == file.size() &&
                   ftruncate(fd, file.size()) == 0,
               "cannot write the memory file");
    static const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);

    const std::optional<QString> id = readTalliboxProgramId(path);
    const std::optional<QString> expected = plainRule(file);
    FUZZ_CHECK(id.has_value() == expected.has_value(), "id %s, the rule %s", id ? "read" : "none",
               expected ? "an id" : "none");
    if (id) {
        FUZZ_CHECK(!id->contains(u'\n'), "the id holds a line feed");
        FUZZ_CHECK(*id == *expected, "the id is not line 2");
    }
    return 0;
}
