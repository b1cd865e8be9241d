/*
 * Checks the report of a finished round: the comma-joined record built from the pupil's name,
 * score line, topic, time line and date; the character substitution that scrambles a record and
 * restores it when applied a second time; and the send step, which calls the replaceable
 * reportSender only when the global reporting flag is on. Each test starts from default globals.
 * The sender seam is restored after each test, so a lambda holding a finished test's local list
 * never outlives that test.
 */
#include "core/report/ScoreReport.h"
#include "core/state/Globals.h"
#include "net/EasyUDPSocket.h"

#include <QSet>
#include <QTest>

// The report of a finished round: its record and the scrambler the collector reverses.
class tst_scorereport : public QObject
{
    Q_OBJECT
private slots:
    // Value-initialises the shared globals, so the reporting flag and group set by one test cannot
    // carry into the next.
    void init() { mGlobals = {}; }
    void cleanup() { reportSender.restore(); }

    void record_data();
    void record();
    void scrambleTableHasItsForm();
    void scramblingReversesAndKeepsPunctuation_data();
    void scramblingReversesAndKeepsPunctuation();
    void scramblingLeavesOtherCharactersAlone();
    void sentOnlyWhenReportingIsOn_data();
    void sentOnlyWhenReportingIsOn();
};

void tst_scorereport::record_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("timeLine");
    QTest::addColumn<QString>("expected");

    // Tracing the first row: name, comma, program and version, comma, score line, blank, topic,
    // blank, time line, then a comma, a blank and the date.
    const QString tail = QStringLiteral(" practicing simple division. ");
    const QString date = QStringLiteral("03/05/26  10:15");
    QTest::newRow("named pupil")
        << "Ann"
        << "Your time was 45 seconds."
        << "Ann,Zorvadi 3.3,You scored 7 out of 10 questions practicing simple division. Your time was 45 "
           "seconds., 03/05/26  10:15";
    // An empty name is written as NoName, but the blank-only row below keeps its blanks, so only
    // the empty string is replaced.
    QTest::newRow("empty name") << ""
                                << "Your time was 45 seconds."
                                << "NoName,Zorvadi 3.3,You scored 7 out of 10 questions" + tail +
                                       "Your time was 45 seconds., " + date;
    // Commas inside the name pass through unchanged; the record adds no quoting.
    QTest::newRow("commas stay") << "Smith, Ann, 4b"
                                 << "Your time was 45 seconds."
                                 << "Smith, Ann, 4b,Zorvadi 3.3,You scored 7 out of 10 questions" + tail +
                                        "Your time was 45 seconds., " + date;
    QTest::newRow("blanks are a name")
        << "   "
        << "Your time was 45 seconds."
        << "   ,Zorvadi 3.3,You scored 7 out of 10 questions" + tail + "Your time was 45 seconds., " + date;
    // With the clock off, the time line carries underscores in place of the number, and the record
    // copies it as given.
    QTest::newRow("clock off") << "Ann"
                               << "Your time was __ seconds."
                               << "Ann,Zorvadi 3.3,You scored 7 out of 10 questions" + tail +
                                      "Your time was __ seconds., " + date;
}

void tst_scorereport::record()
{
    QFETCH(QString, name);
    QFETCH(QString, timeLine);
    QFETCH(QString, expected);
    QCOMPARE(mBuildReportRecord(name, "You scored 7 out of 10 questions", "practicing simple division.",
                                timeLine, "03/05/26  10:15"),
             expected);
}

void tst_scorereport::scrambleTableHasItsForm()
{
    const QString lower = "abcdefghijklmnopqrstuvwxyz";
    const QString upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const QString digits = "0123456789";
    QSet<QChar> images;
    // Each class is checked on its own: every character maps to one other character of the same
    // class, and mapping that image again gives the character back, so the table is its own
    // inverse.
    for (const QString &cls : {lower, upper, digits}) {
        for (const QChar c : cls) {
            const QString image = mEncodeWordReverse(QString(c));
            QCOMPARE(image.size(), 1);
            const QChar to = image.front();
            QVERIFY2(to != c, qPrintable(QStringLiteral("%1 maps to itself").arg(c)));
            QVERIFY2(cls.contains(to), qPrintable(QStringLiteral("%1 leaves its class").arg(c)));
            QCOMPARE(mEncodeWordReverse(QString(to)), QString(c));
            images.insert(to);
        }
    }
    // 26 + 26 + 10 = 62 distinct images means no two sources share a target, so the map is
    // one-to-one on these classes.
    QCOMPARE(images.size(), 62); // every source has its own substitute
    // A letter and its capital are scrambled by different entries.
    int sameAsCapital = 0;
    for (const QChar c : lower)
        sameAsCapital += mEncodeWordReverse(QString(c)).toUpper() == mEncodeWordReverse(QString(c.toUpper()));
    // At least one of the 26 lower-case letters must scramble to something other than the
    // lower-case form of its capital's image.
    QVERIFY(sameAsCapital < 26);
}

void tst_scorereport::scramblingReversesAndKeepsPunctuation_data()
{
    QTest::addColumn<QString>("record");
    QTest::newRow("full record") << mBuildReportRecord("Ann", "You scored 7 out of 10 questions",
                                                       "practicing long division with remainders.",
                                                       "Your time was 1:00:05.", "03/05/26  10:15");
    QTest::newRow("no name, clock off")
        << mBuildReportRecord("", "You scored 0 out of 5 questions", "practicing simple division.",
                              "Your time was __ seconds.", "2026-05-03  22:01");
    QTest::newRow("accents and emoji") << QStringLiteral("Zoë Ångström 😀,Zorvadi 3.3,1/2_3:4");
}

void tst_scorereport::scramblingReversesAndKeepsPunctuation()
{
    QFETCH(QString, record);
    const QString scrambled = mEncodeWordReverse(record);
    QCOMPARE(scrambled.size(), record.size());
    // Every row holds ASCII letters or digits, and none of them maps to itself, so the scrambled
    // text must differ from the input.
    QVERIFY(scrambled != record);
    for (qsizetype i = 0; i < record.size(); ++i) {
        const QChar c = record.at(i);
        // Code units above 0x7F are left as they are, including accented letters and both halves
        // of the emoji's surrogate pair. ASCII punctuation and blanks are left alone as well.
        if (!c.isLetterOrNumber() || c.unicode() > 0x7F)
            QCOMPARE(scrambled.at(i), c);
        else
            QVERIFY(scrambled.at(i) != c);
    }
    // Applying the substitution a second time must give back the exact input.
    QCOMPARE(mEncodeWordReverse(scrambled), record);
}

void tst_scorereport::scramblingLeavesOtherCharactersAlone()
{
    const QString others = QStringLiteral(" ,.:/_-'\"!?()[]{}\t\néßÄ€");
    QCOMPARE(mEncodeWordReverse(others), others);
    QCOMPARE(mEncodeWordReverse(QString()), QString());
}

void tst_scorereport::sentOnlyWhenReportingIsOn_data()
{
    QTest::addColumn<bool>("reporting");
    QTest::newRow("reporting off: nothing, not even a socket") << false;
    QTest::newRow("reporting on: once, scrambled, to the key file's group") << true;
}

void tst_scorereport::sentOnlyWhenReportingIsOn()
{
    QFETCH(bool, reporting);
    QList<QPair<QString, QString>> sent;
    // The seam receives the group and the scrambled text. This lambda captures a local list, which
    // is why cleanup restores the seam.
    reportSender.replace([&sent](const QString &group, const QString &scrambled) {
        sent.append({group, scrambled});
    });
    mGlobals.bTalliboxActive = reporting;
    mGlobals.sTalliboxProgID = "classroom";
    const QString record =
        mBuildReportRecord("Ann", "You scored 1 out of 1 questions", "practicing simple division.",
                           "Your time was 5 seconds.", "today");
    int socketsMade = 0;
    // Counts every socket construction during the send. It must stay zero in both rows, so the
    // network is reached only through reportSender.
    EasyUDPSocket::made.replace([&socketsMade] { ++socketsMade; });
    mSendScoreReport(record);
    EasyUDPSocket::made.restore();
    QCOMPARE(socketsMade, 0); // the sender alone touches the network
    if (!reporting) {
        QVERIFY(sent.isEmpty());
        return;
    }
    QCOMPARE(sent.size(), 1);
    // The group is the one held in the globals, passed on unchanged, and the payload is the
    // scrambled form of the record.
    QCOMPARE(sent[0].first, QString("classroom"));
    QVERIFY(sent[0].second != record);
    QCOMPARE(mEncodeWordReverse(sent[0].second), record);
}

QTEST_GUILESS_MAIN(tst_scorereport)
#include "tst_scorereport.moc"
