// A second collector for the store's tests, in a process of its own:
//
//   zorvadi_store_writer LOCATION hold
//       opens the store, prints "writer" or "reader: <why not>", and keeps it open until its
//       standard input closes;
//   zorvadi_store_writer LOCATION write COUNT SEED
//       stores the sample rounds SEED, SEED+1, ... (COUNT of them, 0 for no end), printing
//       "stored <id>" or "already <id>" once storeRound has returned, or "failed: <why>" and
//       stopping.
//
// Every line is flushed at once, so that what the test reads is what had happened when it was
// printed, even if the process is killed right after.
#include "StoreSamples.h"

#include <QCoreApplication>
#include <cstdio>

namespace
{
void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 || (args.at(2) == QLatin1String("write") && args.size() < 5)) {
        say(QStringLiteral("usage: zorvadi_store_writer LOCATION hold | LOCATION write COUNT SEED"));
        return 2;
    }
    QString problem;
    const std::unique_ptr<Store> store = Store::open(args.at(1), &problem);
    if (!store) {
        say(QStringLiteral("failed: ") + problem);
        return 1;
    }
    if (args.at(2) == QLatin1String("hold")) {
        say(store->isWriter() ? QStringLiteral("writer")
                              : QStringLiteral("reader: ") + store->notWriterReason());
        while (std::getchar() != EOF) {
        }
        return 0;
    }
    const int count = args.at(3).toInt();
    const quint32 seed = args.at(4).toUInt();
    for (quint32 i = 0; count == 0 || i < quint32(count); ++i) {
        const RoundDetail round = StoreSamples::round(seed + i, 10 + int((seed + i) % 40));
        const QString id = round.id.toString(QUuid::WithoutBraces);
        switch (store->storeRound(round, StoreSamples::arrival(seed + i), &problem)) {
        case Store::Outcome::Stored:
            say(QStringLiteral("stored ") + id);
            break;
        case Store::Outcome::AlreadyStored:
            say(QStringLiteral("already ") + id);
            break;
        case Store::Outcome::Failed:
            say(QStringLiteral("failed: ") + problem);
            return 1;
        }
    }
    return 0;
}
