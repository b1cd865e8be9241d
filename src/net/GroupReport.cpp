#include "net/GroupReport.h"

#include "core/report/ScoreReport.h"
#include "net/EasyUDPSocket.h"

void sendReportToGroup(const QString &group, const QString &scrambled)
{
    // A socket for this report only; its errors are not ours to handle, and a failed bind
    // leaves it unbound so that it sends nothing.
    EasyUDPSocket socket;
    socket.Bind(reportPort);
    socket.Register(group);
    socket.SendMessageToGroup(group, reportCommand, scrambled);
    socket.Unregister(group);
    socket.close();
}
