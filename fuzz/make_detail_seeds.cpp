// Writes the seeds of the round detail targets into <folder>/round_detail/ and
// <folder>/sealed_detail/: bodies of a few rounds made by the program's own writer, and the same
// bodies sealed under the target's key. Made at run time, like every seed, so that no binary
// file is kept in the repository. Not a fuzz target: fuzz/run.sh runs it before fuzzing.

#include "DetailKey.h"
#include "core/report/RoundDetailBody.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace
{

RoundDetail round(const QString &kind)
{
    RoundDetail d;
    d.id = QUuid(QStringLiteral("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"));
    d.app = QStringLiteral("3.3");
    d.host = QStringLiteral("pc-07");
    d.pupil = QStringLiteral("Ann");
    d.kind = kind;
    d.clock = true;
    d.started = QDateTime(QDate(2026, 5, 3), QTime(10, 15, 2), Qt::OffsetFromUTC, 7200);
    d.ended = QDateTime(QDate(2026, 5, 3), QTime(10, 16, 47, 250), Qt::OffsetFromUTC, 7200);
    d.outcome = QStringLiteral("finished");
    d.total = 2;
    d.score = 1;
    d.seconds = 105;
    d.record =
        QStringLiteral("Ann,Zorvadi 3.3,You scored 1 out of 2 questions practicing division. Your time "
                       "was 1:45., 03/05/26  10:16");
    return d;
}

QList<QPair<QString, RoundDetail>> rounds()
{
    RoundDetail simple = round(QStringLiteral("simple"));
    simple.problems = {{84, 7, 12, 0, {"12"}, true, "", 3100},
                       {144, 12, 12, 0, {"21"}, false, "answer", 15999}};
    RoundDetail longRound = round(QStringLiteral("long"));
    longRound.clock = false;
    longRound.pupil.clear();
    longRound.outcome = QStringLiteral("ended");
    longRound.total = 20;
    longRound.problems = {{96, 4, 24, 0, {"2", "8", "16", "16", "4", "0"}, true, "", 41000},
                          {75, 5, 15, 0, {"1", "5", "3", "25", "5", "0"}, false, "difference", 30000}};
    RoundDetail remainders = round(QStringLiteral("longwremainders"));
    remainders.practice = true;
    remainders.started = remainders.started.toUTC();
    remainders.pupil = QStringLiteral("Zoë Ångström 😀");
    remainders.problems = {{47, 3, 15, 2, {"1", "3", "17", "15", "2", "2"}, true, "", 8250},
                           {58, 4, 14, 2, {"1", "4", "18", "16", "2", "3"}, false, "remainder", 12000}};
    RoundDetail none = round(QStringLiteral("simple"));
    none.outcome = QStringLiteral("ended");
    none.score = 0;
    return {
        {"simple", simple}, {"long", longRound}, {"remainders-practice", remainders}, {"no-problem", none}};
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("fuzz/corpus");
    const QDir folder(out);
    if (!folder.mkpath(QStringLiteral("round_detail")) || !folder.mkpath(QStringLiteral("sealed_detail"))) {
        fprintf(stderr, "cannot make the seed folders in %s\n", qPrintable(out));
        return 1;
    }
    ClassKey &key = fuzzClassKey();
    for (const auto &[name, detail] : rounds()) {
        const QByteArray body = RoundDetailBody::encode(detail);
        if (body.isEmpty()) {
            fprintf(stderr, "round %s: %s\n", qPrintable(name),
                    RoundDetailBody::refusalName(RoundDetailBody::check(detail)));
            return 1;
        }
        // Sealed data as it arrives (mode 0), and the body to seal and change (mode 1).
        if (!write(folder.filePath(QStringLiteral("round_detail/") + name), body) ||
            !write(folder.filePath(QStringLiteral("sealed_detail/") + name), '\0' + key.seal(body)) ||
            !write(folder.filePath(QStringLiteral("sealed_detail/body-") + name),
                   QByteArray("\x01\x00\x10\x40\x80\xa0\xc0\xe0\xff", 9) + body)) {
            fprintf(stderr, "cannot write the seeds of %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
