#include "report/KeyFile.h"

#include <QFile>
#include <QFileInfo>

namespace {
// A key file holds two short lines; a line longer than this is not a program id.
constexpr qint64 maxLineBytes = 64 * 1024;

// Reads one line without its line end; false at the end of the file or on a read error.
bool readLine(QFile &file, QByteArray &line, bool keep)
{
    line.clear();
    if (file.atEnd())
        return false;
    char c;
    while (file.getChar(&c)) {
        if (c == '\n')
            return true;
        if (keep && line.size() < maxLineBytes)
            line.append(c);
    }
    return file.error() == QFile::NoError;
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
    if (!readLine(file, line, false))
        return std::nullopt;
    if (!readLine(file, line, true))
        return std::nullopt;
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}
