#pragma once

#include <QByteArray>
#include <QString>

// Sends one scrambled report to a group, on port 5563 with command 510, through a socket of its
// own made for it: Bind, Register, SendMessageToGroup, Unregister, close.
void sendReportToGroup(const QString &group, const QString &scrambled);

// Sends one sealed round detail to a group, on port 5563 with command 511, the same way.
void sendDetailToGroup(const QString &group, const QByteArray &sealed);
