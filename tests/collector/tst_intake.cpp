#include "../support/LongestRound.h"
#include "collector/Collector.h"
#include "collector/Intake.h"
#include "collector/ReportFormat.h"
#include "core/report/Framing.h"
#include "core/report/RoundDetailBody.h"
#include "core/report/ScoreReport.h"
#include "seal/ClassKey.h"

#include <QTest>

#include <memory>

// What the collector does with whole messages, fed as datagrams into the collector itself (never
// bound: nothing here touches a network), with sinks that record what they are given and a clock
// the test moves.

namespace
{

const QString group = QStringLiteral("classroom12");
const QString passphrase = QStringLiteral("Fenster 7 Grün");

// Keeps what it is given, knows rounds by their id as the store does, and fails when told to.
class RecordingSink : public RoundSink
{
public:
    RecordingSink(QString name, const QStringList *printed) : m_name(std::move(name)), m_printed(printed) {}

    Outcome storeRound(const RoundDetail &round, const Arrival &arrival, QString *problem) override
    {
        ++calls;
        if (failing) {
            *problem = QStringLiteral("No space left on device");
            return Outcome::Failed;
        }
        if (knowsRepeats)
            for (const RoundDetail &kept : rounds)
                if (kept.id == round.id)
                    return Outcome::AlreadyStored;
        rounds.append(round);
        keep(arrival, round.record);
        return Outcome::Stored;
    }
    Outcome storeReport(const QString &record, const Arrival &arrival, QString *problem) override
    {
        ++calls;
        if (failing) {
            *problem = QStringLiteral("No space left on device");
            return Outcome::Failed;
        }
        keep(arrival, record);
        return Outcome::Stored;
    }
    QString describe() const override { return m_name; }

    QList<RoundDetail> rounds;
    QStringList records; // of rounds and reports, in the order kept
    QList<Arrival> arrivals;
    QList<qsizetype> printedBefore; // how many lines were printed when each was kept
    bool failing = false;
    bool knowsRepeats = false;
    int calls = 0;

private:
    void keep(const Arrival &arrival, const QString &record)
    {
        records.append(record);
        arrivals.append(arrival);
        printedBefore.append(m_printed->size());
    }
    QString m_name;
    const QStringList *m_printed;
};

// A collector of the group, with a store and a CSV file that record, on a clock of the test's.
struct Rig {
    explicit Rig(ClassKey *key)
        : store(QStringLiteral("the store"), &lines), csv(QStringLiteral("scores.csv"), &lines),
          intake(group, key, {&store, &csv},
                 {[this](const QString &line) { lines.append(line); },
                  [this](const QString &note) { notes.append(note); }},
                 {[this] { return wall; }, [this] { return monotonic; }}),
          collector(group, 5563, &intake)
    {
        store.knowsRepeats = true;
    }

    // A packet from a sender, cut into datagrams as a sender cuts it.
    void send(qint32 command, const QByteArray &data, const QString &from = QStringLiteral("10.0.0.5"))
    {
        for (const QByteArray &datagram : Framing::datagrams(Framing::packet(command, data)))
            collector.feedDatagram(from, datagram);
    }
    void report(const QString &record) { send(reportCommand, mEncodeWordReverse(record).toUtf8()); }
    void later(qint64 ms)
    {
        monotonic += ms;
        wall = wall.addMSecs(ms);
    }

    QStringList lines;
    QStringList notes;
    QDateTime wall = QDateTime(QDate(2026, 5, 3), QTime(10, 16, 50), QTimeZone(7200));
    qint64 monotonic = 500000;
    RecordingSink store;
    RecordingSink csv;
    Intake intake;
    Collector collector;
};

RoundDetail sampleRound()
{
    RoundDetail d;
    d.id = QUuid(QStringLiteral("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"));
    d.app = QStringLiteral("3.3");
    d.host = QStringLiteral("pc-07");
    d.pupil = QStringLiteral("Ann");
    d.kind = QStringLiteral("simple");
    d.clock = true;
    d.started = QDateTime(QDate(2026, 5, 3), QTime(10, 15, 2), QTimeZone(7200));
    d.ended = QDateTime(QDate(2026, 5, 3), QTime(10, 16, 47, 250), QTimeZone(7200));
    d.outcome = QStringLiteral("finished");
    d.total = 3;
    d.score = 1;
    d.seconds = 105;
    d.record = QStringLiteral("Ann,Zorvadi 3.3,You scored 1 out of 3 questions");
    d.problems = {{72, 9, 8, 0, {"8"}, true, "", 4000},
                  {84, 4, 21, 0, {"7"}, false, "answer", 9000},
                  {56, 7, 8, 0, {""}, false, "answer", 30000}};
    return d;
}

} // namespace

class tst_intake : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void aRoundIsKeptOnceThenPrinted();
    void refusedRoundsAreCountedNotKept_data();
    void refusedRoundsAreCountedNotKept();
    void refusalsAreNotedOnceAMinute();
    void withoutAPassphraseOneNotice();
    void plainReportsAreKeptThenPrinted();
    void aFailingSinkKeepsReportsWaiting();
    void waitingIsBounded();
    void theLongestRoundComesThrough();

private:
    std::unique_ptr<ClassKey> m_key;
    std::unique_ptr<ClassKey> m_otherKey;
};

void tst_intake::initTestCase()
{
    // Two key derivations for the whole test: each takes a good fraction of a second and 64 MiB.
    m_key = std::make_unique<ClassKey>(passphrase, group);
    m_otherKey = std::make_unique<ClassKey>(QStringLiteral("Fenster 7 Grun"), group);
    QVERIFY(m_key->derive());
    QVERIFY(m_otherKey->derive());
}

// Zorvadi sends a round three times, each sealed afresh; anyone may send the same bytes again
// later. The round is kept once, by every sink, and printed once, after it was kept.
void tst_intake::aRoundIsKeptOnceThenPrinted()
{
    Rig rig(m_key.get());
    const RoundDetail round = sampleRound();
    const QByteArray body = RoundDetailBody::encode(round);
    const QByteArray first = m_key->seal(body);
    rig.send(RoundDetailBody::command, first);
    rig.send(RoundDetailBody::command, m_key->seal(body));
    rig.send(RoundDetailBody::command, m_key->seal(body));
    rig.later(3600 * 1000);
    rig.send(RoundDetailBody::command, first, QStringLiteral("10.0.0.66")); // a replay

    QCOMPARE(rig.store.rounds.size(), 1);
    QVERIFY(rig.store.rounds.first() == round);
    QCOMPARE(rig.csv.rounds.size(), 1);
    QCOMPARE(rig.intake.repeats(), 3);
    QCOMPARE(rig.lines.size(), 1);
    QCOMPARE(rig.store.printedBefore, QList<qsizetype>{0});
    QCOMPARE(rig.csv.printedBefore, QList<qsizetype>{0});
    const RoundSink::Arrival &arrival = rig.store.arrivals.first();
    QCOMPARE(arrival.sender, QString("10.0.0.5"));
    QCOMPARE(arrival.group, group);
    QCOMPARE(arrival.at, QDateTime(QDate(2026, 5, 3), QTime(10, 16, 50), QTimeZone(7200)));
    QCOMPARE(rig.lines.first(),
             QString("2026-05-03T10:16:50+02:00 10.0.0.5 \"Ann\" simple division, 1 of 3 right, "
                     "105 s; missed 84/4: \"7\", 56/7: nothing typed"));
    QCOMPARE(rig.notes, QStringList());
    QCOMPARE(rig.intake.refused(), 0);
}

void tst_intake::refusedRoundsAreCountedNotKept_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reason");

    const QByteArray body = RoundDetailBody::encode(sampleRound());
    const QByteArray sealed = m_key->seal(body);
    const auto flipped = [&sealed](qsizetype at) {
        QByteArray changed = sealed;
        changed[at] = char(changed[at] ^ 0x01);
        return changed;
    };
    QTest::newRow("another passphrase") << m_otherKey->seal(body) << "not-verified";
    QTest::newRow("a byte of the nonce flipped") << flipped(5) << "not-verified";
    QTest::newRow("a byte of the tag flipped") << flipped(30) << "not-verified";
    QTest::newRow("a byte of the body flipped") << flipped(sealed.size() / 2) << "not-verified";
    QTest::newRow("the last byte cut") << sealed.chopped(1) << "not-verified";
    QTest::newRow("cut to 40 bytes") << sealed.left(40) << "too-short";
    QTest::newRow("another version") << QByteArray(1, '\x02') + sealed.mid(1) << "wrong-version";
    QTest::newRow("a plain report sent as 511")
        << QByteArray("Ann,Zorvadi 3.3,You scored") << "wrong-version";
    QTest::newRow("sealed, but no round") << m_key->seal(QByteArray::fromHex("a0")) << "missing-key at id";
    QTest::newRow("sealed, but a text") << m_key->seal("\x6anot a map") << "wrong-type";
    QTest::newRow("sealed, but not CBOR") << m_key->seal("\xa1\xff") << "malformed";
}

// Whatever cannot be opened with the class key, or read as a round, is dropped: nothing kept,
// nothing printed; it is counted and noted.
void tst_intake::refusedRoundsAreCountedNotKept()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    Rig rig(m_key.get());
    rig.send(RoundDetailBody::command, data);
    QCOMPARE(rig.store.calls, 0);
    QCOMPARE(rig.csv.calls, 0);
    QCOMPARE(rig.lines, QStringList());
    QCOMPARE(rig.intake.refused(), 1);
    QCOMPARE(rig.notes.size(), 1);
    QVERIFY2(rig.notes.first().contains("(the last: " + reason + ", from 10.0.0.5)"),
             qPrintable(rig.notes.first()));
    QVERIFY2(rig.notes.first().startsWith("tallibox: dropped 1 private round report(s)"),
             qPrintable(rig.notes.first()));

    // The same sender's real round after it comes through.
    rig.send(RoundDetailBody::command, m_key->seal(RoundDetailBody::encode(sampleRound())));
    QCOMPARE(rig.store.rounds.size(), 1);
    QCOMPARE(rig.lines.size(), 1);
}

// A flood of forged rounds gives one note a minute, with the count since the last one.
void tst_intake::refusalsAreNotedOnceAMinute()
{
    Rig rig(m_key.get());
    const QByteArray forged = m_otherKey->seal(RoundDetailBody::encode(sampleRound()));
    for (int i = 0; i < 5; ++i)
        rig.send(RoundDetailBody::command, forged);
    QCOMPARE(rig.notes.size(), 1);
    rig.later(30000);
    for (int i = 0; i < 3; ++i)
        rig.send(RoundDetailBody::command, forged, QStringLiteral("10.0.0.9"));
    rig.send(RoundDetailBody::command, QByteArray(3, '\x01'), QStringLiteral("10.0.0.9"));
    QVERIFY(rig.intake.needsTicks());
    rig.later(29999);
    rig.intake.tick();
    QCOMPARE(rig.notes.size(), 1);
    rig.later(1);
    rig.intake.tick();
    QCOMPARE(rig.notes.size(), 2);
    QCOMPARE(rig.notes.last(),
             QString("tallibox: dropped 8 private round report(s) that could not be opened or "
                     "read (the last: too-short, from 10.0.0.9); 9 since the start."));
    QVERIFY(!rig.intake.needsTicks());
    rig.later(600000);
    rig.intake.tick();
    QCOMPARE(rig.notes.size(), 2);
    QCOMPARE(rig.intake.refused(), 9);
}

// Given only the group (or a key file without a passphrase), the collector cannot read round
// details; it says so once, and goes on with plain reports.
void tst_intake::withoutAPassphraseOneNotice()
{
    Rig rig(nullptr);
    const QByteArray sealed = m_key->seal(RoundDetailBody::encode(sampleRound()));
    rig.send(RoundDetailBody::command, sealed);
    rig.send(RoundDetailBody::command, sealed, QStringLiteral("10.0.0.6"));
    rig.report(QStringLiteral("Bea,Zorvadi 3.3,You scored 9"));
    rig.send(RoundDetailBody::command, sealed);
    QCOMPARE(rig.notes.size(), 1);
    QVERIFY2(rig.notes.first().contains("the first from 10.0.0.5") &&
                 rig.notes.first().contains("cannot read") && rig.notes.first().contains("line 3"),
             qPrintable(rig.notes.first()));
    QCOMPARE(rig.intake.unreadable(), 3);
    QCOMPARE(rig.store.rounds.size(), 0);
    QCOMPARE(rig.store.records, QStringList{"Bea,Zorvadi 3.3,You scored 9"});
    QCOMPARE(rig.lines.size(), 1);
    QVERIFY(rig.lines.first().endsWith(" 10.0.0.5 Bea,Zorvadi 3.3,You scored 9"));
}

void tst_intake::plainReportsAreKeptThenPrinted()
{
    Rig rig(m_key.get());
    const QString record = QStringLiteral("=Ann\x1b[2J\u202e,Zorvadi 3.3,You scored 7");
    rig.report(record);
    rig.report(record); // plain reports have no id: each is kept
    QCOMPARE(rig.store.records, QStringList({record, record}));
    QCOMPARE(rig.csv.records, QStringList({record, record}));
    QCOMPARE(rig.store.printedBefore, QList<qsizetype>({0, 1}));
    QCOMPARE(rig.lines.size(), 2);
    QCOMPARE(rig.lines.first(), ReportFormat::reportLine("2026-05-03T10:16:50+02:00", "10.0.0.5", record));
    QVERIFY(!rig.lines.first().contains(QChar(0x1b)) && !rig.lines.first().contains(QChar(0x202e)));
}

// A full disk: the reports wait, in order, and are kept and printed once the sink works again,
// tried every few seconds and with each new report. One note says why, one that it works again.
void tst_intake::aFailingSinkKeepsReportsWaiting()
{
    Rig rig(m_key.get());
    rig.csv.failing = true;
    rig.report(QStringLiteral("one"));
    const QByteArray body = RoundDetailBody::encode(sampleRound());
    for (int i = 0; i < 3; ++i)
        rig.send(RoundDetailBody::command, m_key->seal(body)); // a round and its two repeats
    rig.report(QStringLiteral("three"));
    QCOMPARE(rig.lines, QStringList());
    QCOMPARE(rig.intake.waiting(), 3);
    QCOMPARE(rig.notes.size(), 1);
    QVERIFY2(rig.notes.first().startsWith(
                 "tallibox: cannot store reports in scores.csv: No space left on device."),
             qPrintable(rig.notes.first()));
    // The store has them already: it is not asked again.
    QCOMPARE(rig.store.records, QStringList({"one", sampleRound().record, "three"}));
    const int storeCalls = rig.store.calls;

    const int csvCalls = rig.csv.calls;
    rig.later(Intake::retryMs - 1);
    rig.intake.tick();
    QCOMPARE(rig.csv.calls, csvCalls);
    rig.later(1);
    rig.intake.tick();
    QCOMPARE(rig.csv.calls, csvCalls + 1);
    QCOMPARE(rig.notes.size(), 1);

    rig.csv.failing = false;
    rig.later(1000);
    rig.report(QStringLiteral("four"));
    QCOMPARE(rig.csv.records, QStringList({"one", sampleRound().record, "three", "four"}));
    QCOMPARE(rig.store.records, QStringList({"one", sampleRound().record, "three", "four"}));
    QCOMPARE(rig.store.calls, storeCalls + 1);
    QCOMPARE(rig.lines.size(), 4);
    QVERIFY(rig.lines[0].startsWith("2026-05-03T10:16:50+02:00 10.0.0.5 one"));
    QVERIFY(rig.lines[1].contains("\"Ann\""));
    QVERIFY(rig.lines[3].startsWith("2026-05-03T10:16:56+02:00 10.0.0.5 four"));
    QCOMPARE(rig.csv.printedBefore, QList<qsizetype>({0, 0, 0, 0})); // all kept, then printed
    QCOMPARE(rig.notes.size(), 2);
    QCOMPARE(rig.notes.last(), QString("tallibox: reports are stored again; none was lost."));
    QCOMPARE(rig.intake.waiting(), 0);
    QVERIFY(!rig.intake.needsTicks());
}

void tst_intake::waitingIsBounded()
{
    Rig rig(m_key.get());
    rig.store.failing = true;
    for (qsizetype i = 0; i < Intake::maxWaiting + 10; ++i)
        rig.report(QStringLiteral("report %1").arg(i));
    QCOMPARE(rig.intake.waiting(), Intake::maxWaiting);
    QCOMPARE(rig.intake.lost(), 10);
    QCOMPARE(rig.notes.size(), 2);
    QVERIFY2(rig.notes.last().contains("1000 reports wait to be stored; more are lost"),
             qPrintable(rig.notes.last()));
    rig.store.failing = false;
    rig.later(Intake::retryMs);
    rig.intake.tick();
    QCOMPARE(rig.lines.size(), Intake::maxWaiting);
    QVERIFY(rig.lines.last().endsWith(QStringLiteral(" report %1").arg(Intake::maxWaiting - 1)));
    QCOMPARE(rig.notes.last(),
             QString("tallibox: reports are stored again; 10 were lost while they could not be."));
}

// The largest round the program can send, sealed, arrives as four datagrams and is kept whole.
void tst_intake::theLongestRoundComesThrough()
{
    Rig rig(m_key.get());
    const RoundDetail round = longestRound();
    const QByteArray sealed = m_key->seal(RoundDetailBody::encode(round));
    QVERIFY(!sealed.isEmpty());
    QVERIFY(sealed.size() <= ClassKey::maxSealedBytes);
    QCOMPARE(Framing::datagrams(Framing::packet(RoundDetailBody::command, sealed)).size(), 4);
    rig.send(RoundDetailBody::command, sealed);
    QCOMPARE(rig.intake.refused(), 0);
    QCOMPARE(rig.store.rounds.size(), 1);
    QVERIFY(rig.store.rounds.first() == round);
    QCOMPARE(rig.lines.size(), 1);
    QVERIFY(rig.lines.first().contains(QString(32767, QChar(0x20ac))));
}

QTEST_GUILESS_MAIN(tst_intake)
#include "tst_intake.moc"
