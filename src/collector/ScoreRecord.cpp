#include "collector/ScoreRecord.h"

#include <QRegularExpression>

namespace
{
// "45 seconds", "2:05", "1:00:05", or "__ seconds" when the clock did not run.
int secondsOf(const QString &time, bool *ok)
{
    *ok = true;
    if (time == QLatin1String("__ seconds"))
        return -1;
    static const QRegularExpression seconds(QStringLiteral("^(\\d{1,9}) seconds?$"));
    static const QRegularExpression clock(QStringLiteral("^(?:(\\d{1,6}):)?(\\d{1,2}):(\\d{2})$"));
    if (const QRegularExpressionMatch m = seconds.match(time); m.hasMatch())
        return m.captured(1).toInt();
    if (const QRegularExpressionMatch m = clock.match(time); m.hasMatch())
        return m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt();
    *ok = false;
    return -1;
}
} // namespace

std::optional<ScoreRecord> ScoreRecord::parse(const QString &record)
{
    const qsizetype cut = record.indexOf(nameEnd());
    if (cut < 0)
        return std::nullopt;
    // The version has no comma; the score line and the practice line follow as Zorvadi writes
    // them; the time line up to its full stop; then ", " and the date.
    static const QRegularExpression rest(
        QStringLiteral("^Zorvadi [^,]{0,32},You scored (\\d{1,4}) out of (\\d{1,4}) questions "
                       "practicing ([^.]{1,64})\\. Your time was ([^,.]{1,24})\\., "));
    const QRegularExpressionMatch m = rest.match(record.mid(cut + 1));
    if (!m.hasMatch())
        return std::nullopt;
    ScoreRecord read;
    read.name = record.left(cut);
    read.score = m.captured(1).toInt();
    read.total = m.captured(2).toInt();
    if (read.score > read.total)
        return std::nullopt;
    const QString practice = m.captured(3);
    if (practice == QLatin1String("simple division"))
        read.kind = QStringLiteral("simple");
    else if (practice == QLatin1String("long division with no remainders"))
        read.kind = QStringLiteral("long");
    else if (practice == QLatin1String("long division with remainders"))
        read.kind = QStringLiteral("longwremainders");
    bool ok = false;
    read.seconds = secondsOf(m.captured(4), &ok);
    if (!ok)
        return std::nullopt;
    return read;
}
