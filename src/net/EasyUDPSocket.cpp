#include "net/EasyUDPSocket.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QPointer>
#include <QUdpSocket>
#include <QVariant>

#include <optional>

namespace
{

// The largest packet arrives as five datagrams one after the other; the usual receive buffer of
// a socket (about 208 KiB on Linux) would drop the last of them before the event loop reads the
// first.
constexpr int receiveBufferBytes = 1024 * 1024;

// The multicast hash spreads names over 2^24 bins.
constexpr qint32 hashBins = 16777216;

// The dotted test: digits and dots only, three dots; each number read in decimal whatever zeros
// lead it, an empty number read as 0; the first 224 to 239, the others 0 to 255. The address
// when the text passes.
std::optional<quint32> dottedClassD(const QString &text)
{
    quint32 address = 0;
    int dots = 0;
    int number = 0; // capped so that a long run of digits cannot overflow
    const auto fits = [&dots, &number] { return dots == 0 ? number >= 224 && number <= 239 : number <= 255; };
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            number = qMin(number * 10 + (c.unicode() - u'0'), 1000);
        } else if (c == u'.' && dots < 3 && fits()) {
            address = address << 8 | quint32(number);
            ++dots;
            number = 0;
        } else {
            return std::nullopt;
        }
    }
    if (dots != 3 || !fits())
        return std::nullopt;
    return address << 8 | quint32(number);
}

QString dottedSender(const QHostAddress &address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}
} // namespace

Seam<void()> EasyUDPSocket::made{[] {}};

EasyUDPSocket::EasyUDPSocket(QObject *parent)
    : QObject(parent), mSocket(new QUdpSocket(this)), mHashBins(hashBins)
{
    made();
    connect(mSocket, &QUdpSocket::readyRead, this, &EasyUDPSocket::readPendingDatagrams);
    connect(mSocket, &QUdpSocket::errorOccurred, this, &EasyUDPSocket::onSocketError);
}

EasyUDPSocket::~EasyUDPSocket()
{
    endWait();
}

bool EasyUDPSocket::isBound() const
{
    return mSocket->state() == QAbstractSocket::BoundState;
}

quint16 EasyUDPSocket::boundPort() const
{
    return isBound() ? mSocket->localPort() : 0;
}

void EasyUDPSocket::Bind(qint32 port)
{
    if (port < 0 || port > 65535) {
        emit Error(QAbstractSocket::UnsupportedSocketOperationError);
        return;
    }
    if (mSocket->state() != QAbstractSocket::UnconnectedState)
        mSocket->close();
    mErrorRaised = false;
    // Shared, so that a score collector on this computer can listen on the same port.
    const bool bound = mSocket->bind(QHostAddress::AnyIPv4, quint16(port),
                                     QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    raiseUnlessRaised(!bound);
    mSocket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, receiveBufferBytes);
    mSocket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    mSocket->setSocketOption(QAbstractSocket::MulticastTtlOption, 255);
}

void EasyUDPSocket::Register(const QString &group)
{
    if (!isBound())
        return;
    mErrorRaised = false;
    const QHostAddress address(HashGroupNameToIP(group));
    const bool joined = mSocket->joinMulticastGroup(address);
    if (joined)
        mJoined.insert(address);
    raiseUnlessRaised(!joined);
}

void EasyUDPSocket::Unregister(const QString &group)
{
    if (!isBound())
        return;
    mErrorRaised = false;
    const QHostAddress address(HashGroupNameToIP(group));
    mJoined.remove(address);
    raiseUnlessRaised(!mSocket->leaveMulticastGroup(address));
}

void EasyUDPSocket::setGroupFilter(bool on)
{
    mGroupFilter = on;
}

void EasyUDPSocket::SendMessageToGroup(const QString &group, qint32 command, const QString &data)
{
    SendMessageToGroup(group, command, data.toUtf8());
}

void EasyUDPSocket::SendMessageToGroup(const QString &group, qint32 command, const QByteArray &data)
{
    if (!isBound())
        return;
    sendPacket(HashGroupNameToIP(group), command, data);
}

void EasyUDPSocket::SendMessageToIndividual(const QString &address, qint32 command, const QString &data)
{
    sendPacket(address, command, data.toUtf8());
}

void EasyUDPSocket::sendPacket(const QString &address, qint32 command, const QByteArray &data)
{
    // An unbound platform socket would bind itself on the first write; we never let it.
    if (!isBound())
        return;
    mErrorRaised = false;
    const QHostAddress destination(address); // dotted addresses only; host names are not looked up
    if (destination.isNull()) {
        mErrorRaised = true;
        emit Error(QAbstractSocket::HostNotFoundError);
        return;
    }
    // A receiver takes the datagrams of one sender as one stream of bytes, so a packet too large
    // for one datagram goes as consecutive ones, none sent after a failed one.
    for (const QByteArray &datagram : Framing::datagrams(CreatePacket(command, data))) {
        const qint64 sent = mSocket->writeDatagram(datagram, destination, mSocket->localPort());
        if (sent != datagram.size()) {
            raiseUnlessRaised(true);
            return;
        }
    }
}

void EasyUDPSocket::close()
{
    endWait();
    mSocket->close(); // leaves every group
    mJoined.clear();
}

void EasyUDPSocket::raiseUnlessRaised(bool failed)
{
    if (failed && !mErrorRaised) {
        mErrorRaised = true;
        emit Error(int(mSocket->error()));
    }
}

void EasyUDPSocket::onSocketError()
{
    mErrorRaised = true;
    endWait();
    emit Error(int(mSocket->error()));
}

void EasyUDPSocket::endWait()
{
    if (!mWaitLoop)
        return;
    mWaitFailed = true;
    mWaitLoop->quit();
}

QString EasyUDPSocket::HashGroupNameToIP(const QString &group) const
{
    // A dotted name is its own address, written plainly: "239.010.2.3" is 239.10.2.3, and no
    // reader of the text may take 010 for octal.
    if (const std::optional<quint32> address = dottedClassD(group))
        return QHostAddress(*address).toString();
    // h = h * 31 + code, wrapping at 32 bits; unsigned arithmetic wraps without overflow.
    quint32 u = 0;
    for (const char32_t code : group.toLower().toUcs4())
        u = (u << 5) - u + code;
    qint32 h = qint32(u);
    if (mHashBins != 0)
        h %= mHashBins; // truncating: a negative hash stays negative
    u = quint32(h);
    const quint32 b3 = (u & 0xFF000000u) >> 24;
    const quint32 b2 = (u & 0x00FF0000u) >> 16;
    const quint32 b1 = (u & 0x0000FF00u) >> 8;
    const quint32 b0 = u & 0x000000FFu;
    const quint32 first = 224 + (b3 + b1) % 16;
    const quint32 second = (b2 + b1) % 256;
    const quint32 third = (b0 + ((u & 0x00FFFF00u) >> 8)) % 256;
    const quint32 fourth = ((u & 0x00FF00FFu) + (u & 0x0000FFFFu)) % 256;
    return QStringLiteral("%1.%2.%3.%4").arg(first).arg(second).arg(third).arg(fourth);
}

bool EasyUDPSocket::IsClassDAddress(const QString &text)
{
    return dottedClassD(text).has_value();
}

QByteArray EasyUDPSocket::CreatePacket(qint32 command, const QByteArray &data)
{
    return Framing::packet(command, data);
}

void EasyUDPSocket::readPendingDatagrams()
{
    while (mSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = mSocket->receiveDatagram();
        if (!datagram.isValid())
            break;
        if (mGroupFilter && !mJoined.contains(datagram.destinationAddress()))
            continue;
        mIncoming.append({dottedSender(datagram.senderAddress()), datagram.data()});
    }
    // The platform socket does not signal again while its signal is being handled, so the
    // messages are handed on from a queued call: a handler may then wait for another message.
    if (!mIncoming.isEmpty() && !mDrainQueued) {
        mDrainQueued = true;
        QMetaObject::invokeMethod(this, &EasyUDPSocket::drainIncoming, Qt::QueuedConnection);
    }
}

void EasyUDPSocket::drainIncoming()
{
    mDrainQueued = false;
    const QPointer<EasyUDPSocket> self(this);
    while (!mIncoming.isEmpty()) {
        const auto [sender, bytes] = mIncoming.takeFirst();
        feedDatagram(sender, bytes);
        if (!self)
            return;
    }
}

void EasyUDPSocket::feedDatagram(const QString &sender, const QByteArray &bytes)
{
    feedDatagram(sender, bytes, Framing::monotonicMs());
}

void EasyUDPSocket::feedDatagram(const QString &sender, const QByteArray &bytes, qint64 nowMs)
{
    mBuffers.add(sender, bytes, nowMs);
    ProcessData();
}

void EasyUDPSocket::setReceiveLimits(const Framing::Limits &limits)
{
    mBuffers = Framing::Reassembler(limits);
}

qsizetype EasyUDPSocket::heldBytes() const
{
    return mBuffers.heldBytes();
}

qsizetype EasyUDPSocket::bufferedBytes(const QString &sender) const
{
    return mBuffers.bufferedBytes(sender);
}

qsizetype EasyUDPSocket::bufferedSenders() const
{
    return mBuffers.bufferedSenders();
}

void EasyUDPSocket::ProcessData()
{
    // A message handler may feed more bytes, or delete this socket.
    const QPointer<EasyUDPSocket> self(this);
    while (std::optional<Framing::Message> message = mBuffers.take()) {
        deliver(*message);
        if (!self)
            return;
    }
}

void EasyUDPSocket::deliver(const Framing::Message &message)
{
    if (mWaitLoop) {
        // Any other command is dropped.
        WaitingForThisMessage(message.command, message.data, message.sender);
        return;
    }
    emit ReceivedMessage(message.sender, message.command, message.data);
}

bool EasyUDPSocket::WaitingForThisMessage(qint32 command, const QByteArray &data, const QString &sender)
{
    if (!mWaitLoop || command != mWaitForThisCommand)
        return false;
    // Empty data is used up but does not end the wait; the first message with data ends it.
    if (!data.isEmpty() && mCommandResponse.isEmpty()) {
        mCommandResponse = data;
        mMessageFrom = sender;
        mWaitLoop->quit();
    }
    return true;
}

QByteArray EasyUDPSocket::WaitForMessage(qint32 command, QString &fromAddress)
{
    if (!isBound() || mWaitLoop) // one wait at a time
        return {};
    mWaitForThisCommand = command;
    mCommandResponse.clear();
    mMessageFrom.clear();
    mWaitFailed = false;

    const QPointer<EasyUDPSocket> self(this);
    QEventLoop loop;
    mWaitLoop = &loop;
    loop.exec();
    if (!self)
        return {};
    mWaitLoop = nullptr;
    mWaitForThisCommand = -1;

    QByteArray response;
    response.swap(mCommandResponse);
    if (mWaitFailed && response.isEmpty())
        return {};
    fromAddress = mMessageFrom;
    return response;
}
