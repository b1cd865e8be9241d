#pragma once

#include "core/report/RoundDetail.h"
#include "core/report/ScoreReport.h"
#include "core/round/ResultTexts.h"

#include <QTimeZone>

// The largest round detail the program can send: the longest name the results window's name
// field holds (32,767 UTF-16 units, here all characters of three bytes in UTF-8), 100 problems
// of long division with remainders, each with every blank typed full of three-byte characters,
// and the record a score report of it carries.
inline RoundDetail longestRound()
{
    RoundDetail d;
    d.id = QUuid(QStringLiteral("{5b0d8f0e-2c1a-4f4e-9a57-3c9e8f0d1b2a}"));
    d.app = QStringLiteral("3.3");
    d.host = QString(255, u'h');
    d.pupil = QString(32767, QChar(0x20ac)); // the euro sign: three bytes in UTF-8
    d.kind = QStringLiteral("longwremainders");
    d.clock = true;
    d.started = QDateTime(QDate(2026, 5, 3), QTime(10, 15, 2), QTimeZone(7200));
    d.ended = QDateTime(QDate(2026, 5, 4), QTime(9, 14, 59, 999), QTimeZone(7200));
    d.outcome = QStringLiteral("finished");
    d.total = 100;
    d.score = 0;
    d.seconds = 82797;
    d.record = mBuildReportRecord(d.pupil, ResultTexts::scoreLine(0, 100), *ResultTexts::practiceLine(d.kind),
                                  ResultTexts::timeLine(57, 59, 22), QStringLiteral("03/05/26  10:15"));
    for (int i = 0; i < 100; ++i)
        d.problems.append({9999, 997, 10, 29, QStringList(16, QString(3, QChar(0x20ac))), false,
                           QStringLiteral("quotient"), 2678400000LL});
    return d;
}
