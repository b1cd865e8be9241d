// A sender of one round detail (command 511) of its own making, for the private end-to-end test:
// a round of one problem, sealed with the class key of the group and the passphrase given, sent
// once to the group. With another passphrase than the collector's it is a forgery the collector
// must refuse; with the same one, proof that such a detail is otherwise one the collector takes.
//
//   zorvadi_forge_detail GROUP PASSPHRASE PUPIL
//
// Prints the round's id. It sends only where loopback is the only network interface (inside the
// test's own network namespace); anywhere else it refuses with exit status 3.

#include "core/report/RoundDetail.h"
#include "core/report/RoundDetailBody.h"
#include "net/GroupReport.h"
#include "seal/ClassKey.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QUuid>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: zorvadi_forge_detail GROUP PASSPHRASE PUPIL\n");
        return 2;
    }
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (interface.name() != QLatin1String("lo")) {
            std::fprintf(
                stderr, "zorvadi_forge_detail: refusing to send: an interface other than loopback is here\n");
            return 3;
        }
    }
    const QString &group = args[1];
    const QString &passphrase = args[2];

    RoundDetail d;
    d.id = QUuid::createUuid();
    d.app = QStringLiteral("3.3");
    d.host = QStringLiteral("forger");
    d.pupil = args[3];
    d.kind = QStringLiteral("simple");
    d.clock = true;
    d.ended = QDateTime::currentDateTime().toOffsetFromUtc(0);
    d.started = d.ended.addSecs(-5);
    d.outcome = QStringLiteral("finished");
    d.total = 1;
    d.score = 1;
    d.seconds = 5;
    d.record = d.pupil + QStringLiteral(",Zorvadi 3.3,You scored 1 out of 1 questions");
    d.problems.append({72, 9, 8, 0, {QStringLiteral("8")}, true, QString(), 4000});
    const QByteArray body = RoundDetailBody::encode(d);
    ClassKey key(passphrase, group);
    const QByteArray sealed = key.seal(body);
    if (body.isEmpty() || sealed.isEmpty()) {
        std::fprintf(stderr, "zorvadi_forge_detail: the detail could not be made\n");
        return 1;
    }
    sendDetailToGroup(group, sealed);
    std::printf("%s\n", qPrintable(d.id.toString(QUuid::WithoutBraces)));
    return 0;
}
