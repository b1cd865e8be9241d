/*
 * Tests mClockAdvance, which adds one second to program state and rolls seconds into minutes and
 * minutes into Hours, and mClockText, which writes the time label. Under a minute the label reads
 * "Time: N Second(s)". Under an hour it reads "Time  m:ss", with two blanks and no colon after
 * Time. From an hour on it reads "Time: H Hour(s) m:ss". labelAfterTicks counts from zero tick by
 * tick; labelForTime passes times directly.
 */
#include "core/round/RoundClock.h"
#include "core/state/Globals.h"

#include <QTest>

// The round clock counts one-second ticks into seconds, minutes and Hours and writes the
// time label from them.
class tst_roundclock : public QObject
{
    Q_OBJECT
private slots:
    // Clearing program state makes every row count from zero.
    void init() { mGlobals = {}; }
    void labelAfterTicks_data();
    void labelAfterTicks();
    void labelForTime_data();
    void labelForTime();
};

void tst_roundclock::labelAfterTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("s");
    QTest::addColumn<QString>("label");

    // "Second" is singular only for 1; 0 and 2 take "Seconds".
    QTest::newRow("1") << 1 << 0 << 0 << 1 << "Time: 1 Second";
    QTest::newRow("2") << 2 << 0 << 0 << 2 << "Time: 2 Seconds";
    QTest::newRow("59") << 59 << 0 << 0 << 59 << "Time: 59 Seconds";
    // At 60 ticks the format switches to minutes: "Time", two blanks, then "1:00".
    QTest::newRow("60") << 60 << 0 << 1 << 0 << "Time  1:00";
    QTest::newRow("61") << 61 << 0 << 1 << 1 << "Time  1:01";
    QTest::newRow("70") << 70 << 0 << 1 << 10 << "Time  1:10";
    QTest::newRow("3599") << 3599 << 0 << 59 << 59 << "Time  59:59";
    // At 3600 ticks minutes and seconds both roll to zero and Hours becomes 1.
    QTest::newRow("3600") << 3600 << 1 << 0 << 0 << "Time: 1 Hour 0:00";
    QTest::newRow("3601") << 3601 << 1 << 0 << 1 << "Time: 1 Hour 0:01";
    QTest::newRow("7200") << 7200 << 2 << 0 << 0 << "Time: 2 Hours 0:00";
}

// Counting from zero the way the timer does, tick by tick, also checks the roll-overs.
void tst_roundclock::labelAfterTicks()
{
    QFETCH(int, ticks);
    QFETCH(int, h);
    QFETCH(int, m);
    QFETCH(int, s);
    QFETCH(QString, label);

    for (int i = 0; i < ticks; ++i) {
        mClockAdvance();
        // Checking the range after every tick catches a missed roll-over, which would leave a 60
        // behind before the final comparison.
        QVERIFY(mGlobals.seconds >= 0 && mGlobals.seconds < 60);
        QVERIFY(mGlobals.minutes >= 0 && mGlobals.minutes < 60);
    }
    QCOMPARE(mGlobals.Hours, h);
    QCOMPARE(mGlobals.minutes, m);
    QCOMPARE(mGlobals.seconds, s);
    // Arguments go seconds, minutes, hours.
    QCOMPARE(mClockText(mGlobals.seconds, mGlobals.minutes, mGlobals.Hours), label);
}

void tst_roundclock::labelForTime_data()
{
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("h");
    QTest::addColumn<QString>("label");

    QTest::newRow("nothing yet") << 0 << 0 << 0 << "Time: 0 Seconds";
    QTest::newRow("minutes unpadded, seconds padded") << 5 << 12 << 0 << "Time  12:05";
    QTest::newRow("seconds from ten unpadded") << 45 << 3 << 0 << "Time  3:45";
    QTest::newRow("one hour, minutes unpadded") << 3 << 7 << 1 << "Time: 1 Hour 7:03";
    QTest::newRow("one hour, last second") << 59 << 59 << 1 << "Time: 1 Hour 59:59";
    QTest::newRow("hours in plural") << 30 << 10 << 3 << "Time: 3 Hours 10:30";
    // Hours have no upper bound here: 12 hours keeps counting, with the minutes unpadded.
    QTest::newRow("many hours") << 9 << 0 << 12 << "Time: 12 Hours 0:09";
}

void tst_roundclock::labelForTime()
{
    QFETCH(int, s);
    QFETCH(int, m);
    QFETCH(int, h);
    QFETCH(QString, label);
    QCOMPARE(mClockText(s, m, h), label);
}

QTEST_GUILESS_MAIN(tst_roundclock)
#include "tst_roundclock.moc"
