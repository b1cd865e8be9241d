#pragma once

#include "core/platform/Seam.h"
#include "core/report/Framing.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>

class QEventLoop;
class QUdpSocket;

// A datagram socket for short numbered messages between programs on one local network, with no
// server. Programs that want to hear each other agree on a group name; the name is hashed to an
// IPv4 multicast address, and every message travels as one packet: an 8-byte big-endian header
// (total length, command number) and the message bytes, in one datagram, or in consecutive
// datagrams when it is larger than one may be (Framing::datagrams).
//
// The platform socket is held privately: its raw datagram read and write are no part of this
// class, so nothing outside can bypass the framing.
class EasyUDPSocket : public QObject
{
    Q_OBJECT
public:
    // The largest packet taken; a sender's unfinished bytes stay below it, and a packet that
    // declares more is refused.
    static constexpr qint32 maxBufferBytes = Framing::maxPacketBytes;
    static constexpr qint32 headerBytes = Framing::headerBytes;

    explicit EasyUDPSocket(QObject *parent = nullptr);
    ~EasyUDPSocket() override;

    // Binds to the port on every local IPv4 interface, sharing it with other programs on this
    // computer; turns on local delivery of our own group messages and sets the hop limit.
    void Bind(qint32 port);
    // Joins or leaves the group's multicast address. Nothing happens while unbound.
    void Register(const QString &group);
    void Unregister(const QString &group);
    // Sends one packet to the group's address (or the given dotted address) at our own port, as
    // one datagram or, when larger, as consecutive datagrams. Text goes as UTF-8; data that is not
    // text (a sealed round detail) as it is. Nothing is sent while unbound.
    void SendMessageToGroup(const QString &group, qint32 command, const QString &data);
    void SendMessageToGroup(const QString &group, qint32 command, const QByteArray &data);
    // A string literal is text.
    void SendMessageToGroup(const QString &group, qint32 command, const char *data)
    {
        SendMessageToGroup(group, command, QString::fromUtf8(data));
    }
    void SendMessageToIndividual(const QString &address, qint32 command, const QString &data);
    // Waits, handling other events meanwhile, for a message with this command and non-empty data;
    // returns its data and writes its sender into fromAddress. Empty data when unbound, on a
    // socket error, or when the socket is closed during the wait.
    QByteArray WaitForMessage(qint32 command, QString &fromAddress);

    virtual bool isBound() const;
    quint16 boundPort() const;
    // Leaves every group and releases the port.
    void close();

    // The multicast address (dotted text, plain decimal numbers) of a group name. A name that
    // passes the dotted test is that address itself: "239.010.2.3" gives "239.10.2.3" and
    // "224.1.2." gives "224.1.2.0". Every join, leave and send of a group goes through here.
    QString HashGroupNameToIP(const QString &group) const;
    // True for a dotted IPv4 address whose first number is 224 to 239: digits and three dots,
    // each number read in decimal (leading zeros allowed), an empty number read as 0.
    static bool IsClassDAddress(const QString &text);
    // One packet: total length and command as big-endian 32-bit integers, then the data.
    static QByteArray CreatePacket(qint32 command, const QByteArray &data);

    // Takes only datagrams sent to a group this socket joined (their destination address), so
    // that two collectors on one computer, each in its own group, do not hear each other's
    // groups, nor datagrams sent to this computer alone. Off unless set.
    void setGroupFilter(bool on);

    // The receiving side, fed with the bytes of one datagram and the sender's dotted address, at
    // a time on Framing::monotonicMs()'s clock (now when not given). Arriving datagrams come
    // through here; tests feed it directly.
    void feedDatagram(const QString &sender, const QByteArray &bytes);
    void feedDatagram(const QString &sender, const QByteArray &bytes, qint64 nowMs);
    // How much the receiving side holds back (Framing::Limits); set before the first datagram.
    void setReceiveLimits(const Framing::Limits &limits);
    // The bytes of an unfinished packet held for a sender (0 when none), and how many senders
    // hold any: a sender with nothing unfinished costs no memory.
    qsizetype bufferedBytes(const QString &sender) const;
    qsizetype bufferedSenders() const;
    // All senders' unfinished bytes as they count against Framing::Limits::maxHeldBytes.
    qsizetype heldBytes() const;

    // Told of every socket made in this process (really: nobody; lets a test see that none was).
    static Seam<void()> made;

signals:
    // The platform socket's error (a QAbstractSocket::SocketError value).
    void Error(int code);
    // A whole message arrived while no wait was active.
    void ReceivedMessage(QString fromAddress, qint32 command, QByteArray data);

private:
    void readPendingDatagrams();
    void drainIncoming();
    void ProcessData();
    bool WaitingForThisMessage(qint32 command, const QByteArray &data, const QString &sender);
    void deliver(const Framing::Message &message);
    void sendPacket(const QString &address, qint32 command, const QByteArray &data);
    void raiseUnlessRaised(bool failed);
    void onSocketError();
    void endWait();

    QUdpSocket *mSocket = nullptr;
    // Datagrams read from the platform socket, handed to the receiving side from a queued call
    // so that a message handler may itself wait for a message.
    QList<QPair<QString, QByteArray>> mIncoming;
    bool mDrainQueued = false;
    // Each sender's bytes, framed into messages.
    Framing::Reassembler mBuffers;
    // The group addresses joined, and whether only datagrams sent to them are taken.
    QSet<QHostAddress> mJoined;
    bool mGroupFilter = false;
    QByteArray mCommandResponse;
    qint32 mHashBins = 0;
    QString mMessageFrom;
    qint32 mWaitForThisCommand = -1;
    QEventLoop *mWaitLoop = nullptr;
    bool mWaitFailed = false;
    bool mErrorRaised = false;
};
