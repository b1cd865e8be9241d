#include "collector/Collector.h"

#include "collector/ReportFormat.h"
#include "core/platform/Clock.h"
#include "core/report/ScoreReport.h"

#include <QAbstractSocket>
#include <QDateTime>
#include <QFile>
#include <QMetaEnum>
#include <cstdio>

namespace
{
void writeOut(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}
} // namespace

QString socketErrorName(int code)
{
    const char *name = QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(code);
    return name ? QString::fromLatin1(name) : QStringLiteral("error %1").arg(code);
}

Collector::Collector(const QString &group, quint16 port, QFile *csv, QObject *parent)
    : QObject(parent), mGroup(group), mPort(port), mCsv(csv)
{
    connect(&mSocket, &EasyUDPSocket::ReceivedMessage, this, &Collector::onMessage);
    connect(&mSocket, &EasyUDPSocket::Error, this, &Collector::onError);
}

QString Collector::groupAddress() const
{
    return mSocket.HashGroupNameToIP(mGroup);
}

void Collector::feedDatagram(const QString &sender, const QByteArray &bytes)
{
    mSocket.feedDatagram(sender, bytes);
}

bool Collector::start(QString &problem)
{
    mErrorSeen = false;
    mSocket.Bind(mPort);
    if (!mSocket.isBound()) {
        problem =
            QStringLiteral("cannot listen on port %1 (%2); another program may hold it without sharing it.")
                .arg(mPort)
                .arg(socketErrorName(mLastError));
        return false;
    }
    mSocket.Register(mGroup);
    if (mErrorSeen) {
        problem =
            QStringLiteral("cannot join the group's network address %1 (%2); is this computer on a network?")
                .arg(groupAddress(), socketErrorName(mLastError));
        return false;
    }
    mStarted = true;
    return true;
}

void Collector::onError(int code)
{
    mLastError = code;
    mErrorSeen = true;
    if (mStarted)
        writeOut(
            stderr,
            QStringLiteral("tallibox: network error (%1); still listening.\n").arg(socketErrorName(code)));
}

void Collector::onMessage(const QString &fromAddress, qint32 command, const QByteArray &data)
{
    if (command != reportCommand) {
        emit messageNotRead(fromAddress, command);
        return;
    }
    const QString record = mEncodeWordReverse(QString::fromUtf8(data));
    const QDateTime now = Clock::now();
    const QString when = ReportFormat::receivedAt(now);

    // Stored first, so that a report on the screen is already in the file.
    if (mCsv) {
        const QByteArray row = ReportFormat::csvRow({when, fromAddress, record}).toUtf8();
        const bool written = mCsv->write(row) == row.size() && mCsv->flush();
        if (!written && !mCsvFailed) {
            mCsvFailed = true;
            writeOut(stderr,
                     QStringLiteral("tallibox: cannot write to %1 (%2); reports still go to the screen.\n")
                         .arg(ReportFormat::terminalSafe(mCsv->fileName()),
                              ReportFormat::terminalSafe(mCsv->errorString())));
        }
    }
    writeOut(stdout, ReportFormat::reportLine(when, fromAddress, record) + u'\n');
    emit reportReceived(now, fromAddress, record);
}
