#include "core/report/KeyFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace
{
// A key file holds three short lines. A line longer than this is no line of a key file, so the
// reader never reads more than three lines of this length, however large the file is.
constexpr qsizetype maxLineBytes = 64 * 1024;
// All that is ever read: a byte-order mark, three of the longest lines with their line ends (CR LF
// in UTF-16 takes four bytes), and a few bytes more, enough to tell that a line is too long.
constexpr qint64 maxReadBytes = 3 + 3 * (maxLineBytes + 4) + 4;

// Where the first three lines lie, in units of the file's encoding (bytes in UTF-8, 16-bit units
// in UTF-16).
struct Lines {
    size_t line2Begin = 0;
    size_t line2End = 0;     // without its line end
    bool line2Ended = false; // a line end follows line 2 (else the text ends with it)
    // Line 3: anything after line 2's line end.
    bool hasLine3 = false;
    size_t line3Begin = 0;
    size_t line3End = 0; // without its line end
    bool line3Ended = false;
    bool line3TooLong = false;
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
// lines 2 and 3 end at an LF, and one CR before that LF belongs to the line end (as does a CR at
// the very end of the text); after CR alone, they end at a CR or an LF, and a CR LF after line 2
// is one line end. None when the text has no line 2 or line 1 or 2 is longer than maxLineBytes.
template <class Unit> std::optional<Lines> findLines(std::basic_string_view<Unit> units)
{
    constexpr Unit lf = '\n', cr = '\r';
    const size_t longest = size_t(maxLineBytes) / sizeof(Unit);
    const size_t line1End = lineEnd(units, 0, true);
    if (line1End == units.npos || line1End > longest)
        return std::nullopt;
    const bool crlf = units[line1End] == cr && line1End + 1 < units.size() && units[line1End + 1] == lf;
    const bool crAlone = units[line1End] == cr && !crlf;
    // A line from `begin` to its end; false when the text ends inside it.
    const auto endOfLine = [&](size_t begin, size_t &lineEndAt) {
        const size_t end = lineEnd(units, begin, crAlone);
        lineEndAt = end != units.npos ? end : units.size();
        if (!crAlone && lineEndAt > begin && units[lineEndAt - 1] == cr)
            --lineEndAt;
        return end;
    };
    Lines lines;
    lines.line2Begin = line1End + (crlf ? 2 : 1);
    if (lines.line2Begin >= units.size())
        return std::nullopt;
    const size_t end2 = endOfLine(lines.line2Begin, lines.line2End);
    lines.line2Ended = end2 != units.npos;
    if (lines.line2End - lines.line2Begin > longest)
        return std::nullopt;
    if (!lines.line2Ended)
        return lines;
    size_t next = end2 + 1;
    if (crAlone && units[end2] == cr && next < units.size() && units[next] == lf)
        ++next;
    if (next >= units.size())
        return lines;
    lines.hasLine3 = true;
    lines.line3Begin = next;
    lines.line3Ended = endOfLine(next, lines.line3End) != units.npos;
    lines.line3TooLong = lines.line3End - lines.line3Begin > longest;
    return lines;
}

// What the reader found: line 2 (the program id) and whether the file is text up to it, and
// line 3 with whether it is text.
struct Read {
    QString id;
    bool isText = false;
    Lines lines;
    QString line3;
    bool line3Text = true;
};

template <class Unit> bool holdsNul(std::basic_string_view<Unit> units, size_t from, size_t to)
{
    return units.substr(from, to - from).find(Unit(0)) != units.npos;
}

std::optional<Read> readUtf8(std::string_view bytes)
{
    const std::optional<Lines> lines = findLines(bytes);
    if (!lines)
        return std::nullopt;
    const auto decode = [&bytes](size_t from, size_t to, bool &valid) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(QByteArrayView(bytes.substr(from, to - from)));
        valid = !utf8.hasError();
        return text;
    };
    Read result;
    result.lines = *lines;
    bool valid = false;
    result.id = decode(lines->line2Begin, lines->line2End, valid);
    result.isText = !holdsNul(bytes, 0, lines->line2End) && valid;
    if (lines->hasLine3 && !lines->line3TooLong) {
        result.line3 = decode(lines->line3Begin, lines->line3End, valid);
        result.line3Text = !holdsNul(bytes, lines->line3Begin, lines->line3End) && valid;
    }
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
std::optional<Read> readUtf16(QByteArrayView bytes, bool littleEndian, bool latin1Only)
{
    const std::u16string units = utf16Units(bytes, littleEndian);
    const std::u16string_view view(units);
    const std::optional<Lines> lines = findLines(view);
    if (!lines)
        return std::nullopt;
    const auto beyondLatin1 = [](char16_t u) { return u == 0 || u > 0xff; };
    if (latin1Only && std::any_of(view.begin(), view.begin() + qsizetype(lines->line2End), beyondLatin1))
        return std::nullopt;
    // A line is text without NUL, as well-formed UTF-16, and not cut in the middle of a unit.
    const bool oddByte = bytes.size() % 2 != 0;
    const auto line = [&view](size_t from, size_t to) {
        const std::u16string_view units = view.substr(from, to - from);
        return QString(reinterpret_cast<const QChar *>(units.data()), qsizetype(units.size()));
    };
    Read result;
    result.lines = *lines;
    result.id = line(lines->line2Begin, lines->line2End);
    result.isText = !holdsNul(view, 0, lines->line2End) && QStringView(result.id).isValidUtf16() &&
                    !(oddByte && !lines->line2Ended);
    if (lines->hasLine3 && !lines->line3TooLong) {
        result.line3 = line(lines->line3Begin, lines->line3End);
        result.line3Text = !holdsNul(view, lines->line3Begin, lines->line3End) &&
                           QStringView(result.line3).isValidUtf16() && !(oddByte && !lines->line3Ended);
    }
    return result;
}

std::optional<Read> readKeyFile(const QString &path, TalliboxKey::Refusal &why)
{
    const QFileInfo info(path);
    why = TalliboxKey::Refusal::Missing;
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    why = TalliboxKey::Refusal::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(maxReadBytes);
    if (file.error() != QFile::NoError)
        return std::nullopt;

    why = TalliboxKey::Refusal::NoGroup;
    const QByteArrayView view(bytes);
    if (view.startsWith("\xef\xbb\xbf"))
        return readUtf8(std::string_view(view.sliced(3).data(), size_t(view.size() - 3)));
    if (view.startsWith("\xff\xfe") || view.startsWith("\xfe\xff"))
        return readUtf16(view.sliced(2), view[0] == '\xff', false);
    // Text in UTF-16 without a mark starts with a character U+0001 to U+00FF: one NUL byte of two.
    if (view.size() >= 2 && (view[0] == 0) != (view[1] == 0))
        if (std::optional<Read> read = readUtf16(view, view[1] == 0, true))
            return read;
    return readUtf8(std::string_view(view.data(), size_t(view.size())));
}
} // namespace

std::optional<QString> readTalliboxProgramId(const QString &path)
{
    TalliboxKey::Refusal why;
    const std::optional<Read> read = readKeyFile(path, why);
    if (!read)
        return std::nullopt;
    return read->id;
}

std::optional<QString> readTalliboxGroup(const QString &path)
{
    TalliboxKey::Refusal why;
    const std::optional<Read> read = readKeyFile(path, why);
    if (!read || !read->isText)
        return std::nullopt;
    return read->id;
}

TalliboxKey readTalliboxKey(const QString &path)
{
    TalliboxKey key;
    const std::optional<Read> read = readKeyFile(path, key.refusal);
    if (!read)
        return key;
    if (!read->isText) {
        key.refusal = TalliboxKey::Refusal::NotText;
        return key;
    }
    if (read->id.size() < shortestGroupName) {
        key.refusal = TalliboxKey::Refusal::GroupTooShort;
        return key;
    }
    if (read->lines.line3TooLong) {
        key.refusal = TalliboxKey::Refusal::PassphraseTooLong;
        return key;
    }
    if (!read->line3Text) {
        key.refusal = TalliboxKey::Refusal::NotText;
        return key;
    }
    if (!read->line3.isEmpty()) {
        // Characters, not UTF-16 units: a letter beyond the BMP counts once.
        if (read->line3.toUcs4().size() < shortestPassphrase) {
            key.refusal = TalliboxKey::Refusal::PassphraseTooShort;
            return key;
        }
        key.passphrase = read->line3;
    }
    key.group = read->id;
    key.refusal = TalliboxKey::Refusal::None;
    return key;
}

QString keyFileRefusalText(TalliboxKey::Refusal refusal)
{
    switch (refusal) {
    case TalliboxKey::Refusal::None:
        return {};
    case TalliboxKey::Refusal::Missing:
        return QCoreApplication::translate("KeyFile", "there is no key file");
    case TalliboxKey::Refusal::Unreadable:
        return QCoreApplication::translate("KeyFile", "the key file cannot be read");
    case TalliboxKey::Refusal::NoGroup:
        return QCoreApplication::translate("KeyFile",
                                           "the key file has no second line, or a line longer than 64 KiB");
    case TalliboxKey::Refusal::NotText:
        return QCoreApplication::translate(
            "KeyFile", "the key file is not a text file (it has NUL bytes in its first three lines, "
                       "or its line 2 or 3 is not valid UTF-8 or UTF-16)");
    case TalliboxKey::Refusal::GroupTooShort:
        return QCoreApplication::translate(
                   "KeyFile", "the group on line 2 of the key file is shorter than %1 characters")
            .arg(shortestGroupName);
    case TalliboxKey::Refusal::PassphraseTooShort:
        return QCoreApplication::translate(
                   "KeyFile", "the class passphrase on line 3 of the key file is shorter than %1 characters")
            .arg(shortestPassphrase);
    case TalliboxKey::Refusal::PassphraseTooLong:
        return QCoreApplication::translate("KeyFile", "line 3 of the key file is longer than 64 KiB");
    }
    return {};
}
