#include "../support/LongestRound.h"
#include "core/report/RoundDetailBody.h"
#include "core/report/ScoreReport.h"
#include "net/EasyUDPSocket.h"
#include "seal/ClassKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

// The real tallibox, over real datagrams: private rounds, two collectors of different groups on
// one computer, a disk that fills up, output nobody reads, a store in use, a kill. This test must
// run in a network namespace of its own with loopback alone; anywhere else it skips. Waits are
// hang detectors with generous limits, never timings.

namespace
{

const QString passphrase = QStringLiteral("Fenster 7 Grün");

// A tallibox started for one test and ended at its close.
class Tallibox
{
public:
    ~Tallibox()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }

    // Starts it (or a program that runs it) and waits until it says that it listens; false (with
    // what it said in err) when it ends first.
    bool start(const QStringList &arguments, const QString &program = tallibox())
    {
        process.setReadChannel(QProcess::StandardError);
        process.start(program, arguments);
        if (!process.waitForStarted(10000))
            return false;
        while (!err.contains("listening")) {
            const bool more = process.waitForReadyRead(20000);
            err += process.readAllStandardError();
            if (!more && !err.contains("listening"))
                return false;
        }
        return true;
    }

    // Waits until standard output holds `count` lines; false when they do not come.
    bool waitForLines(int count, int windowMs = 30000)
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            out += process.readAllStandardOutput();
            err += process.readAllStandardError();
            if (out.count('\n') >= count)
                return true;
            if (waited.elapsed() > windowMs || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(200);
        }
    }
    QList<QByteArray> lines()
    {
        out += process.readAllStandardOutput();
        QList<QByteArray> all = out.split('\n');
        all.removeLast(); // after the last line end
        return all;
    }
    // Waits until standard error holds the text.
    bool waitForNote(const QByteArray &text, int windowMs = 30000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!err.contains(text)) {
            if (waited.elapsed() > windowMs || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(200);
            err += process.readAllStandardError();
            out += process.readAllStandardOutput();
        }
        return true;
    }
    bool stop()
    {
        ::kill(pid_t(process.processId()), SIGINT);
        if (!process.waitForFinished(20000))
            return false;
        err += process.readAllStandardError();
        out += process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    static QString tallibox() { return QCoreApplication::applicationDirPath() + "/tallibox"; }

    QProcess process;
    QByteArray out;
    QByteArray err;
};

// The lines of a file that end with CR LF, without them.
QList<QByteArray> rows(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> all = file.readAll().split('\n');
    all.removeLast();
    for (QByteArray &row : all)
        row.chop(1);
    return all;
}

// Waits until a CSV file holds `count` rows after its header.
bool waitForRows(const QString &path, qsizetype count, Tallibox &collector)
{
    QElapsedTimer waited;
    waited.start();
    while (rows(path).size() < count + 1) {
        if (waited.elapsed() > 30000 || collector.process.state() == QProcess::NotRunning)
            return false;
        collector.process.waitForReadyRead(100);
        collector.err += collector.process.readAllStandardError();
    }
    return true;
}

RoundDetail sampleRound(const QUuid &id)
{
    RoundDetail d;
    d.id = id;
    d.app = QStringLiteral("3.3");
    d.host = QStringLiteral("pc-07");
    d.pupil = QStringLiteral("Ann");
    d.kind = QStringLiteral("long");
    d.clock = true;
    d.started = QDateTime(QDate(2026, 5, 3), QTime(10, 15, 2), QTimeZone(7200));
    d.ended = QDateTime(QDate(2026, 5, 3), QTime(10, 16, 47), QTimeZone(7200));
    d.outcome = QStringLiteral("finished");
    d.total = 2;
    d.score = 1;
    d.seconds = 105;
    d.record = QStringLiteral("Ann,Zorvadi 3.3,You scored 1 out of 2 questions");
    d.problems = {{84, 4, 21, 0, {"2", "1", "8", "4"}, false, "product", 20000},
                  {72, 9, 8, 0, {"8"}, true, "", 4000}};
    return d;
}

QString keyFile(const QTemporaryDir &dir, const QString &group)
{
    QFile file(dir.filePath("TalliboxKeyFile"));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(("Tallibox key file\n" + group + "\n" + passphrase + "\n").toUtf8()) < 0)
        qFatal("cannot write the key file");
    return file.fileName();
}

} // namespace

class tst_collector_net : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void privateRoundsArriveOnce();
    void twoGroupsOnOneComputer();
    void oneCollectorPerStoreAndFile();
    void aFullDiskLosesNothing();
    void unreadOutputHoldsNothingUp();
    void aKillLosesNothingPrinted();

private:
    // A socket on the collector's port that sends to the group.
    std::unique_ptr<EasyUDPSocket> sender(quint16 port)
    {
        auto socket = std::make_unique<EasyUDPSocket>();
        socket->Bind(port);
        return socket;
    }
};

void tst_collector_net::initTestCase()
{
    QStringList names;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces())
        names.append(interface.name());
    if (names != QStringList{"lo"})
        QSKIP(qPrintable("needs a network namespace with loopback only; found: " + names.join(", ")));
    QVERIFY(QFile::exists(Tallibox::tallibox()));
}

// Given the key file with the passphrase, tallibox opens the rounds Zorvadi seals, keeps each
// once (three sends and a replay), prints it once, and writes its detail into the CSV file; the
// largest round, in four datagrams, and a plain report with the longest name come whole.
void tst_collector_net::privateRoundsArriveOnce()
{
    QTemporaryDir dir;
    const QString group = QStringLiteral("room 12b");
    const QString csv = dir.filePath("scores.csv");
    Tallibox collector;
    QVERIFY2(collector.start({"--key-file", keyFile(dir, group), "--csv", csv, "--db", dir.filePath("store"),
                              "--port", "5581"}),
             collector.err.constData());
    QVERIFY2(collector.err.contains("private reports are opened with the class passphrase"),
             collector.err.constData());
    QVERIFY(!collector.err.contains(passphrase.toUtf8()));

    ClassKey key(passphrase, group);
    const RoundDetail round = sampleRound(QUuid::createUuid());
    const QByteArray body = RoundDetailBody::encode(round);
    const QByteArray first = key.seal(body);
    const auto socket = sender(5581);
    QVERIFY(socket->isBound());
    socket->SendMessageToGroup(group, RoundDetailBody::command, first);
    socket->SendMessageToGroup(group, RoundDetailBody::command, key.seal(body));
    socket->SendMessageToGroup(group, RoundDetailBody::command, key.seal(body));
    socket->SendMessageToGroup(group, RoundDetailBody::command, first);
    const QString longName(32767, QChar(0x20ac));
    const QString longRecord =
        mBuildReportRecord(longName, "You scored 7 out of 10 questions", "practicing simple division.",
                           "Your time was 45 seconds.", "");
    socket->SendMessageToGroup(group, reportCommand, mEncodeWordReverse(longRecord));
    const RoundDetail longest = longestRound();
    socket->SendMessageToGroup(group, RoundDetailBody::command, key.seal(RoundDetailBody::encode(longest)));

    QVERIFY2(collector.waitForLines(3), collector.err.constData());
    const QList<QByteArray> lines = collector.lines();
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].endsWith(
                 " 127.0.0.1 \"Ann\" long division, 1 of 2 right, 105 s; missed 84/4: product wrong"),
             lines[0].constData());
    QVERIFY(lines[1].endsWith(" 127.0.0.1 " + longRecord.toUtf8()));
    QVERIFY(lines[2].contains("\"" + longest.pupil.toUtf8() + "\" long division with remainders"));

    const QList<QByteArray> written = rows(csv);
    QCOMPARE(written.size(), 4);
    QVERIFY(written[0].startsWith("received at,sender,record,round,pupil,kind,"));
    const QByteArray receivedAt = lines[0].left(lines[0].indexOf(' '));
    QCOMPARE(written[1],
             receivedAt + ",127.0.0.1,\"" + round.record.toUtf8() + "\"," +
                 round.id.toString(QUuid::WithoutBraces).toUtf8() +
                 ",Ann,long,finished,1,2,105,2026-05-03T10:15:02+02:00,2026-05-03T10:16:47+02:00,no,"
                 "pc-07,3.3,84/4: product wrong");
    QVERIFY(written[2].endsWith(",127.0.0.1,\"" + longRecord.toUtf8() + "\""));
    QVERIFY(collector.stop());
    QVERIFY2(!collector.err.contains("dropped"), collector.err.constData());
}

// Two collectors of different groups on one computer: each prints its own group's reports only,
// though every socket on the port hears every group joined on the computer.
void tst_collector_net::twoGroupsOnOneComputer()
{
    QTemporaryDir dir;
    Tallibox a, b;
    QVERIFY2(a.start({"--group", "room A group", "--db", dir.filePath("a"), "--port", "5582"}),
             a.err.constData());
    QVERIFY2(b.start({"--group", "room B group", "--db", dir.filePath("b"), "--port", "5582"}),
             b.err.constData());
    const auto senderA = sender(5582);
    const auto senderB = sender(5582);
    // Each collector gets the other group's report before its own last one, if it takes it at all.
    senderA->SendMessageToGroup("room A group", reportCommand, mEncodeWordReverse("A1"));
    senderB->SendMessageToGroup("room B group", reportCommand, mEncodeWordReverse("B1"));
    senderA->SendMessageToGroup("room A group", reportCommand, mEncodeWordReverse("A2"));
    senderB->SendMessageToGroup("room B group", reportCommand, mEncodeWordReverse("B2"));
    QVERIFY(a.waitForLines(2));
    QVERIFY(b.waitForLines(2));
    const auto records = [](Tallibox &t) {
        QList<QByteArray> got;
        for (const QByteArray &line : t.lines())
            got << line.mid(line.lastIndexOf(' ') + 1);
        return got;
    };
    QCOMPARE(records(a), (QList<QByteArray>{"A1", "A2"}));
    QCOMPARE(records(b), (QList<QByteArray>{"B1", "B2"}));
    QVERIFY(a.stop());
    QVERIFY(b.stop());
}

// One collector at a time keeps reports in one store, or one CSV file: a second one refuses to
// start, and starts once the first has stopped.
void tst_collector_net::oneCollectorPerStoreAndFile()
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("scores.csv");
    Tallibox first;
    QVERIFY2(
        first.start({"--group", "classroom", "--db", dir.filePath("store"), "--csv", csv, "--port", "5583"}),
        first.err.constData());

    const auto refused = [](const QStringList &arguments, const QByteArray &says) {
        QProcess second;
        second.start(Tallibox::tallibox(), arguments);
        QVERIFY(second.waitForFinished(20000));
        const QByteArray err = second.readAllStandardError();
        QCOMPARE(second.exitCode(), 1);
        QVERIFY2(err.contains(says), err.constData());
        QVERIFY2(!err.contains("listening"), err.constData());
    };
    refused({"--group", "classroom", "--db", dir.filePath("store"), "--port", "5583"},
            "another tallibox already keeps reports in " + dir.filePath("store").toUtf8());
    if (QTest::currentTestFailed())
        return;
    refused({"--group", "classroom", "--db", dir.filePath("other store"), "--csv", csv, "--port", "5583"},
            "cannot write to " + csv.toUtf8() + " (another tallibox already writes to it)");
    if (QTest::currentTestFailed())
        return;

    QVERIFY(first.stop());
    Tallibox second;
    QVERIFY2(
        second.start({"--group", "classroom", "--db", dir.filePath("store"), "--csv", csv, "--port", "5583"}),
        second.err.constData());
}

// A disk that fills up: no row is lost or cut, the reports wait and are written once there is
// room, and one line on standard error names the cause. The CSV file lies on a tmpfs of 64 KiB,
// mounted in a mount namespace of tallibox's own.
void tst_collector_net::aFullDiskLosesNothing()
{
    QTemporaryDir dir;
    const QString mount = dir.filePath("small");
    QVERIFY(QDir().mkpath(mount));
    Tallibox collector;
    const QString unshare = QStandardPaths::findExecutable("unshare");
    if (unshare.isEmpty())
        QSKIP("unshare is not installed (scripts/install-deps.sh installs it)");
    const bool started = collector.start(
        {"--mount", "--propagation", "private", "sh", "-c",
         "mount -t tmpfs -o size=64k tmpfs \"$0\" && exec \"$@\"", mount, Tallibox::tallibox(), "--group",
         "classroom", "--db", dir.filePath("store"), "--csv", mount + "/scores.csv", "--port", "5584"},
        unshare);
    // Where a mount namespace may not be made, or a tmpfs not mounted, tallibox never ran.
    if (!started && !collector.err.contains("tallibox"))
        QSKIP(qPrintable("a tmpfs in a mount namespace of its own cannot be made here: " + collector.err));
    QVERIFY2(started, collector.err.constData());

    // The tmpfs as tallibox sees it; filled up but for two pages.
    const QString inside = QStringLiteral("/proc/%1/root%2").arg(collector.process.processId()).arg(mount);
    QVERIFY(QFile::exists(inside + "/scores.csv"));
    {
        QFile filler(inside + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) {
        }
        QVERIFY(filler.resize(filler.size() / 4096 * 4096 - 8192));
    }

    const auto socket = sender(5584);
    constexpr int reports = 400;
    const auto record = [](int i) { return QStringLiteral("report %1").arg(i, 3, 10, QLatin1Char('0')); };
    for (int i = 0; i < reports; ++i)
        socket->SendMessageToGroup("classroom", reportCommand, mEncodeWordReverse(record(i)));
    QVERIFY2(collector.waitForNote("cannot store reports in " + mount.toUtf8() +
                                   "/scores.csv: No space left on device."),
             collector.err.constData());

    QVERIFY(QFile::remove(inside + "/filler"));
    QVERIFY2(collector.waitForLines(reports, 60000), collector.err.constData());
    QVERIFY(collector.waitForNote("reports are stored again; none was lost."));
    QCOMPARE(collector.err.count("cannot store reports"), 1);

    const QList<QByteArray> written = rows(inside + "/scores.csv");
    QCOMPARE(written.size(), reports + 1);
    QCOMPARE(written[0], QByteArray("received at,sender,record"));
    const QList<QByteArray> lines = collector.lines();
    for (int i = 0; i < reports; ++i) {
        const QByteArray receivedAt = lines[i].left(lines[i].indexOf(' '));
        QCOMPARE(written[i + 1], receivedAt + ",127.0.0.1," + record(i).toUtf8());
    }
    QVERIFY(collector.stop());
}

// tallibox | less, left on its first page: the output pipe is full and nobody reads it. Reports
// are still kept, every one, and Ctrl+C still ends tallibox.
void tst_collector_net::unreadOutputHoldsNothingUp()
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("scores.csv");
    int pipe[2];
    QCOMPARE(::pipe2(pipe, O_CLOEXEC), 0);
    Tallibox collector;
    collector.process.setChildProcessModifier([pipe] { ::dup2(pipe[1], STDOUT_FILENO); });
    const bool started = collector.start(
        {"--group", "classroom", "--db", dir.filePath("store"), "--csv", csv, "--port", "5585"});
    ::close(pipe[1]);
    QVERIFY2(started, collector.err.constData());

    // More than the pipe and the output queue together hold: lines are dropped, none is lost.
    const auto socket = sender(5585);
    constexpr int reports = 2000;
    const QString name(2400, u'n');
    for (int i = 0; i < reports; ++i) {
        socket->SendMessageToGroup("classroom", reportCommand,
                                   mEncodeWordReverse(name + QStringLiteral(",report %1").arg(i)));
        if (i % 100 == 99)
            QVERIFY2(
                waitForRows(csv, i + 1, collector),
                qPrintable(QStringLiteral("%1 rows of %2 were kept").arg(rows(csv).size() - 1).arg(i + 1)));
    }
    QVERIFY(collector.stop()); // Ctrl+C, with a hang detector
    QVERIFY2(collector.err.contains("tallibox: stopped."), collector.err.constData());
    const QList<QByteArray> written = rows(csv);
    QCOMPARE(written.size(), reports + 1);
    QVERIFY(written.last().endsWith(",report 1999\""));
    ::close(pipe[0]);
}

// Every line printed is kept already: a kill at any moment loses none of them.
void tst_collector_net::aKillLosesNothingPrinted()
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("scores.csv");
    Tallibox collector;
    QVERIFY2(collector.start(
                 {"--group", "classroom", "--db", dir.filePath("store"), "--csv", csv, "--port", "5586"}),
             collector.err.constData());
    const auto socket = sender(5586);
    for (int i = 0; i < 300; ++i)
        socket->SendMessageToGroup("classroom", reportCommand,
                                   mEncodeWordReverse(QStringLiteral("report %1").arg(i)));
    QVERIFY(collector.waitForLines(50));
    collector.process.kill();
    QVERIFY(collector.process.waitForFinished(20000));
    const QList<QByteArray> printed = collector.lines();
    const QList<QByteArray> written = rows(csv);
    QVERIFY(written.size() >= printed.size() + 1);
    for (qsizetype i = 0; i < printed.size(); ++i) {
        const QByteArray receivedAt = printed[i].left(printed[i].indexOf(' '));
        QCOMPARE(written[i + 1], receivedAt + ",127.0.0.1,report " + QByteArray::number(i));
    }
}

QTEST_GUILESS_MAIN(tst_collector_net)
#include "tst_collector_net.moc"
