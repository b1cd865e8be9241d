#include "core/report/KeyFile.h"
#include "core/report/ReportKey.h"
#include "core/report/RoundReport.h"
#include "core/report/ScoreReport.h"
#include "core/round/Round.h"
#include "core/state/Globals.h"
#include "net/EasyUDPSocket.h"
#include "net/GroupReport.h"
#include "seal/ClassKey.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <csignal>

// The score report over a real socket. This test must run in a network namespace of its own,
// where loopback is the only interface (see run_in_netns.sh); anywhere else it skips, so that
// no datagram and no group join ever reaches a real network.
namespace
{

const QString group = QStringLiteral("classroom");

QString sampleRecord(const QString &name)
{
    return mBuildReportRecord(name, "You scored 7 out of 10 questions", "practicing simple division.",
                              "Your time was 45 seconds.", "03/05/26  10:15");
}

// The score collector, started for one test and ended at its close.
class Collector
{
public:
    ~Collector()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Starts tallibox and waits until it says that it listens.
    bool start(const QStringList &arguments)
    {
        process.start(QCoreApplication::applicationDirPath() + "/tallibox", arguments);
        if (!process.waitForStarted(10000))
            return false;
        process.setReadChannel(QProcess::StandardError);
        while (!err.contains("listening")) {
            const bool more = process.waitForReadyRead(10000);
            err += process.readAllStandardError();
            if (!more && !err.contains("listening"))
                return false;
        }
        process.setReadChannel(QProcess::StandardOutput);
        return true;
    }

    // The next complete line on standard output, or nothing when none comes within the window.
    QByteArray nextLine(int windowMs)
    {
        QElapsedTimer waited;
        waited.start();
        // What an event loop meanwhile read from the pipe is no longer announced as ready.
        out += process.readAllStandardOutput();
        while (!out.contains('\n')) {
            const int left = windowMs - int(waited.elapsed());
            if (left <= 0 || !process.waitForReadyRead(left))
                break;
            out += process.readAllStandardOutput();
        }
        out += process.readAllStandardOutput();
        const qsizetype end = out.indexOf('\n');
        if (end < 0)
            return {};
        const QByteArray line = out.left(end);
        out.remove(0, end + 1);
        return line;
    }

    QProcess process;
    QByteArray out;
    QByteArray err;
};

// Checks one printed report: "<ISO 8601 time> <sender> <record>".
void checkLine(const QByteArray &line, const QString &sender, const QString &record)
{
    const QString text = QString::fromUtf8(line);
    const qsizetype firstBlank = text.indexOf(u' ');
    QVERIFY2(firstBlank > 0, line.constData());
    const QDateTime received = QDateTime::fromString(text.left(firstBlank), Qt::ISODate);
    QVERIFY2(received.isValid(), line.constData());
    QVERIFY(qAbs(received.secsTo(QDateTime::currentDateTime())) < 3600);
    QCOMPARE(text.mid(firstBlank + 1), sender + u' ' + record);
}

} // namespace

class tst_report_net : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // The report goes out through this program's own group messaging unless a test says not.
    void init()
    {
        mGlobals = {};
        reportSender.replace(sendReportToGroup);
    }

    void socketHearsItselfThroughTheGroup();
    void waitForMessageOverTheNetwork();
    void individualMessagesNeedADottedAddress();
    void failedBindSendsNothing();
    void unboundSocketSendsNothing();
    void largePacketsGoAsSeveralDatagrams_data();
    void largePacketsGoAsSeveralDatagrams();
    void groupFilterTakesOnlyItsOwnGroups();

    void reportReachesTheCollector();
    void reportGoesOutThroughTheModule();
    void reportWithTheLongestNameArrivesWhole();
    void detailGoesOutThreeTimesThroughTheModule_data();
    void detailGoesOutThreeTimesThroughTheModule();
    void collectorReadsTheKeyFile();
    void collectorReadsKeyFilesAsTheyAreSaved_data();
    void collectorReadsKeyFilesAsTheyAreSaved();
    void dottedGroupNamesMeetOnOneAddress_data();
    void dottedGroupNamesMeetOnOneAddress();
    void hostileReportIsMadeHarmless();
    void collectorIgnoresOtherCommands();
    void nothingIsSentWhenReportingIsOff();
    void collectorCannotBindAHeldPort();
    void collectorStopsOnSignals_data();
    void collectorStopsOnSignals();
};

void tst_report_net::initTestCase()
{
    QStringList names;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces())
        names.append(interface.name());
    if (names != QStringList{"lo"})
        QSKIP(qPrintable("needs a network namespace with loopback only; found: " + names.join(", ")));
    const QNetworkInterface lo = QNetworkInterface::interfaceFromName("lo");
    QVERIFY2(lo.flags().testFlag(QNetworkInterface::IsUp), "loopback is down");
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + "/tallibox"));
}

void tst_report_net::socketHearsItselfThroughTheGroup()
{
    EasyUDPSocket socket;
    QSignalSpy errors(&socket, &EasyUDPSocket::Error);
    QSignalSpy received(&socket, &EasyUDPSocket::ReceivedMessage);
    socket.Bind(reportPort);
    QVERIFY(socket.isBound());
    QCOMPARE(socket.boundPort(), quint16(reportPort));
    socket.Register(group);
    socket.SendMessageToGroup(group, 7, QStringLiteral("héllo"));
    QVERIFY(received.wait(10000));
    QCOMPARE(received.first().at(0).toString(), QString("127.0.0.1"));
    QCOMPARE(received.first().at(1).toInt(), 7);
    QCOMPARE(received.first().at(2).toByteArray(), QStringLiteral("héllo").toUtf8());
    socket.Unregister(group);
    QCOMPARE(errors.size(), 0);
}

void tst_report_net::waitForMessageOverTheNetwork()
{
    EasyUDPSocket waiter;
    EasyUDPSocket sender;
    QSignalSpy received(&waiter, &EasyUDPSocket::ReceivedMessage);
    waiter.Bind(reportPort);
    sender.Bind(reportPort); // both on one port: binding shares it
    QVERIFY(waiter.isBound() && sender.isBound());
    waiter.Register(group);
    QTimer::singleShot(0, &sender, [&] {
        sender.SendMessageToGroup(group, 3, "dropped");
        sender.SendMessageToGroup(group, 7, "");
        sender.SendMessageToGroup(group, 7, "answer");
    });
    QTimer guard;
    connect(&guard, &QTimer::timeout, &waiter, &EasyUDPSocket::close);
    guard.start(10000);
    QString from;
    const QByteArray data = waiter.WaitForMessage(7, from);
    guard.stop();
    QCOMPARE(data, QByteArray("answer"));
    QCOMPARE(from, QString("127.0.0.1"));
    QCOMPARE(received.size(), 0);
}

void tst_report_net::individualMessagesNeedADottedAddress()
{
    EasyUDPSocket socket;
    QSignalSpy errors(&socket, &EasyUDPSocket::Error);
    QSignalSpy received(&socket, &EasyUDPSocket::ReceivedMessage);
    socket.Bind(5572);
    QVERIFY(socket.isBound());
    socket.SendMessageToIndividual("localhost", 5, "by name"); // names are not looked up
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().at(0).toInt(), int(QAbstractSocket::HostNotFoundError));
    socket.SendMessageToIndividual("127.0.0.1", 5, "direct");
    QVERIFY(received.wait(10000));
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().at(0).toString(), QString("127.0.0.1"));
    QCOMPARE(received.first().at(1).toInt(), 5);
    QCOMPARE(received.first().at(2).toByteArray(), QByteArray("direct"));
}

void tst_report_net::failedBindSendsNothing()
{
    // A socket that holds the port without sharing it, and listens in the group.
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, 5570, QAbstractSocket::DontShareAddress));
    EasyUDPSocket hasher;
    QVERIFY(holder.joinMulticastGroup(QHostAddress(hasher.HashGroupNameToIP(group))));

    EasyUDPSocket socket;
    QSignalSpy errors(&socket, &EasyUDPSocket::Error);
    socket.Bind(5570);
    QVERIFY(!socket.isBound());
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().at(0).toInt(), int(QAbstractSocket::AddressInUseError));
    socket.Register(group);
    socket.SendMessageToGroup(group, 510, "report");
    socket.Unregister(group);
    QCOMPARE(errors.size(), 1);
    QVERIFY(!holder.waitForReadyRead(1500)); // a waiting window, not a timing check
    QVERIFY(!holder.hasPendingDatagrams());
}

void tst_report_net::unboundSocketSendsNothing()
{
    EasyUDPSocket socket;
    QSignalSpy errors(&socket, &EasyUDPSocket::Error);
    socket.Register("classroom");
    socket.SendMessageToGroup("classroom", 510, "report");
    socket.SendMessageToIndividual("127.0.0.1", 510, "report");
    socket.SendMessageToIndividual("not an address", 510, "report");
    socket.Unregister("classroom");
    // The platform socket binds itself on its first write; it is still unbound, so none happened.
    QVERIFY(!socket.isBound());
    QCOMPARE(socket.boundPort(), quint16(0));
    QCOMPARE(errors.size(), 0);
}

void tst_report_net::largePacketsGoAsSeveralDatagrams_data()
{
    QTest::addColumn<int>("dataBytes");
    QTest::addColumn<bool>("asText");
    QTest::newRow("one full datagram") << int(Framing::maxDatagramBytes - 8) << false;
    QTest::newRow("one byte more: two datagrams") << int(Framing::maxDatagramBytes - 7) << false;
    QTest::newRow("the largest packet: five datagrams") << Framing::maxPacketBytes - 8 << false;
    QTest::newRow("text of 150,000 bytes") << 150000 << true;
}

// A packet larger than one datagram goes as several, and arrives whole, once.
void tst_report_net::largePacketsGoAsSeveralDatagrams()
{
    QFETCH(int, dataBytes);
    QFETCH(bool, asText);
    EasyUDPSocket receiver;
    EasyUDPSocket sender;
    QSignalSpy received(&receiver, &EasyUDPSocket::ReceivedMessage);
    QSignalSpy errors(&sender, &EasyUDPSocket::Error);
    receiver.Bind(5573);
    sender.Bind(5573);
    QVERIFY(receiver.isBound() && sender.isBound());
    receiver.Register(group);
    QByteArray data(dataBytes, Qt::Uninitialized);
    for (int i = 0; i < dataBytes; ++i)
        data[i] = asText ? char('a' + i % 26) : char(i * 131 % 256);
    if (asText)
        sender.SendMessageToGroup(group, reportCommand, QString::fromLatin1(data));
    else
        sender.SendMessageToGroup(group, 511, data);
    QVERIFY(received.wait(10000));
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().at(1).toInt(), asText ? reportCommand : 511);
    QCOMPARE(received.first().at(2).toByteArray(), data);
    QCOMPARE(errors.size(), 0);
    QVERIFY(!received.wait(300)); // a waiting window, not a timing check: nothing more came
    QCOMPARE(receiver.bufferedSenders(), 0);
}

// Every socket bound to the port hears every group joined on the computer; with the filter, a
// socket takes only what was sent to a group it joined itself.
void tst_report_net::groupFilterTakesOnlyItsOwnGroups()
{
    EasyUDPSocket inA, inB, unfiltered, sender;
    inA.setGroupFilter(true);
    inB.setGroupFilter(true);
    QSignalSpy toA(&inA, &EasyUDPSocket::ReceivedMessage);
    QSignalSpy toB(&inB, &EasyUDPSocket::ReceivedMessage);
    QSignalSpy toUnfiltered(&unfiltered, &EasyUDPSocket::ReceivedMessage);
    for (EasyUDPSocket *s : {&inA, &inB, &unfiltered, &sender})
        s->Bind(5574);
    inA.Register("group A room");
    inB.Register("group B room");
    unfiltered.Register("group A room");
    QVERIFY(inA.isBound() && inB.isBound() && unfiltered.isBound() && sender.isBound());

    sender.SendMessageToGroup("group A room", 510, "for A");
    sender.SendMessageToGroup("group B room", 510, "for B");
    // Sent last: once the unfiltered socket has it, every socket has had all three.
    sender.SendMessageToGroup("group A room", 510, "last");
    while (toUnfiltered.size() < 3)
        QVERIFY(toUnfiltered.wait(10000));
    QCoreApplication::processEvents();

    const auto texts = [](const QSignalSpy &spy) {
        QStringList got;
        for (const QList<QVariant> &message : spy)
            got << QString::fromUtf8(message.at(2).toByteArray());
        return got;
    };
    QCOMPARE(texts(toA), QStringList({"for A", "last"}));
    QCOMPARE(texts(toB), QStringList({"for B"}));
    // Without the filter, a socket joined to A alone hears B's group too.
    QCOMPARE(texts(toUnfiltered), QStringList({"for A", "for B", "last"}));
}

void tst_report_net::reportReachesTheCollector()
{
    QTemporaryDir dir;
    const QString csvPath = dir.filePath("scores.csv");
    Collector collector;
    QVERIFY2(collector.start({"--group", group, "--csv", csvPath}), collector.err.constData());

    mGlobals.bTalliboxActive = true;
    mGlobals.sTalliboxProgID = group;
    const QString record = sampleRecord("Ann");
    int socketsMade = 0;
    EasyUDPSocket::made.replace([&socketsMade] { ++socketsMade; });
    mSendScoreReport(record);
    EasyUDPSocket::made.restore();
    QCOMPARE(socketsMade, 1);

    const QByteArray line = collector.nextLine(10000);
    checkLine(line, "127.0.0.1", record);
    if (QTest::currentTestFailed())
        return;

    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = csv.readAll().split('\n');
    QCOMPARE(rows.size(), 3); // header, one row, nothing after the last line end
    QCOMPARE(rows.at(0), QByteArray("received at,sender,record\r"));
    const QByteArray receivedAt = line.left(line.indexOf(' '));
    QCOMPARE(rows.at(1), receivedAt + ",127.0.0.1,\"" + record.toUtf8() + "\"\r");
}

// The program itself links no network library: its reports go out through the report module
// beside it, loaded with the first report. The module has its own sockets, so this program's
// count of sockets does not move, and the collector still gets the report.
void tst_report_net::reportGoesOutThroughTheModule()
{
    Collector collector;
    QVERIFY2(collector.start({"--group", group}), collector.err.constData());
    reportSender.restore();
    mGlobals.bTalliboxActive = true;
    mGlobals.sTalliboxProgID = group;
    const QString record = sampleRecord("Module");
    int socketsMade = 0;
    EasyUDPSocket::made.replace([&socketsMade] { ++socketsMade; });
    mSendScoreReport(record);
    EasyUDPSocket::made.restore();
    QCOMPARE(socketsMade, 0);
    checkLine(collector.nextLine(10000), "127.0.0.1", record);
}

// The results window's name field holds 32,767 characters: a report with that name is larger than
// one datagram, and still arrives whole, through the report module as Zorvadi sends it.
void tst_report_net::reportWithTheLongestNameArrivesWhole()
{
    Collector collector;
    QVERIFY2(collector.start({"--group", group}), collector.err.constData());
    reportSender.restore();
    mGlobals.bTalliboxActive = true;
    mGlobals.sTalliboxProgID = group;
    const QString record = sampleRecord(QString(32767, QChar(0x20ac)));
    QVERIFY(mEncodeWordReverse(record).toUtf8().size() > 65507);
    mSendScoreReport(record);
    checkLine(collector.nextLine(10000), "127.0.0.1", record);
}

void tst_report_net::detailGoesOutThreeTimesThroughTheModule_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::newRow("a short name") << "Ann";
    // The results window's name field holds 32,767 characters: the sealed detail takes three
    // datagrams.
    QTest::newRow("the longest name") << QString(32767, QChar(0x20ac));
}

// A round's detail as the program sends it with a class passphrase: through the report module,
// sealed with the class key, the same sealed bytes three times; finishing waits for the last copy.
// tallibox, given the same key file, keeps and prints the round once.
void tst_report_net::detailGoesOutThreeTimesThroughTheModule()
{
    QFETCH(QString, pupil);
    const QString passphrase = QStringLiteral("the passphrase of the class");
    QTemporaryDir dir;
    const QString keyPath = dir.filePath("TalliboxKeyFile");
    QFile key(keyPath);
    QVERIFY(key.open(QIODevice::WriteOnly));
    key.write(("Tallibox key file\n" + group + "\n" + passphrase + "\n").toUtf8());
    key.close();
    Collector collector;
    QVERIFY2(collector.start({"--key-file", keyPath, "--db", dir.filePath("rounds.sqlite")}),
             collector.err.constData());
    EasyUDPSocket listener;
    QSignalSpy received(&listener, &EasyUDPSocket::ReceivedMessage);
    listener.Bind(reportPort);
    listener.Register(group);
    QVERIFY(listener.isBound());

    // A round of two simple problems, one right and one wrong.
    mGlobals.mode = QStringLiteral("simple");
    mGlobals.iTotalProbs = mGlobals.iRemainingProbs = 2;
    mGlobals.isTimerOn = true;
    Round &round = Round::start();
    round.drawProblem();
    QVERIFY(round.answerSimple(QString::number(mGlobals.iPrimaryFactorIs / mGlobals.iSecondaryFactorIs)));
    round.drawProblem();
    QVERIFY(!round.answerSimple(QStringLiteral("x")));
    round.finish();

    mGlobals.bTalliboxActive = true;
    mGlobals.sTalliboxProgID = group;
    ReportKey::keep(readTalliboxKey(keyPath));
    QVERIFY(ReportKey::isPrivate());
    const QString record = sampleRecord(pupil);
    int socketsMade = 0;
    EasyUDPSocket::made.replace([&socketsMade] { ++socketsMade; });
    mSendRoundReport(round, pupil, record);
    // The copies go out from the module's thread: none of this program's sockets, and the last
    // copy a second after the first, so they are not all out yet.
    QCOMPARE(socketsMade, 0);
    EasyUDPSocket::made.restore();
    QVERIFY(!mFinishReports(QDeadlineTimer(0)));
    QVERIFY(mFinishReports(QDeadlineTimer(30000))); // a hang detector, not a timing check

    while (received.size() < 3)
        QVERIFY(received.wait(10000));
    QVERIFY(!received.wait(300)); // a waiting window, not a timing check: no fourth copy
    const QByteArray sealed = received.first().at(2).toByteArray();
    ClassKey classKey(passphrase, group);
    for (const QList<QVariant> &message : received) {
        QCOMPARE(message.at(1).toInt(), 511);
        QCOMPARE(message.at(2).toByteArray(), sealed);
    }
    QVERIFY(!sealed.contains(pupil.left(20).toUtf8()));
    const ClassKey::Opened opened = classKey.open(sealed);
    QVERIFY2(opened.body, ClassKey::refusalName(opened.refusal));
    const RoundDetailBody::Parsed parsed = RoundDetailBody::parse(*opened.body);
    QVERIFY2(parsed.detail, RoundDetailBody::refusalName(parsed.refusal));
    QCOMPARE(parsed.detail->id, round.id());
    QCOMPARE(parsed.detail->pupil, pupil);
    QCOMPARE(parsed.detail->record, record);
    QCOMPARE(parsed.detail->problems.size(), 2);

    const QByteArray line = collector.nextLine(10000);
    QVERIFY2(line.contains("\"" + pupil.toUtf8() + "\" simple division, 1 of 2 right"),
             line.left(200).constData());
    QCOMPARE(collector.nextLine(1500), QByteArray()); // three copies, one round
}

void tst_report_net::collectorReadsTheKeyFile()
{
    QTemporaryDir dir;
    QFile key(dir.filePath("TalliboxKeyFile"));
    QVERIFY(key.open(QIODevice::WriteOnly));
    key.write("Tallibox key file\r\nroom 12b\r\nthe passphrase of room 12b\r\nignored\r\n");
    key.close();
    Collector collector;
    QVERIFY2(collector.start({"--key-file", key.fileName()}), collector.err.constData());
    QVERIFY(collector.err.contains("\"room 12b\""));

    mGlobals.bTalliboxActive = true;
    mGlobals.sTalliboxProgID = "room 12b";
    const QString record = sampleRecord("");
    mSendScoreReport(record);
    checkLine(collector.nextLine(10000), "127.0.0.1", record);
}

void tst_report_net::collectorReadsKeyFilesAsTheyAreSaved_data()
{
    QTest::addColumn<QByteArray>("contents");
    const QString text = "Tallibox key file\r\nroom 12b\r\nthe passphrase of room 12b\r\nignored\r\n";
    const auto encoded = [&text](QStringEncoder::Encoding encoding, bool mark) {
        QStringEncoder encoder(encoding,
                               mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
        return QByteArray(encoder(text));
    };
    QTest::newRow("CR line ends") << QByteArray(
        "Tallibox key file\rroom 12b\rthe passphrase of room 12b\rignored\r");
    QTest::newRow("UTF-8 with a byte-order mark") << encoded(QStringEncoder::Utf8, true);
    QTest::newRow("UTF-16LE with a byte-order mark") << encoded(QStringEncoder::Utf16LE, true);
    QTest::newRow("UTF-16BE with a byte-order mark") << encoded(QStringEncoder::Utf16BE, true);
    QTest::newRow("UTF-16LE without a byte-order mark") << encoded(QStringEncoder::Utf16LE, false);
}

// Key files saved by other editors give the collector the group Zorvadi reports to.
void tst_report_net::collectorReadsKeyFilesAsTheyAreSaved()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    QFile key(dir.filePath("TalliboxKeyFile"));
    QVERIFY(key.open(QIODevice::WriteOnly));
    QCOMPARE(key.write(contents), contents.size());
    key.close();
    Collector collector;
    QVERIFY2(collector.start({"--key-file", key.fileName()}), collector.err.constData());
    QVERIFY2(collector.err.contains("\"room 12b\""), collector.err.constData());
    // Line 3 was read as the passphrase, in this encoding too.
    QVERIFY2(collector.err.contains("private reports are opened with the class passphrase"),
             collector.err.constData());

    mGlobals.bTalliboxActive = true;
    mGlobals.sTalliboxProgID = "room 12b";
    const QString record = sampleRecord("Ann");
    mSendScoreReport(record);
    checkLine(collector.nextLine(10000), "127.0.0.1", record);
}

void tst_report_net::dottedGroupNamesMeetOnOneAddress_data()
{
    QTest::addColumn<QString>("collectorGroup");
    QTest::addColumn<QString>("senderGroup");
    QTest::addColumn<QString>("address");
    QTest::newRow("010 is ten") << "239.010.2.3"
                                << "239.10.2.3"
                                << "239.10.2.3";
    QTest::newRow("empty last number") << "224.1.2."
                                       << "224.1.2.0"
                                       << "224.1.2.0";
    QTest::newRow("zeros on the sender's side") << "239.9.8.7"
                                                << "0239.09.008.07"
                                                << "239.9.8.7";
}

// A group written as a dotted address is read the same way by the collector and the sender.
void tst_report_net::dottedGroupNamesMeetOnOneAddress()
{
    QFETCH(QString, collectorGroup);
    QFETCH(QString, senderGroup);
    QFETCH(QString, address);
    Collector collector;
    QVERIFY2(collector.start({"--group", collectorGroup}), collector.err.constData());
    QVERIFY2(collector.err.contains(("(address " + address + ",").toUtf8()), collector.err.constData());

    mGlobals.bTalliboxActive = true;
    mGlobals.sTalliboxProgID = senderGroup;
    const QString record = sampleRecord("Ann");
    mSendScoreReport(record);
    checkLine(collector.nextLine(10000), "127.0.0.1", record);
}

void tst_report_net::hostileReportIsMadeHarmless()
{
    QTemporaryDir dir;
    const QString csvPath = dir.filePath("scores.csv");
    Collector collector;
    QVERIFY2(collector.start({"--group", group, "--csv", csvPath}), collector.err.constData());

    mGlobals.bTalliboxActive = true;
    mGlobals.sTalliboxProgID = group;
    const QString name = QStringLiteral("=cmd|' /C calc'!A0\x1b[2J\r\nFAKE \"line\"");
    const QString record = sampleRecord(name);
    mSendScoreReport(record);

    const QByteArray line = collector.nextLine(10000);
    QVERIFY(!line.contains('\x1b'));
    QVERIFY(!line.contains('\r'));
    const QString shownName = QStringLiteral("=cmd|' /C calc'!A0\\x1b[2J\\x0d\\x0aFAKE \"line\"");
    checkLine(line, "127.0.0.1", sampleRecord(shownName));
    QCOMPARE(collector.nextLine(500), QByteArray()); // the line break did not make a second line

    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray contents = csv.readAll();
    const QByteArray receivedAt = line.left(line.indexOf(' '));
    // In the file, the escape character is written as text, so that showing the file on a
    // terminal cannot drive it.
    QString quoted = u'\'' + record;
    quoted.replace(QChar(0x1b), QStringLiteral("\\x1b"));
    quoted.replace(u'"', QStringLiteral("\"\""));
    QCOMPARE(contents,
             "received at,sender,record\r\n" + receivedAt + ",127.0.0.1,\"" + quoted.toUtf8() + "\"\r\n");
}

void tst_report_net::collectorIgnoresOtherCommands()
{
    Collector collector;
    QVERIFY2(collector.start({"--group", group}), collector.err.constData());
    EasyUDPSocket socket;
    socket.Bind(reportPort);
    socket.SendMessageToGroup(group, 7, mEncodeWordReverse("not a report"));
    socket.SendMessageToGroup(group, reportCommand, mEncodeWordReverse("a report"));
    // The same sender's datagrams arrive in order: the first line printed is the report.
    checkLine(collector.nextLine(10000), "127.0.0.1", "a report");
    QCOMPARE(collector.nextLine(500), QByteArray());
}

void tst_report_net::nothingIsSentWhenReportingIsOff()
{
    Collector collector;
    QVERIFY2(collector.start({"--group", group}), collector.err.constData());
    mGlobals.bTalliboxActive = false;
    mGlobals.sTalliboxProgID = group;
    int socketsMade = 0;
    EasyUDPSocket::made.replace([&socketsMade] { ++socketsMade; });
    mSendScoreReport(sampleRecord("Ann"));
    EasyUDPSocket::made.restore();
    QCOMPARE(socketsMade, 0);
    QCOMPARE(collector.nextLine(1500), QByteArray()); // a waiting window, not a timing check

    // The collector was listening all along: the next report, with reporting on, arrives.
    mGlobals.bTalliboxActive = true;
    mSendScoreReport(sampleRecord("Bea"));
    checkLine(collector.nextLine(10000), "127.0.0.1", sampleRecord("Bea"));
}

void tst_report_net::collectorCannotBindAHeldPort()
{
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, 5571, QAbstractSocket::DontShareAddress));
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/tallibox", {"--group", group, "--port", "5571"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.contains("cannot listen on port 5571"), err.constData());
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

void tst_report_net::collectorStopsOnSignals_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void tst_report_net::collectorStopsOnSignals()
{
    QFETCH(int, signal);
    Collector collector;
    QVERIFY2(collector.start({"--group", group}), collector.err.constData());
    QCOMPARE(::kill(pid_t(collector.process.processId()), signal), 0);
    QVERIFY(collector.process.waitForFinished(10000));
    QCOMPARE(collector.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(collector.process.exitCode(), 0);
    QVERIFY(collector.process.readAllStandardError().contains("stopped"));
}

QTEST_GUILESS_MAIN(tst_report_net)
#include "tst_report_net.moc"
