#include "core/round/ResultTexts.h"

#include <QLocale>

QString ResultTexts::scoreLine(qint32 score, qint32 totalProbs)
{
    return QStringLiteral("You scored ") + QString::number(score) + QStringLiteral(" out of ") +
           QString::number(totalProbs) + QStringLiteral(" questions");
}

std::optional<QString> ResultTexts::practiceLine(const QString &mode)
{
    if (mode == QLatin1String("simple"))
        return QStringLiteral("practicing simple division.");
    if (mode == QLatin1String("long"))
        return QStringLiteral("practicing long division with no remainders.");
    if (mode == QLatin1String("longwremainders"))
        return QStringLiteral("practicing long division with remainders.");
    return std::nullopt;
}

QString ResultTexts::timeLine(qint32 s, qint32 m, qint32 h)
{
    const QString secondsText =
        (s < 10 && (m > 0 || h > 0)) ? QStringLiteral("0") + QString::number(s) : QString::number(s);
    const QString minutesText =
        (m < 10 && h > 0) ? QStringLiteral("0") + QString::number(m) : QString::number(m);
    if (h == 0 && m == 0)
        return QStringLiteral("Your time was ") + secondsText + QStringLiteral(" seconds.");
    if (h == 0)
        return QStringLiteral("Your time was ") + minutesText + QStringLiteral(":") + secondsText +
               QStringLiteral(".");
    return QStringLiteral("Your time was ") + QString::number(h) + QStringLiteral(":") + minutesText +
           QStringLiteral(":") + secondsText + QStringLiteral(".");
}

QString ResultTexts::dateLine(const QDateTime &moment)
{
    const QLocale locale;
    return locale.toString(moment.date(), QLocale::ShortFormat) + QStringLiteral("  ") +
           locale.toString(moment.time(), QLocale::ShortFormat);
}
