#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

// The sending side of the reports: the module zorvadi_report (modules/report/), loaded with the
// first report or the first class key, so that the program starts without the network libraries
// and libsodium.
class ReportOutput
{
public:
    virtual ~ReportOutput() = default;
    // Sends one scrambled report to the group, on port 5563 with command 510, through a socket
    // of its own made for it.
    virtual void sendReport(const QString &group, const QString &scrambled) = 0;
    // Starts making the class key of the group from the passphrase (a good fraction of a second
    // and 64 MiB) on the module's own thread, and returns at once. Once per run: later calls are
    // ignored.
    virtual void makeClassKey(const QString &group, const QString &passphrase) = 0;
    // Takes the body of a round detail and returns at once; on its own thread the module seals
    // it with the class key (waiting for the key while it is being made) and sends it to the
    // group, on port 5563 with command 511, three times: at once, about 0.3 s and about 1 s
    // later, as datagrams can be lost. Nothing is sent without a class key of that group.
    virtual void sendDetail(const QString &group, const QByteArray &body) = 0;
    // Waits until every detail taken has gone out all three times, or until the deadline; true
    // when nothing is left to send (the module's thread has then ended; a later call above starts
    // it again).
    virtual bool finishSending(QDeadlineTimer deadline) = 0;
};

#define ZorvadiReportOutput_iid "org.example.zorvadi.ReportOutput/2"
Q_DECLARE_INTERFACE(ReportOutput, ZorvadiReportOutput_iid)

// The program's report module: loaded on the first call (nullptr when it is missing), or, with
// load false, only when it is loaded already.
ReportOutput *reportOutput(bool load = true);
