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
};

QTEST_GUILESS_MAIN(tst_framing)
#include "tst_framing.moc"
