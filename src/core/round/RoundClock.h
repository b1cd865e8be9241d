#pragma once

#include <QString>
#include <QtGlobal>

// The round clock counts ticks of a one-second timer into seconds, minutes and Hours of
// mGlobals, and writes the time label from them.

// One tick: seconds, then minutes and Hours roll over at 60.
void mClockAdvance();

// The time label for s seconds, m minutes and h hours, e.g. "Time: 1 Second",
// "Time  12:05", "Time: 1 Hour 7:03", "Time: 3 Hours 10:30".
QString mClockText(qint32 s, qint32 m, qint32 h);
