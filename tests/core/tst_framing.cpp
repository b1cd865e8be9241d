// The framing of group messages as a unit: datagrams of many senders in, whole messages out.
#include "core/report/Framing.h"

#include <QtTest>

using Framing::packet;

namespace
{
// A header that declares any length at all.
QByteArray header(qint32 length, qint32 command)
{
    QByteArray h = packet(command, {});
    qToBigEndian<qint32>(length, h.data());
    return h;
}

// Everything the reassembler gives now, as "sender command data".
QStringList takeAll(Framing::Reassembler &r)
{
    QStringList out;
    while (std::optional<Framing::Message> m = r.take())
        out << QStringLiteral("%1 %2 %3").arg(m->sender).arg(m->command).arg(QString::fromLatin1(m->data));
    return out;
}
} // namespace

class tst_framing : public QObject
{
    Q_OBJECT

private slots:
    void aPacketIsItsLengthItsCommandAndItsData()
    {
        QCOMPARE(packet(510, "abc").toHex(' '), QByteArray("00 00 00 0b 00 00 01 fe 61 62 63"));
        QCOMPARE(packet(-1, {}).toHex(' '), QByteArray("00 00 00 08 ff ff ff ff"));
    }

    // However a stream of packets is cut into datagrams, the same messages come out.
    void anyCutGivesTheSameMessages()
    {
        const QByteArray stream = packet(1, "one") + packet(2, {}) + packet(3, QByteArray(300, 'x'));
        for (qsizetype cut = 1; cut <= 40; ++cut) {
            Framing::Reassembler r;
            QStringList got;
            for (qsizetype at = 0; at < stream.size(); at += cut) {
                r.add("10.0.0.1", stream.mid(at, cut));
                got += takeAll(r);
            }
            QCOMPARE(got, QStringList({"10.0.0.1 1 one", "10.0.0.1 2 ", "10.0.0.1 3 " + QString(300, 'x')}));
            QCOMPARE(r.bufferedSenders(), 0);
        }
    }

    // Senders take turns, one message each per round, each in its own order.
    void sendersTakeTurns()
    {
        Framing::Reassembler r;
        r.add("10.0.0.2", packet(1, "b1") + packet(1, "b2") + packet(1, "b3"));
        r.add("10.0.0.1", packet(1, "a1") + packet(1, "a2"));
        r.add("10.0.0.3", packet(1, "c1").left(5));
        QCOMPARE(takeAll(r), QStringList({"10.0.0.1 1 a1", "10.0.0.2 1 b1", "10.0.0.1 1 a2", "10.0.0.2 1 b2",
                                          "10.0.0.2 1 b3"}));
        QCOMPARE(r.bufferedSenders(), 1);
        QCOMPARE(r.bufferedBytes("10.0.0.3"), 5);
    }

    // Bytes added while messages are taken are taken in the same run.
    void bytesAddedWhileTakingAreTaken()
    {
        Framing::Reassembler r;
        r.add("10.0.0.1", packet(1, "first"));
        std::optional<Framing::Message> m = r.take();
        QVERIFY(m);
        r.add("10.0.0.1", packet(1, "second"));
        r.add("10.0.0.4", packet(4, "other"));
        QCOMPARE(takeAll(r), QStringList({"10.0.0.1 1 second", "10.0.0.4 4 other"}));
    }

    // A length no packet can have throws away what that sender holds, and only that sender's.
    void impossibleLengthsAreRefused_data()
    {
        QTest::addColumn<qint32>("length");
        QTest::newRow("shorter than the header") << 7;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -8;
        QTest::newRow("larger than a packet may be") << Framing::maxPacketBytes + 1;
    }
    void impossibleLengthsAreRefused()
    {
        QFETCH(qint32, length);
        Framing::Reassembler r;
        r.add("10.0.0.9", packet(5, "other").left(9));
        r.add("10.0.0.1", packet(1, "before") + header(length, 510) + "rest");
        QCOMPARE(takeAll(r), QStringList{"10.0.0.1 1 before"});
        QCOMPARE(r.bufferedBytes("10.0.0.1"), 0);
        r.add("10.0.0.1", packet(2, "after"));
        r.add("10.0.0.9", packet(5, "other").mid(9));
        QCOMPARE(takeAll(r), QStringList({"10.0.0.1 2 after", "10.0.0.9 5 other"}));
    }

    void theLargestPacketStillComesThrough()
    {
        Framing::Reassembler r;
        const QByteArray whole = packet(9, QByteArray(Framing::maxPacketBytes - Framing::headerBytes, 'z'));
        for (qsizetype at = 0; at < whole.size(); at += 30000)
            r.add("10.0.0.1", whole.mid(at, 30000));
        const QStringList got = takeAll(r);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().size(), QStringLiteral("10.0.0.1 9 ").size() + Framing::maxPacketBytes - 8);
    }

    // A packet too large for one datagram goes as consecutive datagrams of the largest UDP
    // payload, and comes out whole, once.
    void datagramsCarryAPacket_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<int>("count");
        const qsizetype most = Framing::maxDatagramBytes;
        QTest::newRow("header alone") << qsizetype(8) << 1;
        QTest::newRow("one full datagram") << most << 1;
        QTest::newRow("one byte more") << most + 1 << 2;
        QTest::newRow("three full datagrams") << 3 * most << 3;
        QTest::newRow("and one byte") << 3 * most + 1 << 4;
        QTest::newRow("the largest packet") << qsizetype(Framing::maxPacketBytes) << 5;
    }
    void datagramsCarryAPacket()
    {
        QFETCH(qsizetype, size);
        QFETCH(int, count);
        QByteArray data(size - Framing::headerBytes, Qt::Uninitialized);
        for (qsizetype i = 0; i < data.size(); ++i)
            data[i] = char(i * 7 % 251);
        const QByteArray whole = packet(511, data);
        const QList<QByteArray> pieces = Framing::datagrams(whole);
        QCOMPARE(pieces.size(), count);
        QByteArray joined;
        for (const QByteArray &piece : pieces) {
            QVERIFY(piece.size() <= Framing::maxDatagramBytes);
            joined += piece;
        }
        QCOMPARE(joined, whole);

        Framing::Reassembler r;
        for (const QByteArray &piece : pieces) {
            QVERIFY(!r.take());
            r.add("10.0.0.1", piece, 5000);
        }
        const std::optional<Framing::Message> m = r.take();
        QVERIFY(m);
        QCOMPARE(m->command, 511);
        QCOMPARE(m->data, data);
        QVERIFY(!r.take());
        QCOMPARE(r.bufferedSenders(), 0);
    }

    // One forged datagram from a pupil's address (a start of a packet that nothing will finish)
    // used to swallow that pupil's every later report. A datagram that is exactly one packet is
    // taken on its own.
    void aForgedStartHidesNoWholeDatagram_data()
    {
        QTest::addColumn<QByteArray>("forged");
        QTest::newRow("4 bytes declaring 65,536") << QByteArray::fromHex("00010000");
        QTest::newRow("a header declaring the largest packet, and some bytes")
            << header(Framing::maxPacketBytes, 510) + QByteArray(1000, 'f');
        QTest::newRow("3 bytes, less than a length") << QByteArray::fromHex("000000");
        QTest::newRow("a header and 60,000 bytes")
            << header(Framing::maxPacketBytes, 511) + QByteArray(60000, 'f');
    }
    void aForgedStartHidesNoWholeDatagram()
    {
        QFETCH(QByteArray, forged);
        Framing::Reassembler r;
        r.add("10.0.0.7", packet(510, "before"), 1000);
        r.add("10.0.0.7", forged, 1000);
        QStringList expected{"10.0.0.7 510 before"};
        for (int i = 0; i < 490; ++i) {
            r.add("10.0.0.7", packet(510, "report " + QByteArray::number(i)), 1000 + i);
            expected << QStringLiteral("10.0.0.7 510 report %1").arg(i);
        }
        QCOMPARE(takeAll(r), expected);
        QCOMPARE(r.bufferedSenders(), 0);
    }

    // A packet of several datagrams comes whole when its datagrams come within a second; an
    // unfinished packet older than that is dropped before anything else of its sender is added,
    // so that a forged start holds up a later packet of several datagrams for a second at most.
    void anUnfinishedPacketLastsASecond()
    {
        const QByteArray data(150000, 'd');
        const QList<QByteArray> pieces = Framing::datagrams(packet(511, data));
        QCOMPARE(pieces.size(), 3);
        {
            Framing::Reassembler r;
            r.add("10.0.0.1", pieces[0], 0);
            r.add("10.0.0.1", pieces[1], 600);
            r.add("10.0.0.1", pieces[2], 1000); // its first bytes came exactly a second ago
            QCOMPARE(takeAll(r).size(), 1);
        }
        {
            Framing::Reassembler r;
            r.add("10.0.0.1", pieces[0], 0);
            r.add("10.0.0.1", pieces[1], 600);
            r.add("10.0.0.1", pieces[2], 1001);
            QCOMPARE(takeAll(r), QStringList());
            // The late piece was framed from its own first byte, and dropped as no packet; the
            // next packet of the sender comes through.
            QCOMPARE(r.bufferedSenders(), 0);
            r.add("10.0.0.1", packet(510, "next"), 1002);
            QCOMPARE(takeAll(r), QStringList{"10.0.0.1 510 next"});
        }
        {
            // A forged start a second and a millisecond before a packet of three datagrams.
            Framing::Reassembler r;
            r.add("10.0.0.1", QByteArray::fromHex("00010000"), 0);
            for (const QByteArray &piece : pieces)
                r.add("10.0.0.1", piece, 1001);
            const std::optional<Framing::Message> m = r.take();
            QVERIFY(m);
            QCOMPARE(m->command, 511);
            QCOMPARE(m->data, data);
        }
    }

    // The unfinished bytes after a whole packet started with the datagram that brought them.
    void whatFollowsAPacketStartsItsOwnSecond()
    {
        const QByteArray first = packet(1, QByteArray(100, 'a'));
        const QByteArray second = packet(2, QByteArray(100, 'b'));
        Framing::Reassembler r;
        r.add("10.0.0.1", first.left(50), 0);
        r.add("10.0.0.1", first.mid(50) + second.left(50), 900);
        r.add("10.0.0.1", second.mid(50), 1800);
        QCOMPARE(takeAll(r),
                 QStringList({"10.0.0.1 1 " + QString(100, u'a'), "10.0.0.1 2 " + QString(100, u'b')}));
    }

    // Anyone can send from any number of addresses: all senders' unfinished bytes together stay
    // within the bound, each sender costing its bytes and a fixed amount more, and the oldest
    // unfinished packets go first.
    void manySendersStayWithinTheBound_data()
    {
        QTest::addColumn<qsizetype>("bytesEach");
        QTest::addColumn<int>("senders");
        QTest::newRow("100,000 senders, one byte each") << qsizetype(1) << 100000;
        QTest::newRow("200 senders, a full datagram each") << Framing::maxDatagramBytes << 200;
    }
    void manySendersStayWithinTheBound()
    {
        QFETCH(qsizetype, bytesEach);
        QFETCH(int, senders);
        const auto sender = [](int i) {
            return QStringLiteral("10.%1.%2.%3").arg(i >> 16).arg(i >> 8 & 255).arg(i & 255);
        };
        const QByteArray start =
            (header(Framing::maxPacketBytes, 511) + QByteArray(bytesEach, 'f')).left(bytesEach);
        Framing::Reassembler r;
        for (int i = 0; i < senders; ++i) {
            r.add(sender(i), start, 100 + i / 1000);
            QVERIFY(r.heldBytes() <= r.limits().maxHeldBytes);
        }
        const qsizetype kept = r.limits().maxHeldBytes / (bytesEach + Framing::heldEntryCost);
        QCOMPARE(r.bufferedSenders(), kept);
        QCOMPARE(r.heldBytes(), kept * (bytesEach + Framing::heldEntryCost));
        QCOMPARE(r.bufferedBytes(sender(0)), 0);                      // the oldest went
        QCOMPARE(r.bufferedBytes(sender(senders - kept)), bytesEach); // the newest stayed
        QCOMPARE(r.bufferedBytes(sender(senders - kept - 1)), 0);

        // A new sender's packet of two datagrams, and a report of one, still come through.
        const QList<QByteArray> pieces = Framing::datagrams(packet(511, QByteArray(100000, 'g')));
        r.add("192.168.1.23", pieces[0], 200);
        r.add("192.168.1.24", packet(510, "report"), 200);
        r.add("192.168.1.23", pieces[1], 200);
        const QStringList got = takeAll(r);
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[1], QStringLiteral("192.168.1.24 510 report"));
        QVERIFY(got[0].startsWith("192.168.1.23 511 ggg"));
        QVERIFY(r.heldBytes() <= r.limits().maxHeldBytes);
    }

    // Oldest means first begun: a sender that keeps adding to an old unfinished packet is still
    // the oldest.
    void theOldestIsTheFirstBegun()
    {
        Framing::Limits limits;
        limits.maxHeldBytes = 3 * (10 + Framing::heldEntryCost);
        Framing::Reassembler r(limits);
        const QByteArray start = header(1000, 7) + "ab"; // 10 bytes
        r.add("10.0.0.1", start.left(5), 0);
        r.add("10.0.0.2", start, 1);
        r.add("10.0.0.3", start, 2);
        r.add("10.0.0.1", start.mid(5), 3); // now 10 bytes, begun first
        QCOMPARE(r.bufferedSenders(), 3);
        r.add("10.0.0.4", start, 4);
        QCOMPARE(r.bufferedSenders(), 3);
        QCOMPARE(r.bufferedBytes("10.0.0.1"), 0);
        QCOMPARE(r.bufferedBytes("10.0.0.2"), 10);
        QCOMPARE(r.bufferedBytes("10.0.0.4"), 10);
        QCOMPARE(r.heldBytes(), limits.maxHeldBytes);
    }
};

QTEST_GUILESS_MAIN(tst_framing)
#include "tst_framing.moc"
