#pragma once

#include <QObject>
#include <QString>

// The sending side of the score report: the module zorvadi_report (modules/report/), loaded with
// the first report, so that the program starts without the network libraries.
class ReportOutput
{
public:
    virtual ~ReportOutput() = default;
    // Sends one scrambled report to the group, on port 5563 with command 510, through a socket
    // of its own made for it.
    virtual void sendReport(const QString &group, const QString &scrambled) = 0;
};

#define ZorvadiReportOutput_iid "org.example.zorvadi.ReportOutput/1"
Q_DECLARE_INTERFACE(ReportOutput, ZorvadiReportOutput_iid)
