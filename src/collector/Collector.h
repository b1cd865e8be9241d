#pragma once

#include "net/EasyUDPSocket.h"

#include <QObject>
#include <QString>
#include <QTimer>

class Intake;

// Listens in one group and hands every whole message to the intake. It takes only datagrams sent
// to its own group, so that collectors of different groups on one computer keep apart, and never
// sends anything.
class Collector : public QObject
{
    Q_OBJECT
public:
    Collector(const QString &group, quint16 port, Intake *intake, QObject *parent = nullptr);

    // Binds the port and joins the group; on failure says why in problem.
    bool start(QString &problem);
    QString groupAddress() const;

    // A datagram as the network brings it, from a sender's dotted address; arriving datagrams go
    // through here, and tests feed it directly (nothing needs to be bound).
    void feedDatagram(const QString &sender, const QByteArray &bytes);

signals:
    // A whole message went to the intake (kept, refused or not read).
    void messageHandled();

private:
    void onMessage(const QString &fromAddress, qint32 command, const QByteArray &data);
    void onError(int code);
    void tick();

    EasyUDPSocket mSocket;
    Intake *mIntake;
    QString mGroup;
    quint16 mPort;
    // Runs while the intake has something to do later: a retry, a note held back.
    QTimer mTicks;
    int mLastError = 0;
    bool mErrorSeen = false;
    bool mStarted = false;
};

// The name of a socket error code, for messages.
QString socketErrorName(int code);
