#include "core/report/KeyFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace
{
// A key file holds two short lines. A line longer than this is no line of a key file, so the
// reader never reads more than two lines of this length, however large the file is.
constexpr qsizetype maxLineBytes = 64 * 1024;
// All that is ever read: a byte-order mark, two of the longest lines with their line ends (CR LF
// in UTF-16 takes four bytes), and a few bytes more, enough to tell that a line is too long.
constexpr qint64 maxReadBytes = 3 + 2 * (maxLineBytes + 4) + 4;

// Where the first two lines lie, in units of the file's encoding (bytes in UTF-8, 16-bit units
// in UTF-16).
struct TwoLines {
    size_t line2Begin = 0;
    size_t line2End = 0;     // without its line end
    bool line2Ended = false; // a line end follows line 2 (else the text ends with it)
};

// The offset of the first LF, or also CR, at or after `from`; npos when there is none. In UTF-8
// the bytes are searched as the C library does it, since a line may be 64 KiB long.
size_t lineEnd(std::string_view units, size_t from, bool crToo)
{
    if (from >= units.size()) // nothing to search (and an empty file has no data to point to)
        return units.npos;
    const char *begin = units.data() + from;
    size_t end = units.size() - from;
    if (const void *lf = std::memchr(begin, '\n', end))
        end = size_t(static_cast<const char *>(lf) - begin);
    if (crToo)
        if (const void *cr = std::memchr(begin, '\r', end))
            end = size_t(static_cast<const char *>(cr) - begin);
    return from + end == units.size() ? units.npos : from + end;
}

size_t lineEnd(std::u16string_view units, size_t from, bool crToo)
{
    return crToo ? units.find_first_of(u"\r\n", from) : units.find(u'\n', from);
}

// The first line ends at its first LF or CR, and its line end sets the file's: after LF or CR LF,
// line 2 ends at an LF, and one CR before that LF belongs to the line end (as does a CR at the
// very end of the text); after CR alone, line 2 ends at a CR or an LF. None when the text has no
// line 2 or either line is longer than maxLineBytes.
template <class Unit> std::optional<TwoLines> findTwoLines(std::basic_string_view<Unit> units)
{
    constexpr Unit lf = '\n', cr = '\r';
    const size_t longest = size_t(maxLineBytes) / sizeof(Unit);
    const size_t line1End = lineEnd(units, 0, true);
    if (line1End == units.npos || line1End > longest)
        return std::nullopt;
    const bool crlf = units[line1End] == cr && line1End + 1 < units.size() && units[line1End + 1] == lf;
    const bool crAlone = units[line1End] == cr && !crlf;
    TwoLines lines;
    lines.line2Begin = line1End + (crlf ? 2 : 1);
    if (lines.line2Begin >= units.size())
        return std::nullopt;
    const size_t end = lineEnd(units, lines.line2Begin, crAlone);
    lines.line2Ended = end != units.npos;
    lines.line2End = lines.line2Ended ? end : units.size();
    if (!crAlone && lines.line2End > lines.line2Begin && units[lines.line2End - 1] == cr)
        --lines.line2End;
    if (lines.line2End - lines.line2Begin > longest)
        return std::nullopt;
    return lines;
}

struct ProgramId {
    QString id;
    bool isText = false;
};

template <class Unit> bool holdsNul(std::basic_string_view<Unit> units, const TwoLines &lines)
{
    return units.substr(0, lines.line2End).find(Unit(0)) != units.npos;
}

std::optional<ProgramId> readUtf8(std::string_view bytes)
{
    const std::optional<TwoLines> lines = findTwoLines(bytes);
    if (!lines)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    ProgramId result;
    result.id = utf8(QByteArrayView(bytes.substr(lines->line2Begin, lines->line2End - lines->line2Begin)));
    result.isText = !holdsNul(bytes, *lines) && !utf8.hasError();
    return result;
}

std::u16string utf16Units(QByteArrayView bytes, bool littleEndian)
{
    std::u16string units(size_t(bytes.size() / 2), u'\0');
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t first = uchar(bytes[qsizetype(2 * i)]), second = uchar(bytes[qsizetype(2 * i + 1)]);
        units[i] = littleEndian ? char16_t(first | second << 8) : char16_t(first << 8 | second);
    }
    return units;
}

// latin1Only: without a byte-order mark, the file is UTF-16 only when its first two lines hold
// characters U+0001 to U+00FF alone (every second byte NUL). A file that is not in UTF-16 cannot
// look like this without NUL bytes, which would make it no text in UTF-8 either.
std::optional<ProgramId> readUtf16(QByteArrayView bytes, bool littleEndian, bool latin1Only)
{
    const std::u16string units = utf16Units(bytes, littleEndian);
    const std::u16string_view view(units);
    const std::optional<TwoLines> lines = findTwoLines(view);
    if (!lines)
        return std::nullopt;
    const auto beyondLatin1 = [](char16_t u) { return u == 0 || u > 0xff; };
    if (latin1Only && std::any_of(view.begin(), view.begin() + qsizetype(lines->line2End), beyondLatin1))
        return std::nullopt;
    const std::u16string_view line2 = view.substr(lines->line2Begin, lines->line2End - lines->line2Begin);
    ProgramId result;
    result.id = QString(reinterpret_cast<const QChar *>(line2.data()), qsizetype(line2.size()));
    const bool cutShort = bytes.size() % 2 != 0 && !lines->line2Ended;
    result.isText = !holdsNul(view, *lines) && QStringView(result.id).isValidUtf16() && !cutShort;
    return result;
}

std::optional<ProgramId> readKeyFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(maxReadBytes);
    if (file.error() != QFile::NoError)
        return std::nullopt;

    const QByteArrayView view(bytes);
    if (view.startsWith("\xef\xbb\xbf"))
        return readUtf8(std::string_view(view.sliced(3).data(), size_t(view.size() - 3)));
    if (view.startsWith("\xff\xfe") || view.startsWith("\xfe\xff"))
        return readUtf16(view.sliced(2), view[0] == '\xff', false);
    // Text in UTF-16 without a mark starts with a character U+0001 to U+00FF: one NUL byte of two.
    if (view.size() >= 2 && (view[0] == 0) != (view[1] == 0))
        if (std::optional<ProgramId> read = readUtf16(view, view[1] == 0, true))
            return read;
    return readUtf8(std::string_view(view.data(), size_t(view.size())));
}
} // namespace

std::optional<QString> readTalliboxProgramId(const QString &path)
{
    const std::optional<ProgramId> read = readKeyFile(path);
    if (!read)
        return std::nullopt;
    return read->id;
}

std::optional<QString> readTalliboxGroup(const QString &path)
{
    const std::optional<ProgramId> read = readKeyFile(path);
    if (!read || !read->isText)
        return std::nullopt;
    return read->id;
}
