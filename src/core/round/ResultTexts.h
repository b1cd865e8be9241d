#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>

// The result lines of the results window, built from the round's score, kind and time.
// Their exact wording matters beyond the screen: the certificate prints them and the score
// report carries them.
namespace ResultTexts
{

// The texts the three result lines hold before the window fills them. A line that is not
// filled (the time line of a round without clock) keeps its initial text.
inline const QString initialScoreLine = QStringLiteral("You scored __ out of __ questions");
inline const QString initialPracticeLine = QStringLiteral("practicing _____.");
inline const QString initialTimeLine = QStringLiteral("Your time was __ seconds.");

// "You scored 9 out of 10 questions" (no full stop).
QString scoreLine(qint32 score, qint32 totalProbs);

// The practice line of a round of the problems missed in the round before.
inline const QString mistakesPracticeLine = QStringLiteral("practicing your mistakes.");

// "practicing simple division." and so on by kind of problem; nothing for an unknown kind.
std::optional<QString> practiceLine(const QString &mode);

// "Your time was 45 seconds.", "Your time was 2:05.", "Your time was 1:00:05.".
// Seconds take two digits once minutes or hours are shown, minutes once hours are shown;
// a time under a minute always says "seconds", one second included.
QString timeLine(qint32 seconds, qint32 minutes, qint32 hours);

// The date and time the name section shows and the report carries: the short date, two blanks,
// the short time, in the default locale ("02.01.26  15:04" in German).
QString dateLine(const QDateTime &moment);

} // namespace ResultTexts
