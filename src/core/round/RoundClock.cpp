#include "core/round/RoundClock.h"

#include "core/state/Globals.h"

#include <QCoreApplication>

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
    // English says "1 Second" and "1 Hour", and the plural for every other number, 0 included;
    // a language that says it otherwise has the forms of %n for that.
    if (h == 0 && m == 0 && s == 1)
        return QCoreApplication::translate("RoundClock", "Time: 1 Second");
    if (h == 0 && m == 0)
        //: The round clock under a minute: %n seconds, never 1 (which has a text of its own).
        return QCoreApplication::translate("RoundClock", "Time: %n Seconds", nullptr, s);
    if (h == 0)
        //: The round clock under an hour: %1 is minutes and seconds ("12:05").
        return QCoreApplication::translate("RoundClock", "Time  %1").arg(mmss);
    if (h == 1)
        //: The round clock in its second hour: %1 is minutes and seconds ("7:03").
        return QCoreApplication::translate("RoundClock", "Time: 1 Hour %1").arg(mmss);
    //: The round clock from 2 hours on: %n hours, never 1 (which has a text of its own); %1 is
    //: minutes and seconds ("10:30").
    return QCoreApplication::translate("RoundClock", "Time: %n Hours %1", nullptr, h).arg(mmss);
}
