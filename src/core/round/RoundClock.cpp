#include "core/round/RoundClock.h"

#include "core/state/Globals.h"

void mClockAdvance()
{
    mGlobals.seconds += 1;
    if (mGlobals.seconds >= 60) {
        mGlobals.seconds = 0;
        mGlobals.minutes += 1;
    }
    if (mGlobals.minutes >= 60) {
        mGlobals.minutes = 0;
        mGlobals.Hours += 1;
    }
}

QString mClockText(qint32 s, qint32 m, qint32 h)
{
    const QString ss = QString::number(s);
    const QString mm = QString::number(m);
    // Seconds are padded to two digits only when minutes or hours are shown.
    const QString mmss = mm + (s < 10 ? ":0" : ":") + ss;
    if (h == 0 && m == 0)
        return "Time: " + ss + (s == 1 ? " Second" : " Seconds");
    if (h == 0)
        return "Time  " + mmss;
    if (h == 1)
        return "Time: 1 Hour " + mmss;
    return "Time: " + QString::number(h) + " Hours " + mmss;
}
