// The key file reader on any file a user could put beside the program. Checked against a plain
// rewriting of the rules: a UTF-8 byte-order mark is skipped; a UTF-16 one (either order) makes
// the file UTF-16; without one, a file whose first two lines are UTF-16 in characters U+0001 to
// U+00FF is UTF-16 too, else it is UTF-8. The first line ends at its first LF or CR; after LF or
// CR LF line 2 ends at an LF (one CR before it belongs to the line end), after CR alone at a CR or
// an LF. Line 2 is the id; no id with fewer than two lines or when line 1 or 2 is longer than
// 64 KiB (in bytes). The id is a group only when the file is text: no NUL in its first two
// lines, line 2 well-formed UTF-8 (RFC 3629) or UTF-16 and not cut in the middle of a unit. The
// id never holds a line feed, and a file of any size is read without delay.
//
// The whole key (readTalliboxKey): line 3 starts after line 2's line end (after CR alone, a CR LF
// there is one line end) and ends as line 2 does. A key file is refused when it has no id, is not
// text, names a group of fewer than 5 UTF-16 units, or has a line 3 longer than 64 KiB, not text
// (a NUL, not well-formed, cut in a unit), or of 1 to 11 characters (code points); otherwise the
// group is the id and the passphrase line 3 when it is not empty.
//
// Input: first byte 'R' unpacks the rest as (count: 3 bytes, byte) runs, so a short input can
// make a file of up to 192 KiB with lines longer than 64 KiB (the reader never reads past its
// second line, so a larger file would show nothing more); anything else is the file.

#include "FuzzInput.h"
#include "core/report/KeyFile.h"

#include <optional>
#include <sys/mman.h>
#include <unistd.h>

namespace
{

constexpr qsizetype longestLine = 64 * 1024;

// The rules below are the yardstick, not the code under test: their branches would only mislead
// the fuzzer's search (and, element by element over 192 KiB, slow every run down many times).
#define RULE __attribute__((no_sanitize("coverage")))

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

// The text after `skip` bytes as units: bytes (width 1), or pairs of bytes (width 2), each
// worked out when asked for (a copy of 192 KiB in every run would cost more than the rest).
struct Units {
    const uint8_t *bytes;
    qsizetype count;
    int width;
    bool littleEndian;

    RULE Units(const QByteArray &file, qsizetype skip, int w, bool little)
        : bytes(reinterpret_cast<const uint8_t *>(file.constData()) + skip), count((file.size() - skip) / w),
          width(w), littleEndian(little)
    {
    }
    RULE __attribute__((always_inline)) uint32_t operator[](qsizetype i) const
    {
        const uint8_t *at = bytes + i * width;
        return width == 1     ? at[0]
               : littleEndian ? at[0] | uint32_t(at[1]) << 8
                              : uint32_t(at[0]) << 8 | at[1];
    }
};

struct Lines {
    qsizetype line2Begin = 0, line2End = 0;
    bool line2Ended = false;
    bool hasLine3 = false;
    qsizetype line3Begin = 0, line3End = 0;
    bool line3Ended = false;
};

RULE std::optional<Lines> plainLines(const Units &u)
{
    const qsizetype n = u.count;
    const int width = u.width;
    qsizetype i = 0;
    while (i < n && u[i] != '\n' && u[i] != '\r')
        ++i;
    if (i == n || i * width > longestLine)
        return std::nullopt;
    const bool lf = u[i] == '\n';
    const bool crlf = !lf && i + 1 < n && u[i + 1] == '\n';
    const bool crAlone = !lf && !crlf;
    Lines lines;
    lines.line2Begin = i + (crlf ? 2 : 1);
    if (lines.line2Begin >= n)
        return std::nullopt;
    qsizetype end = lines.line2Begin;
    while (end < n && u[end] != '\n' && !(crAlone && u[end] == '\r'))
        ++end;
    lines.line2Ended = end < n;
    const qsizetype line2LineEnd = end;
    if (!crAlone && end > lines.line2Begin && u[end - 1] == '\r')
        --end;
    lines.line2End = end;
    if ((lines.line2End - lines.line2Begin) * width > longestLine)
        return std::nullopt;
    if (!lines.line2Ended)
        return lines;
    qsizetype next = line2LineEnd + 1;
    if (crAlone && u[line2LineEnd] == '\r' && next < n && u[next] == '\n')
        ++next;
    if (next >= n)
        return lines;
    lines.hasLine3 = true;
    lines.line3Begin = next;
    end = next;
    while (end < n && u[end] != '\n' && !(crAlone && u[end] == '\r'))
        ++end;
    lines.line3Ended = end < n;
    if (!crAlone && end > next && u[end - 1] == '\r')
        --end;
    lines.line3End = end;
    return lines;
}

// RFC 3629: no overlong form, no surrogate, nothing above U+10FFFF, no cut sequence.
RULE bool wellFormedUtf8(const Units &u, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to;) {
        const uint32_t c = u[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        uint32_t low = 0x80, high = 0xBF; // the range of the byte after the first
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0)
                low = 0xA0; // shorter forms are overlong
            if (c == 0xED)
                high = 0x9F; // D800 to DFFF are surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0)
                low = 0x90;
            if (c == 0xF4)
                high = 0x8F; // nothing above 10FFFF
        } else {
            return false;
        }
        if (i + more >= to)
            return false;
        if (u[i + 1] < low || u[i + 1] > high)
            return false;
        for (int k = 2; k <= more; ++k)
            if (u[i + k] < 0x80 || u[i + k] > 0xBF)
                return false;
        i += 1 + more;
    }
    return true;
}

RULE bool wellFormedUtf16(const Units &u, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i) {
        if (u[i] >= 0xDC00 && u[i] <= 0xDFFF)
            return false;
        if (u[i] >= 0xD800 && u[i] <= 0xDBFF) {
            if (i + 1 == to || u[i + 1] < 0xDC00 || u[i + 1] > 0xDFFF)
                return false;
            ++i;
        }
    }
    return true;
}

struct Expected {
    QString id;
    bool text = false;
    bool hasLine3 = false;
    bool line3TooLong = false;
    QString line3;
    bool line3Text = true;
};

RULE std::optional<Expected> plainRule(const QByteArray &file)
{
    qsizetype skip = 0;
    int width = 1;
    bool little = false;
    if (file.startsWith("\xef\xbb\xbf")) {
        skip = 3;
    } else if (file.startsWith("\xff\xfe") || file.startsWith("\xfe\xff")) {
        skip = 2;
        width = 2;
        little = file[0] == '\xff';
    } else {
        for (const bool order : {true, false}) {
            const Units u(file, 0, 2, order);
            const std::optional<Lines> lines = plainLines(u);
            bool latin1 = bool(lines);
            for (qsizetype i = 0; latin1 && i < lines->line2End; ++i)
                latin1 = u[i] >= 1 && u[i] <= 0xFF;
            if (latin1) {
                width = 2;
                little = order;
                break;
            }
        }
    }
    const Units u(file, skip, width, little);
    const std::optional<Lines> lines = plainLines(u);
    if (!lines)
        return std::nullopt;
    const qsizetype from = lines->line2Begin, to = lines->line2End;
    Expected x;
    x.text = true;
    for (qsizetype i = 0; i < to; ++i)
        x.text = x.text && u[i] != 0;
    if (width == 1) {
        QByteArray bytes(to - from, Qt::Uninitialized);
        char *out = bytes.data();
        for (qsizetype i = from; i < to; ++i)
            out[i - from] = char(u[i]);
        x.id = QString::fromUtf8(bytes);
        x.text = x.text && wellFormedUtf8(u, from, to);
    } else {
        x.id.resize(to - from);
        QChar *out = x.id.data();
        for (qsizetype i = from; i < to; ++i)
            out[i - from] = QChar(char16_t(u[i]));
        const bool cutShort = (file.size() - skip) % 2 != 0 && !lines->line2Ended;
        x.text = x.text && wellFormedUtf16(u, from, to) && !cutShort;
    }
    x.hasLine3 = lines->hasLine3;
    if (!x.hasLine3)
        return x;
    const qsizetype from3 = lines->line3Begin, to3 = lines->line3End;
    x.line3TooLong = (to3 - from3) * width > longestLine;
    if (x.line3TooLong)
        return x;
    for (qsizetype i = from3; i < to3; ++i)
        x.line3Text = x.line3Text && u[i] != 0;
    if (width == 1) {
        QByteArray bytes;
        for (qsizetype i = from3; i < to3; ++i)
            bytes += char(u[i]);
        x.line3 = QString::fromUtf8(bytes);
        x.line3Text = x.line3Text && wellFormedUtf8(u, from3, to3);
    } else {
        for (qsizetype i = from3; i < to3; ++i)
            x.line3 += QChar(char16_t(u[i]));
        const bool cutShort = (file.size() - skip) % 2 != 0 && !lines->line3Ended;
        x.line3Text = x.line3Text && wellFormedUtf16(u, from3, to3) && !cutShort;
    }
    return x;
}

// Characters: a high surrogate followed by a low one is one character.
RULE qsizetype characters(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return count;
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
    const std::optional<QString> group = readTalliboxGroup(path);
    const std::optional<Expected> expected = plainRule(file);
    FUZZ_CHECK(id.has_value() == expected.has_value(), "id %s, the rule %s", id ? "read" : "none",
               expected ? "an id" : "none");
    if (id) {
        FUZZ_CHECK(!id->contains(u'\n'), "the id holds a line feed");
        FUZZ_CHECK(*id == expected->id, "the id is not line 2");
    }
    FUZZ_CHECK(group.has_value() == (expected && expected->text), "group %s, the rule %s",
               group ? "read" : "none", expected && expected->text ? "text" : "no text");
    if (group)
        FUZZ_CHECK(*group == *id, "the group is not the id");

    using Refusal = TalliboxKey::Refusal;
    const TalliboxKey key = readTalliboxKey(path);
    Refusal refusal = Refusal::None;
    if (!expected)
        refusal = Refusal::NoGroup;
    else if (!expected->text)
        refusal = Refusal::NotText;
    else if (expected->id.size() < 5)
        refusal = Refusal::GroupTooShort;
    else if (expected->line3TooLong)
        refusal = Refusal::PassphraseTooLong;
    else if (!expected->line3Text)
        refusal = Refusal::NotText;
    else if (!expected->line3.isEmpty() && characters(expected->line3) < 12)
        refusal = Refusal::PassphraseTooShort;
    FUZZ_CHECK(key.refusal == refusal, "key refused as %d, the rule %d", int(key.refusal), int(refusal));
    if (refusal == Refusal::None) {
        FUZZ_CHECK(key.group == *group, "the key's group is not the group");
        FUZZ_CHECK(key.passphrase.has_value() == !expected->line3.isEmpty(), "passphrase %s, the rule %s",
                   key.passphrase ? "read" : "none", expected->line3.isEmpty() ? "none" : "line 3");
        if (key.passphrase)
            FUZZ_CHECK(*key.passphrase == expected->line3, "the passphrase is not line 3");
    }
    return 0;
}
