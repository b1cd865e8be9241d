// The sending side of the score report, built as a module of its own (zorvadi_report) that the
// program loads when it sends its first report: the network libraries are needed only then,
// and only when a teacher's key file turned reporting on.
#include "net/GroupReport.h"

extern "C" Q_DECL_EXPORT void zorvadiSendReport(const QString &group, const QString &scrambled)
{
    sendReportToGroup(group, scrambled);
}
