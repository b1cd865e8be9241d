/*
 * Wraps an EasyUDPSocket joined to one group: each whole message goes to the Intake, and the
 * intake is ticked right after it. A one-second timer keeps ticking the intake only while the
 * intake says it has work left. start binds the port and then registers the group, and turns the
 * first failure into a problem text using socket error names. Once started, socket errors only
 * become intake notes and never stop listening.
 */
#include "collector/Collector.h"

#include "collector/Intake.h"

#include <QAbstractSocket>
#include <QMetaEnum>

#include <QCoreApplication>

namespace
{
// Why the collector cannot listen, in the language of the teacher's desktop.
struct CollectorText {
    Q_DECLARE_TR_FUNCTIONS(Collector)
};
} // namespace

QString socketErrorName(int code)
{
    const char *name = QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(code);
    // valueToKey gives null for a code outside the SocketError enum, so such a code still shows as
    // "error" with its number.
    return name ? QString::fromLatin1(name) : QStringLiteral("error %1").arg(code);
}

Collector::Collector(const QString &group, quint16 port, Intake *intake, QObject *parent)
    : QObject(parent), mIntake(intake), mGroup(group), mPort(port)
{
    mSocket.setGroupFilter(true);
    mTicks.setInterval(1000);
    connect(&mSocket, &EasyUDPSocket::ReceivedMessage, this, &Collector::onMessage);
    connect(&mSocket, &EasyUDPSocket::Error, this, &Collector::onError);
    connect(&mTicks, &QTimer::timeout, this, &Collector::tick);
}

QString Collector::groupAddress() const
{
    return mSocket.HashGroupNameToIP(mGroup);
}

bool Collector::start(QString &problem)
{
    // Cleared so an error recorded before this call cannot make this start fail; the check after
    // Register relies on that call reporting trouble only through onError.
    mErrorSeen = false;
    mSocket.Bind(mPort);
    if (!mSocket.isBound()) {
        // mLastError holds whatever onError last recorded, or 0 when no error signal came.
        problem = CollectorText::tr(
                      "cannot listen on port %1 (%2); another program may hold it without sharing it.")
                      .arg(mPort)
                      .arg(socketErrorName(mLastError));
        return false;
    }
    mSocket.Register(mGroup);
    if (mErrorSeen) {
        problem = CollectorText::tr(
                      "cannot join the group's network address %1 (%2); is this computer on a network?")
                      .arg(groupAddress(), socketErrorName(mLastError));
        return false;
    }
    mStarted = true;
    return true;
}

void Collector::feedDatagram(const QString &sender, const QByteArray &bytes)
{
    mSocket.feedDatagram(sender, bytes);
}

void Collector::onError(int code)
{
    mLastError = code;
    mErrorSeen = true;
    // Before start succeeds, errors are only recorded, for start to put into its problem text.
    if (mStarted)
        mIntake->note(CollectorText::tr("network error (%1); still listening.").arg(socketErrorName(code)));
}

void Collector::onMessage(const QString &fromAddress, qint32 command, const QByteArray &data)
{
    mIntake->receive(fromAddress, command, data);
    // Ticking at once lets a failing sink's retry timer start with the first report that waits.
    tick();
    emit messageHandled();
}

void Collector::tick()
{
    mIntake->tick();
    // The timer is started only when not already active, since restarting it would keep pushing
    // the next timeout back.
    if (mIntake->needsTicks() && !mTicks.isActive())
        mTicks.start();
    else if (!mIntake->needsTicks())
        mTicks.stop();
}
