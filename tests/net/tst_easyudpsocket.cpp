#include "net/EasyUDPSocket.h"

#include <QHostAddress>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtEndian>

// The group socket without any network: group addresses, packets, and the receiving side fed
// with (sender, bytes) as datagrams would bring them. Nothing here binds or sends.

namespace
{

QByteArray header(qint32 length, qint32 command)
{
    QByteArray bytes(8, '\0');
    qToBigEndian<qint32>(length, bytes.data());
    qToBigEndian<qint32>(command, bytes.data() + 4);
    return bytes;
}

QByteArray packet(qint32 command, const QByteArray &data)
{
    return EasyUDPSocket::CreatePacket(command, data);
}

struct Message {
    QString from;
    qint32 command;
    QByteArray data;
    bool operator==(const Message &) const = default;
};

// Records every message the socket raises, in order.
struct Received : QObject {
    QList<Message> messages;
    explicit Received(EasyUDPSocket &socket)
    {
        connect(&socket, &EasyUDPSocket::ReceivedMessage, this,
                [this](const QString &from, qint32 command, const QByteArray &data) {
                    messages.append({from, command, data});
                });
    }
};

// Lets a wait run without a network: the socket counts as bound, and every byte comes through
// feedDatagram. Only the receiving side may be used on it.
class BoundForTest : public EasyUDPSocket
{
public:
    bool isBound() const override { return true; }
};

} // namespace

namespace QTest
{
template <> char *toString(const Message &m)
{
    return qstrdup(
        qPrintable(QStringLiteral("%1 %2 %3").arg(m.from).arg(m.command).arg(QString(m.data.toHex(' ')))));
}
} // namespace QTest

class tst_easyudpsocket : public QObject
{
    Q_OBJECT
private slots:
    void groupAddress_data();
    void groupAddress();
    void dottedMulticastTest_data();
    void dottedMulticastTest();
    void dottedGroupNameGivesItsAddressPlainly_data();
    void dottedGroupNameGivesItsAddressPlainly();
    void packetBytes_data();
    void packetBytes();

    void packetSplitOverDatagramsIsDeliveredOnce_data();
    void packetSplitOverDatagramsIsDeliveredOnce();
    void packetsInOneDatagramComeInOrder();
    void sendersNeverMix();
    void emptyDataIsAMessage();
    void largestPacketIsAccepted();
    void impossibleLengthDiscardsThatSendersBuffer_data();
    void impossibleLengthDiscardsThatSendersBuffer();
    void handlerMayFeedOrDeleteTheSocket();
    void onlyUnfinishedBytesAreKept();

    void waitRules_data();
    void waitRules();
    void waitEndsWhenTheSocketCloses();
    void waitSurvivesTheSocketBeingDeleted();
    void unboundSocketWaitsForNothing();
};

void tst_easyudpsocket::groupAddress_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("address"); // empty: hashed to some other multicast address

    QTest::newRow("abc") << "abc"
                         << "232.121.218.196";
    QTest::newRow("ABC, names are lower-cased") << "ABC"
                                                << "232.121.218.196";
    QTest::newRow("classroom, negative hash") << "classroom"
                                              << "237.39.1.166";
    QTest::newRow("ClassRoom") << "ClassRoom"
                               << "237.39.1.166";
    QTest::newRow("multicast address kept") << "239.1.2.3"
                                            << "239.1.2.3";
    QTest::newRow("lowest multicast kept") << "224.0.0.0"
                                           << "224.0.0.0";
    QTest::newRow("240.1.2.3 is a name") << "240.1.2.3"
                                         << "";
    QTest::newRow("224.1.2 is a name") << "224.1.2"
                                       << "";
    QTest::newRow("224.1.2.3.4 is a name") << "224.1.2.3.4"
                                           << "";
    QTest::newRow("long name") << QString(500, u'z') << "";
    QTest::newRow("empty name") << ""
                                << "224.0.0.0";
}

void tst_easyudpsocket::groupAddress()
{
    QFETCH(QString, group);
    QFETCH(QString, address);
    const EasyUDPSocket socket;
    const QString hashed = socket.HashGroupNameToIP(group);
    if (!address.isEmpty()) {
        QCOMPARE(hashed, address);
        return;
    }
    QVERIFY(hashed != group);
    QVERIFY2(EasyUDPSocket::IsClassDAddress(hashed), qPrintable(hashed));
    QCOMPARE(socket.HashGroupNameToIP(group.toUpper()), hashed);
}

void tst_easyudpsocket::dottedMulticastTest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isAddress");

    QTest::newRow("224.0.0.1") << "224.0.0.1" << true;
    QTest::newRow("239.255.255.255") << "239.255.255.255" << true;
    QTest::newRow("223 first") << "223.1.2.3" << false;
    QTest::newRow("240 first") << "240.1.2.3" << false;
    QTest::newRow("256 later") << "230.1.256.3" << false;
    QTest::newRow("256 last") << "230.1.2.256" << false;
    QTest::newRow("two dots") << "224.1.2" << false;
    QTest::newRow("four dots") << "224.1.2.3.4" << false;
    QTest::newRow("empty last counts as 0") << "224.1.2." << true;
    QTest::newRow("empty middle counts as 0") << "224..2.3" << true;
    QTest::newRow("empty first counts as 0") << ".1.2.3" << false;
    QTest::newRow("leading zero") << "0239.1.2.3" << true;
    QTest::newRow("letters") << "224.a.2.3" << false;
    QTest::newRow("blank") << "224.1.2.3 " << false;
    QTest::newRow("minus") << "224.-1.2.3" << false;
    QTest::newRow("huge number") << "224.99999999999999999999.2.3" << false;
    QTest::newRow("huge last number") << "224.1.2.99999999999999999999" << false;
    QTest::newRow("other script digits") << QStringLiteral("٢٢٤.1.2.3") << false;
    QTest::newRow("empty") << "" << false;
}

void tst_easyudpsocket::dottedMulticastTest()
{
    QFETCH(QString, text);
    QFETCH(bool, isAddress);
    QCOMPARE(EasyUDPSocket::IsClassDAddress(text), isAddress);
}

void tst_easyudpsocket::dottedGroupNameGivesItsAddressPlainly_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("address");

    // Each number is decimal, whatever zeros lead it, and an empty number is 0: the address is
    // written plainly, so that no reader takes a leading zero for octal.
    QTest::newRow("plain") << "239.1.2.3"
                           << "239.1.2.3";
    QTest::newRow("010 is ten, not eight") << "239.010.2.3"
                                           << "239.10.2.3";
    QTest::newRow("empty last number") << "224.1.2."
                                       << "224.1.2.0";
    QTest::newRow("empty middle numbers") << "224..."
                                          << "224.0.0.0";
    QTest::newRow("zeros in three numbers") << "224.01.002.3"
                                            << "224.1.2.3";
    QTest::newRow("zero before the first") << "0239.1.2.3"
                                           << "239.1.2.3";
    QTest::newRow("zeros before the first") << "000224.0.0.1"
                                            << "224.0.0.1";
    QTest::newRow("zero before the second") << "230.08.2.3"
                                            << "230.8.2.3";
    QTest::newRow("zero before the third") << "230.1.09.3"
                                           << "230.1.9.3";
    QTest::newRow("zero before the last") << "230.1.2.0255"
                                          << "230.1.2.255";
    QTest::newRow("zeros before every number") << "0230.0001.00.00"
                                               << "230.1.0.0";
    QTest::newRow("a long run of zeros") << "224.1.2.00000000000000000000003"
                                         << "224.1.2.3";
}

// A dotted name the dotted test accepts is its own address, and the address the socket joins
// and sends to is that address, never another reading of the same text.
void tst_easyudpsocket::dottedGroupNameGivesItsAddressPlainly()
{
    QFETCH(QString, group);
    QFETCH(QString, address);
    QVERIFY(EasyUDPSocket::IsClassDAddress(group));
    const EasyUDPSocket socket;
    const QString got = socket.HashGroupNameToIP(group);
    QCOMPARE(got, address);
    const QHostAddress joined(got);
    QCOMPARE(joined.protocol(), QAbstractSocket::IPv4Protocol);
    QCOMPARE(joined, QHostAddress(address));
    QVERIFY(joined.isMulticast());
}

void tst_easyudpsocket::packetBytes_data()
{
    QTest::addColumn<qint32>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("abc, 510") << 510 << QByteArray("abc") << QByteArray::fromHex("0000000B000001FE616263");
    QTest::newRow("empty data") << 7 << QByteArray() << QByteArray::fromHex("0000000800000007");
    QTest::newRow("negative command") << -2 << QByteArray("x") << QByteArray::fromHex("00000009FFFFFFFE78");
    QTest::newRow("bytes kept as they are")
        << 3 << QByteArray("\xC3\xA9\0z", 4) << QByteArray::fromHex("0000000C00000003C3A9007A");
}

void tst_easyudpsocket::packetBytes()
{
    QFETCH(qint32, command);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EasyUDPSocket::CreatePacket(command, data).toHex(), bytes.toHex());
}

void tst_easyudpsocket::packetSplitOverDatagramsIsDeliveredOnce_data()
{
    QTest::addColumn<int>("split");
    for (int split : {1, 3, 4, 7, 8, 10})
        QTest::addRow("split after byte %d", split) << split;
}

void tst_easyudpsocket::packetSplitOverDatagramsIsDeliveredOnce()
{
    QFETCH(int, split);
    EasyUDPSocket socket;
    Received received(socket);
    const QByteArray whole = packet(510, "abc");
    socket.feedDatagram("10.0.0.5", whole.left(split));
    QCOMPARE(received.messages.size(), 0);
    socket.feedDatagram("10.0.0.5", whole.mid(split));
    QCOMPARE(received.messages, (QList<Message>{{"10.0.0.5", 510, "abc"}}));
    socket.feedDatagram("10.0.0.5", QByteArray());
    QCOMPARE(received.messages.size(), 1);
}

void tst_easyudpsocket::packetsInOneDatagramComeInOrder()
{
    EasyUDPSocket socket;
    Received received(socket);
    // Two whole packets and the start of a third, whose rest comes in the next datagram.
    const QByteArray third = packet(9, "third");
    socket.feedDatagram("10.0.0.5", packet(510, "first") + packet(7, "second") + third.left(6));
    QCOMPARE(received.messages, (QList<Message>{{"10.0.0.5", 510, "first"}, {"10.0.0.5", 7, "second"}}));
    socket.feedDatagram("10.0.0.5", third.mid(6));
    QCOMPARE(received.messages.size(), 3);
    QCOMPARE(received.messages.last(), (Message{"10.0.0.5", 9, "third"}));
}

void tst_easyudpsocket::sendersNeverMix()
{
    EasyUDPSocket socket;
    Received received(socket);
    const QByteArray fromA = packet(510, "from A");
    const QByteArray fromB = packet(511, "from B, longer");
    // Interleaved halves: mixed into one buffer they would frame as garbage.
    socket.feedDatagram("10.0.0.1", fromA.left(5));
    socket.feedDatagram("10.0.0.2", fromB.left(9));
    socket.feedDatagram("10.0.0.1", fromA.mid(5));
    QCOMPARE(received.messages, (QList<Message>{{"10.0.0.1", 510, "from A"}}));
    socket.feedDatagram("10.0.0.2", fromB.mid(9) + packet(512, "again B"));
    QCOMPARE(received.messages, (QList<Message>{{"10.0.0.1", 510, "from A"},
                                                {"10.0.0.2", 511, "from B, longer"},
                                                {"10.0.0.2", 512, "again B"}}));
}

void tst_easyudpsocket::emptyDataIsAMessage()
{
    EasyUDPSocket socket;
    Received received(socket);
    socket.feedDatagram("10.0.0.5", packet(7, {}));
    QCOMPARE(received.messages, (QList<Message>{{"10.0.0.5", 7, {}}}));
}

void tst_easyudpsocket::largestPacketIsAccepted()
{
    EasyUDPSocket socket;
    Received received(socket);
    const QByteArray data(EasyUDPSocket::maxBufferBytes - 8, 'x');
    const QByteArray whole = packet(510, data);
    for (qsizetype at = 0; at < whole.size(); at += 30000)
        socket.feedDatagram("10.0.0.5", whole.mid(at, 30000));
    QCOMPARE(received.messages.size(), 1);
    QCOMPARE(received.messages.first().data.size(), data.size());
}

void tst_easyudpsocket::impossibleLengthDiscardsThatSendersBuffer_data()
{
    QTest::addColumn<qint32>("length");
    QTest::newRow("L = 0") << 0;
    QTest::newRow("L = 4") << 4;
    QTest::newRow("L = 7") << 7;
    QTest::newRow("L = -1") << -1;
    QTest::newRow("L = 0x7fffffff") << 0x7fffffff;
    QTest::newRow("L = 300 KiB") << 300 * 1024;
    QTest::newRow("L = the largest packet + 1") << EasyUDPSocket::maxBufferBytes + 1;
}

void tst_easyudpsocket::impossibleLengthDiscardsThatSendersBuffer()
{
    QFETCH(qint32, length);
    EasyUDPSocket socket;
    Received received(socket);
    // Another sender's unfinished packet must survive the discard.
    const QByteArray fromOther = packet(7, "other");
    socket.feedDatagram("10.0.0.9", fromOther.left(10));

    // The hostile header arrives with filler; without a discard this would loop for ever (a length
    // that takes no bytes) or keep swallowing the sender's later packets into one huge one.
    socket.feedDatagram("10.0.0.5", header(length, 510) + QByteArray(60000, 'f'));
    QCOMPARE(received.messages.size(), 0);
    socket.feedDatagram("10.0.0.5", QByteArray(60000, 'g'));
    QCOMPARE(received.messages.size(), 0);

    // The buffer was dropped: the sender's next packet frames from its first byte.
    socket.feedDatagram("10.0.0.5", packet(510, "sound"));
    QCOMPARE(received.messages, (QList<Message>{{"10.0.0.5", 510, "sound"}}));
    socket.feedDatagram("10.0.0.9", fromOther.mid(10));
    QCOMPARE(received.messages.last(), (Message{"10.0.0.9", 7, "other"}));
}

void tst_easyudpsocket::handlerMayFeedOrDeleteTheSocket()
{
    // A handler feeding more bytes: every message still comes once, in order per sender.
    {
        EasyUDPSocket socket;
        QList<QByteArray> seen;
        connect(&socket, &EasyUDPSocket::ReceivedMessage, this,
                [&](const QString &, qint32, const QByteArray &data) {
                    seen.append(data);
                    if (data == "one")
                        socket.feedDatagram("10.0.0.5", packet(1, "three"));
                });
        socket.feedDatagram("10.0.0.5", packet(1, "one") + packet(1, "two"));
        QCOMPARE(seen, (QList<QByteArray>{"one", "two", "three"}));
    }
    // A handler deleting the socket: the rest of the datagram is simply not delivered.
    {
        QPointer<EasyUDPSocket> socket = new EasyUDPSocket;
        int seen = 0;
        connect(socket, &EasyUDPSocket::ReceivedMessage, this, [&] {
            ++seen;
            delete socket.data();
        });
        socket->feedDatagram("10.0.0.5", packet(1, "one") + packet(1, "two"));
        QVERIFY(socket.isNull());
        QCOMPARE(seen, 1);
    }
}

void tst_easyudpsocket::onlyUnfinishedBytesAreKept()
{
    // Anyone on the network can send from many addresses. A sender whose packets are all whole
    // must leave nothing behind (the socket used to keep every address it ever heard from and
    // look at all of them again for every datagram, so many senders slowed it without end).
    EasyUDPSocket socket;
    Received received(socket);
    const auto sender = [](int i) { return QStringLiteral("10.1.%1.%2").arg(i / 256).arg(i % 256); };
    constexpr int crowd = 3000;
    for (int i = 0; i < crowd; ++i)
        socket.feedDatagram(sender(i), packet(510, QByteArray::number(i)));
    QCOMPARE(received.messages.size(), crowd);
    QCOMPARE(received.messages.last(), (Message{sender(crowd - 1), 510, QByteArray::number(crowd - 1)}));
    QCOMPARE(socket.bufferedSenders(), 0);

    // Unfinished packets are kept per sender, exactly as far as they came; a header no packet
    // can have (sender 1) drops that sender's bytes and nobody else's.
    for (int i = 0; i < crowd; ++i) {
        const QByteArray start =
            i == 1 ? header(3, 7) + "junk" : packet(7, "rest of " + QByteArray::number(i)).left(5 + i % 7);
        socket.feedDatagram(sender(i), start);
    }
    QCOMPARE(socket.bufferedSenders(), crowd - 1);
    QCOMPARE(socket.bufferedBytes(sender(0)), 5);
    QCOMPARE(socket.bufferedBytes(sender(1)), 0);
    QCOMPARE(socket.bufferedBytes(sender(13)), 11);
    QCOMPARE(socket.bufferedBytes("10.9.9.9"), 0);
    QCOMPARE(received.messages.size(), crowd);

    received.messages.clear();
    for (int i = 0; i < crowd; ++i) {
        if (i != 1)
            socket.feedDatagram(sender(i), packet(7, "rest of " + QByteArray::number(i)).mid(5 + i % 7));
    }
    QCOMPARE(received.messages.size(), crowd - 1);
    QCOMPARE(received.messages[2], (Message{sender(3), 7, "rest of 3"}));
    QCOMPARE(socket.bufferedSenders(), 0);
}

void tst_easyudpsocket::waitRules_data()
{
    QTest::addColumn<bool>("oneDatagram");
    QTest::newRow("separate datagrams") << false;
    QTest::newRow("all in one datagram") << true;
}

void tst_easyudpsocket::waitRules()
{
    QFETCH(bool, oneDatagram);
    BoundForTest socket;
    Received received(socket);

    const QByteArray other = packet(3, "not this one");
    const QByteArray emptyAnswer = packet(7, {});
    const QByteArray answer = packet(7, "the answer");
    if (oneDatagram) {
        QTimer::singleShot(0, &socket,
                           [&] { socket.feedDatagram("10.0.0.2", other + emptyAnswer + answer); });
    } else {
        QTimer::singleShot(0, &socket, [&] {
            socket.feedDatagram("10.0.0.3", other);
            socket.feedDatagram("10.0.0.2", emptyAnswer);
        });
        // Later, so that an empty answer that wrongly ended the wait would be seen to.
        QTimer::singleShot(50, &socket, [&] { socket.feedDatagram("10.0.0.2", answer); });
    }
    // Ends a wait that would otherwise never end, so a fault fails instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &socket, &EasyUDPSocket::close);
    guard.start(10000);

    QString from = "unchanged";
    const QByteArray data = socket.WaitForMessage(7, from);
    guard.stop();
    QCOMPARE(data, QByteArray("the answer"));
    QCOMPARE(from, QString("10.0.0.2"));
    QCOMPARE(received.messages.size(), 0); // nothing raised during the wait, nothing held back

    // The wait is over: messages are raised again.
    socket.feedDatagram("10.0.0.3", packet(3, "after"));
    QCOMPARE(received.messages, (QList<Message>{{"10.0.0.3", 3, "after"}}));
}

void tst_easyudpsocket::waitEndsWhenTheSocketCloses()
{
    BoundForTest socket;
    QTimer::singleShot(0, &socket, [&] {
        socket.feedDatagram("10.0.0.2", packet(7, {}));
        socket.close();
    });
    QString from = "unchanged";
    QCOMPARE(socket.WaitForMessage(7, from), QByteArray());
    QCOMPARE(from, QString("unchanged"));
}

void tst_easyudpsocket::waitSurvivesTheSocketBeingDeleted()
{
    QPointer<EasyUDPSocket> socket = new BoundForTest;
    QTimer::singleShot(0, this, [&] { delete socket.data(); });
    QString from;
    QCOMPARE(socket->WaitForMessage(7, from), QByteArray());
    QVERIFY(socket.isNull());
}

void tst_easyudpsocket::unboundSocketWaitsForNothing()
{
    EasyUDPSocket socket;
    QString from = "unchanged";
    QCOMPARE(socket.WaitForMessage(7, from), QByteArray());
    QCOMPARE(from, QString("unchanged"));
}

QTEST_GUILESS_MAIN(tst_easyudpsocket)
#include "tst_easyudpsocket.moc"
