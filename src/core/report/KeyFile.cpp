#include "core/report/KeyFile.h"

#include <QFile>
#include <QFileInfo>

namespace
{
// A key file holds two short lines. A line longer than this is no line of a key file, so the
// reader never reads more than two lines of this length, however large the file is.
constexpr qint64 maxLineBytes = 64 * 1024;

enum class Line { Read, End, Unusable };

// Reads one line without its line end. End: the file ended before the line began. Unusable: a
// read error, or a line longer than maxLineBytes.
Line readLine(QFile &file, QByteArray &line)
{
    line.clear();
    if (file.atEnd())
        return Line::End;
    // At most one byte more than a line may hold, line end included: enough to tell. (The
    // limit given counts a terminating zero, so it reads one byte less than it says.)
    line = file.readLine(maxLineBytes + 2);
    if (file.error() != QFile::NoError)
        return Line::Unusable;
    if (line.endsWith('\n'))
        line.chop(1);
    else if (line.size() > maxLineBytes)
        return Line::Unusable;
    return Line::Read;
}
} // namespace

std::optional<QString> readTalliboxProgramId(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray line;
    if (readLine(file, line) != Line::Read)
        return std::nullopt;
    if (readLine(file, line) != Line::Read)
        return std::nullopt;
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}
