#pragma once

#include "net/EasyUDPSocket.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class QFile;

// Listens in one group for score reports and writes each one out: a line on standard output
// and, when a CSV file is given, a row in it. It never sends anything.
class Collector : public QObject
{
    Q_OBJECT
public:
    // csv may be null; it must stay open for the life of the collector.
    Collector(const QString &group, quint16 port, QFile *csv, QObject *parent = nullptr);

    // Binds the port and joins the group; on failure says why in problem.
    bool start(QString &problem);
    QString groupAddress() const;

    // A datagram as the network brings it, from a sender's dotted address; arriving datagrams go
    // through here, and tests feed it directly (nothing needs to be bound).
    void feedDatagram(const QString &sender, const QByteArray &bytes);

signals:
    // A score report, once written out: when it arrived, the sender's address, the record
    // unscrambled. A program that keeps reports (the class board) stores it from here.
    void reportReceived(const QDateTime &at, const QString &sender, const QString &record);
    // A whole message of another kind, which this collector does not read.
    void messageNotRead(const QString &sender, qint32 command);

private:
    void onMessage(const QString &fromAddress, qint32 command, const QByteArray &data);
    void onError(int code);

    EasyUDPSocket mSocket;
    QString mGroup;
    quint16 mPort;
    QFile *mCsv;
    int mLastError = 0;
    bool mErrorSeen = false;
    bool mStarted = false;
    bool mCsvFailed = false;
};

// The name of a socket error code, for messages.
QString socketErrorName(int code);
