#include "collector/board/BoardText.h"

#include "collector/ReportFormat.h"

#include <QLocale>

namespace BoardText
{

QString shown(const QString &text, int maxShown)
{
    // Cut before escaping as well, so that a name of 100,000 characters costs nothing to show.
    QString safe = ReportFormat::screenSafe(text.left(maxShown + 1));
    if (safe.size() > maxShown || text.size() > maxShown) {
        qsizetype cut = qMin<qsizetype>(maxShown, safe.size());
        if (cut > 0 && safe.at(cut - 1).isHighSurrogate())
            --cut; // never half a character
        safe.truncate(cut);
        safe += u'…';
    }
    return safe;
}

QString toolTip(const QString &text)
{
    constexpr qsizetype longest = 4096;
    QString safe = ReportFormat::screenSafe(text.left(longest));
    if (text.size() > longest)
        safe += QStringLiteral("… (%1 characters in all)").arg(text.size());
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(safe.toHtmlEscaped());
}

QString kindName(const QString &kind)
{
    if (kind == QLatin1String("simple"))
        return QStringLiteral("simple division");
    if (kind == QLatin1String("long"))
        return QStringLiteral("long division");
    if (kind == QLatin1String("longwremainders"))
        return QStringLiteral("long division with remainders");
    return QStringLiteral("unknown");
}

QString stepName(const QString &step)
{
    if (step == QLatin1String("quotient"))
        return QStringLiteral("quotient digit");
    if (step == QLatin1String("product"))
        return QStringLiteral("product");
    if (step == QLatin1String("difference"))
        return QStringLiteral("difference");
    if (step == QLatin1String("remainder"))
        return QStringLiteral("remainder");
    if (step == QLatin1String("answer"))
        return QStringLiteral("answer");
    return shown(step, 24);
}

QString percent(double value)
{
    return QStringLiteral("%1 %").arg(qRound(value));
}

QString count(qint64 n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

QString secondsPerProblem(double seconds)
{
    if (seconds < 0)
        return QStringLiteral("–");
    return QStringLiteral("%1 s").arg(seconds, 0, 'f', 1);
}

} // namespace BoardText
