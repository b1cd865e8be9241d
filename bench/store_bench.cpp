// Store benchmark (bash bench/store.sh): rounds stored per second into a SQLite file through
// Store, against the sqlite3 shell doing the same inserts, one transaction per round, into a file
// with the same tables and the same settings (write-ahead log, synchronous=FULL, foreign keys).
//
//   zorvadi_store_bench [--rounds N] [--runs K] [--dir FOLDER] [--sqlite3 PROGRAM]
//
// The rounds are the store tests' samples, 10 to 100 problems each. The shell's inserts are
// written out from what Store stored (SQLite's own quote()), so that both write the same rows;
// the shell's time includes starting it, a few milliseconds. Each of the K runs times both, in
// turn, on fresh files; the medians and their ratio are printed.
#include "StoreSamples.h"
#include "collector/Store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace
{
[[noreturn]] void die(const QString &why)
{
    std::fprintf(stderr, "zorvadi_store_bench: %s\n", qPrintable(why));
    std::exit(1);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// Stores the rounds through Store into a new file; the seconds it took.
double storeThroughStore(const QString &file, const QList<RoundDetail> &rounds)
{
    QString problem;
    const std::unique_ptr<Store> store = Store::open(file, &problem);
    if (!store)
        die(problem);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds.size(); ++i)
        if (store->storeRound(rounds.at(i), StoreSamples::arrival(quint32(i)), &problem) !=
            Store::Outcome::Stored)
            die(problem);
    return timer.nsecsElapsed() / 1e9;
}

// The script that inserts the same rows as Store stored into from, one transaction per round.
QByteArray shellScript(const QString &from)
{
    QByteArray script = "PRAGMA synchronous = FULL;\nPRAGMA foreign_keys = ON;\n";
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "script");
    db.setDatabaseName(from);
    if (!db.open())
        die(db.lastError().text());
    {
        const QString roundColumns =
            "id, received_at, received_utc, sender, group_name, app, host, pupil, kind, "
            "clock, started, started_utc, ended, ended_utc, outcome, total, score, "
            "seconds, record, practice";
        const QString problemColumns =
            "round_id, position, dividend, divisor, quotient, remainder, answer, correct, step, ms";
        const auto quoted = [](const QString &columns) {
            QStringList parts;
            for (const QString &column : columns.split(", "))
                parts << "quote(" + column + ")";
            return parts.join(" || ', ' || ");
        };
        QSqlQuery rounds(db), problems(db);
        if (!rounds.exec("SELECT id, " + quoted(roundColumns) + " FROM rounds ORDER BY received_utc"))
            die(rounds.lastError().text());
        problems.prepare("SELECT " + quoted(problemColumns) +
                         " FROM problems WHERE round_id = ? ORDER BY position");
        while (rounds.next()) {
            script += "BEGIN;\nINSERT INTO rounds (" + roundColumns.toUtf8() + ") VALUES (" +
                      rounds.value(1).toString().toUtf8() + ") ON CONFLICT (id) DO NOTHING;\n";
            problems.addBindValue(rounds.value(0));
            if (!problems.exec())
                die(problems.lastError().text());
            while (problems.next())
                script += "INSERT INTO problems (" + problemColumns.toUtf8() + ") VALUES (" +
                          problems.value(0).toString().toUtf8() + ");\n";
            script += "COMMIT;\n";
        }
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("script");
    return script;
}

// Runs the script with the sqlite3 shell on a new file with the store's tables; the seconds it
// took.
double storeThroughShell(const QString &sqlite3, const QString &file, const QString &scriptFile, int expected)
{
    {
        QString problem;
        if (!Store::open(file, &problem)) // the same tables, and the write-ahead log, which the file keeps
            die(problem);
    }
    QProcess shell;
    shell.setStandardInputFile(scriptFile);
    shell.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    shell.start(sqlite3, {"-bail", file});
    if (!shell.waitForFinished(-1) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        die(QString("%1 failed: %2").arg(sqlite3, shell.errorString()));
    const double seconds = timer.nsecsElapsed() / 1e9;

    QProcess count;
    count.start(sqlite3, {file, "SELECT COUNT(*) FROM rounds"});
    count.waitForFinished(-1);
    if (count.readAllStandardOutput().trimmed().toInt() != expected)
        die("the shell did not store every round");
    return seconds;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int count = 1000, runs = 3;
    QString folder = QDir::current().filePath("store-bench"), sqlite3 = "sqlite3";
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (i + 1 >= args.size())
            die("unknown or incomplete option " + arg);
        if (arg == "--rounds")
            count = args.at(++i).toInt();
        else if (arg == "--runs")
            runs = args.at(++i).toInt();
        else if (arg == "--dir")
            folder = args.at(++i);
        else if (arg == "--sqlite3")
            sqlite3 = args.at(++i);
        else
            die("unknown option " + arg);
    }
    if (count < 1 || runs < 1)
        die("--rounds and --runs need a whole number above 0");
    if (!QDir().mkpath(folder))
        die("cannot make " + folder);
    const QDir dir(folder);

    QList<RoundDetail> rounds;
    qint64 problems = 0;
    for (int i = 0; i < count; ++i) {
        rounds << StoreSamples::round(quint32(i), 10 + i % 91);
        problems += rounds.last().problems.size();
    }
    std::printf("%d rounds of 10 to 100 problems (%.1f on average), one transaction each, into %s\n", count,
                double(problems) / count, qPrintable(dir.absolutePath()));

    QList<double> throughStore, throughShell;
    for (int run = 1; run <= runs; ++run) {
        const QString storeFile = dir.filePath(QString("store-%1.sqlite").arg(run));
        const QString shellFile = dir.filePath(QString("shell-%1.sqlite").arg(run));
        const QString scriptFile = dir.filePath(QString("shell-%1.sql").arg(run));
        for (const QString &file : {storeFile, shellFile, scriptFile})
            for (const char *suffix : {"", "-wal", "-shm", ".lock"})
                QFile::remove(file + suffix);

        const double storeSeconds = storeThroughStore(storeFile, rounds);
        QFile script(scriptFile);
        if (!script.open(QIODevice::WriteOnly) || script.write(shellScript(storeFile)) < 0)
            die("cannot write " + scriptFile);
        script.close();
        const double shellSeconds = storeThroughShell(sqlite3, shellFile, scriptFile, count);
        throughStore << count / storeSeconds;
        throughShell << count / shellSeconds;
        std::printf("run %d: Store %.0f rounds/s, sqlite3 %.0f rounds/s\n", run, throughStore.last(),
                    throughShell.last());
    }
    const double store = median(throughStore), shell = median(throughShell);
    std::printf(
        "median of %d runs: Store %.0f rounds/s, sqlite3 shell %.0f rounds/s, ratio %.2f x (target <= 2 x)\n",
        runs, store, shell, shell / store);
    return 0;
}
