#include "net/GroupReport.h"

#include "core/report/RoundDetailBody.h"
#include "core/report/ScoreReport.h"
#include "net/EasyUDPSocket.h"

namespace
{
template <class Data> void sendToGroup(const QString &group, qint32 command, const Data &data)
{
    // A socket for this message only; its errors are not ours to handle, and a failed bind
    // leaves it unbound so that it sends nothing.
    EasyUDPSocket socket;
    socket.Bind(reportPort);
    socket.Register(group);
    socket.SendMessageToGroup(group, command, data);
    socket.Unregister(group);
    socket.close();
}
} // namespace

void sendReportToGroup(const QString &group, const QString &scrambled)
{
    sendToGroup(group, reportCommand, scrambled);
}

void sendDetailToGroup(const QString &group, const QByteArray &sealed)
{
    sendToGroup(group, RoundDetailBody::command, sealed);
}
