#include "core/round/ResultTexts.h"

#include <QCoreApplication>
#include <QLocale>

namespace
{

using Words = ResultTexts::Words;

// A text in the words asked for: the translation of its English source, or the source itself;
// %n stands for n.
QString words(const char *source, Words words, int n = -1)
{
    if (words == Words::Shown)
        return QCoreApplication::translate("ResultTexts", source, nullptr, n);
    QString text = QString::fromUtf8(source);
    if (n >= 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

QString twoDigits(qint32 n)
{
    return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
}

} // namespace

QString ResultTexts::initialScoreLine(Words w)
{
    return words(QT_TRANSLATE_NOOP("ResultTexts", "You scored __ out of __ questions"), w);
}

QString ResultTexts::initialPracticeLine(Words w)
{
    return words(QT_TRANSLATE_NOOP("ResultTexts", "practicing _____."), w);
}

QString ResultTexts::initialTimeLine(Words w)
{
    return words(QT_TRANSLATE_NOOP("ResultTexts", "Your time was __ seconds."), w);
}

QString ResultTexts::scoreLine(qint32 score, qint32 totalProbs, Words w)
{
    //: The first result line: %1 problems right of the %2 in the round (at least 10). No full stop.
    return words(QT_TRANSLATE_NOOP("ResultTexts", "You scored %1 out of %2 questions"), w)
        .arg(QString::number(score), QString::number(totalProbs));
}

QString ResultTexts::mistakesPracticeLine(Words w)
{
    //: The second result line after a round of the problems missed before; it follows the first
    //: line ("You scored 3 out of 4 questions") on the score report.
    return words(QT_TRANSLATE_NOOP("ResultTexts", "practicing your mistakes."), w);
}

std::optional<QString> ResultTexts::practiceLine(const QString &mode, Words w)
{
    //: The second result line; it follows the first ("You scored 9 out of 10 questions").
    if (mode == QLatin1String("simple"))
        return words(QT_TRANSLATE_NOOP("ResultTexts", "practicing simple division."), w);
    if (mode == QLatin1String("long"))
        return words(QT_TRANSLATE_NOOP("ResultTexts", "practicing long division with no remainders."), w);
    if (mode == QLatin1String("longwremainders"))
        return words(QT_TRANSLATE_NOOP("ResultTexts", "practicing long division with remainders."), w);
    return std::nullopt;
}

QString ResultTexts::timeLine(qint32 s, qint32 m, qint32 h, Words w)
{
    const QString secondsText = (m > 0 || h > 0) ? twoDigits(s) : QString::number(s);
    const QString minutesText = h > 0 ? twoDigits(m) : QString::number(m);
    if (h == 0 && m == 0)
        //: The round took %n seconds, under a minute. English says "seconds" for 1 as well.
        return words(QT_TRANSLATE_N_NOOP("ResultTexts", "Your time was %n seconds."), w, s);
    if (h == 0)
        //: The round took %1 minutes and %2 seconds ("2:05").
        return words(QT_TRANSLATE_NOOP("ResultTexts", "Your time was %1:%2."), w)
            .arg(minutesText, secondsText);
    //: The round took %1 hours, %2 minutes and %3 seconds ("1:00:05").
    return words(QT_TRANSLATE_NOOP("ResultTexts", "Your time was %1:%2:%3."), w)
        .arg(QString::number(h), minutesText, secondsText);
}

QString ResultTexts::dateLine(const QDateTime &moment)
{
    const QLocale locale;
    return locale.toString(moment.date(), QLocale::ShortFormat) + QStringLiteral("  ") +
           locale.toString(moment.time(), QLocale::ShortFormat);
}
