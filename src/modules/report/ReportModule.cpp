// The sending side of the score report, built as a module of its own (zorvadi_report) that the
// program loads when it sends its first report: the network libraries are needed only then,
// and only when a teacher's key file turned reporting on.
#include "core/modules/ReportOutput.h"
#include "net/GroupReport.h"

class ReportModule : public QObject, public ReportOutput
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZorvadiReportOutput_iid)
    Q_INTERFACES(ReportOutput)

public:
    void sendReport(const QString &group, const QString &scrambled) override
    {
        sendReportToGroup(group, scrambled);
    }
};

#include "ReportModule.moc"
