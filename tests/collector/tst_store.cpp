#include "StoreSamples.h"
#include "collector/ClassQueries.h"
#include "collector/Store.h"
#include "collector/StoreLocation.h"
#include "collector/StoreSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

Q_DECLARE_METATYPE(RoundDetail)
Q_DECLARE_METATYPE(Store::Arrival)
Q_DECLARE_METATYPE(std::optional<QString>)

using StoreSamples::at;
using Outcome = Store::Outcome;

// The collector's store, through its own API and, to check what it really wrote, through a
// connection of the test's own. The same cases run on a SQLite file (tst_store) and on a
// PostgreSQL server started for the test (tst_store_postgres: tests/support/postgres.sh sets
// ZORVADI_TEST_PGHOST); the cases about one kind of store skip themselves on the other.
class tst_store : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void locations_data();
    void locations();
    void refusedLocations_data();
    void refusedLocations();
    void defaultLocation();

    void roundReadBack_data();
    void roundReadBack();
    void sameRoundStoredOnce();
    void manyProblems_data();
    void manyProblems();
    void scoreReports();
    void hostileTexts_data();
    void hostileTexts();
    void roundsByPupilKindAndDay_data();
    void roundsByPupilKindAndDay();

    void openingOlderStores_data();
    void openingOlderStores();
    void migrationSteps();
    void firstReleaseGainsNames();
    void notAStore_data();
    void notAStore();
    void unusableFiles_data();
    void unusableFiles();

    void writerLock();
    void writerLockAcrossProcesses();
    void killedWriterLosesNothing_data();
    void killedWriterLosesNothing();
    void readOnlyFile();
    void diskFull();

    void postgresTwoCollectors();
    void postgresConnectionLost();
    void postgresLogins_data();
    void postgresLogins();

private:
    QString freshLocation();
    QString postgresUrl(const QString &database, const QString &user = QString()) const;
    bool adminExec(const QString &sql);
    QString writerProgram() const { return QCoreApplication::applicationDirPath() + "/zorvadi_store_writer"; }

    QTemporaryDir mDir;
    bool mPostgres = false;
    QString mPgHost, mPgUser;
    int mPgPort = -1;
    int mCount = 0;
};

namespace
{
// A connection of the test's own to a store, beside the store's.
class Raw
{
public:
    explicit Raw(const QString &location)
    {
        static int counter = 0;
        mName = QStringLiteral("raw-%1").arg(++counter);
        QString problem;
        const auto parsed = StoreLocation::parse(location, &problem);
        if (parsed) {
            mDb = parsed->addConnection(mName);
            mDb.open();
        }
    }
    ~Raw()
    {
        mDb.close();
        mDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(mName);
    }
    bool isOpen() const { return mDb.isOpen(); }
    QString error() const { return mDb.lastError().text(); }
    QSqlDatabase &db() { return mDb; }
    bool exec(const QString &sql)
    {
        QSqlQuery query(mDb);
        const bool ok = query.exec(sql);
        if (!ok)
            qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return ok;
    }
    // The one number a query gives; -1 when it fails.
    qint64 number(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery query(mDb);
        query.prepare(sql);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec() || !query.next()) {
            qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
            return -1;
        }
        return query.value(0).toLongLong();
    }
    QStringList tables()
    {
        QStringList names = mDb.tables();
        names.sort();
        return names;
    }

private:
    QString mName;
    QSqlDatabase mDb;
};

QString idText(const RoundDetail &round)
{
    return round.id.toString(QUuid::WithoutBraces);
}

// Texts compared whole, but described by where they first differ: some are 100 KB long.
void compareText(const QString &got, const QString &want, const char *what)
{
    if (got == want)
        return;
    qsizetype i = 0;
    while (i < got.size() && i < want.size() && got.at(i) == want.at(i))
        ++i;
    QFAIL(qPrintable(QStringLiteral("%1 differs at character %2 (lengths %3 and %4): got U+%5, want U+%6")
                         .arg(QLatin1String(what))
                         .arg(i)
                         .arg(got.size())
                         .arg(want.size())
                         .arg(i < got.size() ? got.at(i).unicode() : 0, 4, 16, QLatin1Char('0'))
                         .arg(i < want.size() ? want.at(i).unicode() : 0, 4, 16, QLatin1Char('0'))));
}

void compareTime(const QDateTime &got, const QDateTime &want, const char *what)
{
    QVERIFY2(got.isValid() == want.isValid(), what);
    QVERIFY2(got == want, qPrintable(QStringLiteral("%1: %2 against %3")
                                         .arg(QLatin1String(what), got.toString(Qt::ISODateWithMs),
                                              want.toString(Qt::ISODateWithMs))));
    QVERIFY2(got.offsetFromUtc() == want.offsetFromUtc(),
             qPrintable(QStringLiteral("%1: offset %2 against %3")
                            .arg(QLatin1String(what))
                            .arg(got.offsetFromUtc())
                            .arg(want.offsetFromUtc())));
}

// Field for field, the moments with their offsets.
void compareRound(const RoundDetail &got, const RoundDetail &want)
{
    QCOMPARE(got.id, want.id);
    compareText(got.app, want.app, "app");
    compareText(got.host, want.host, "host");
    compareText(got.pupil, want.pupil, "pupil");
    compareText(got.kind, want.kind, "kind");
    QCOMPARE(got.clock, want.clock);
    compareTime(got.started, want.started, "started");
    compareTime(got.ended, want.ended, "ended");
    compareText(got.outcome, want.outcome, "outcome");
    QCOMPARE(got.total, want.total);
    QCOMPARE(got.score, want.score);
    QCOMPARE(got.seconds, want.seconds);
    compareText(got.record, want.record, "record");
    QCOMPARE(got.practice, want.practice);
    QCOMPARE(got.problems.size(), want.problems.size());
    for (qsizetype i = 0; i < want.problems.size(); ++i) {
        const ProblemDetail &g = got.problems.at(i), &w = want.problems.at(i);
        const QByteArray where = "problem " + QByteArray::number(i + 1);
        QVERIFY2(g.dividend == w.dividend && g.divisor == w.divisor && g.quotient == w.quotient &&
                     g.remainder == w.remainder && g.right == w.right && g.ms == w.ms,
                 where.constData());
        QVERIFY2(g.answer.size() == w.answer.size(), where.constData());
        for (qsizetype a = 0; a < w.answer.size(); ++a)
            compareText(g.answer.at(a), w.answer.at(a), where + " answer");
        compareText(g.step, w.step, where + " step");
    }
    QVERIFY(got == want);
}

void compareArrival(const Store::Arrival &got, const Store::Arrival &want)
{
    compareTime(got.at, want.at, "arrival");
    compareText(got.sender, want.sender, "sender");
    compareText(got.group, want.group, "group");
}

QStringList ids(const QList<Store::StoredRound> &rounds)
{
    QStringList found;
    for (const Store::StoredRound &stored : rounds)
        found << idText(stored.round);
    return found;
}

// The version 1 tables exactly as the first release with a store made them, so that a later
// change to the steps cannot pass unnoticed for the stores already out there.
const QStringList firstReleaseSchema = {
    "CREATE TABLE schema_version (version INTEGER NOT NULL)",
    "CREATE TABLE rounds ( id TEXT PRIMARY KEY, received_at TEXT NOT NULL, received_utc BIGINT NOT NULL,"
    " sender TEXT NOT NULL, group_name TEXT NOT NULL, app TEXT NOT NULL, host TEXT NOT NULL, pupil TEXT NOT "
    "NULL, kind TEXT NOT NULL, clock INTEGER NOT NULL, started TEXT, started_utc BIGINT, ended TEXT, "
    "ended_utc "
    "BIGINT, outcome TEXT NOT NULL, total INTEGER NOT NULL, score INTEGER NOT NULL, seconds BIGINT NOT NULL, "
    "record TEXT NOT NULL, practice INTEGER NOT NULL)",
    "CREATE TABLE problems ( round_id TEXT NOT NULL REFERENCES rounds (id) ON DELETE CASCADE, position "
    "INTEGER "
    "NOT NULL, dividend INTEGER NOT NULL, divisor INTEGER NOT NULL, quotient INTEGER NOT NULL, remainder "
    "INTEGER NOT NULL, answer TEXT NOT NULL, correct INTEGER NOT NULL, step TEXT, ms BIGINT NOT NULL, "
    "PRIMARY "
    "KEY (round_id, position))",
    "CREATE TABLE reports ( received_at TEXT NOT NULL, received_utc BIGINT NOT NULL, sender TEXT NOT NULL, "
    "group_name TEXT NOT NULL, record TEXT NOT NULL)",
    "CREATE INDEX rounds_by_pupil ON rounds (substr(pupil, 1, 100), received_utc)",
    "CREATE INDEX rounds_by_received ON rounds (received_utc)",
    "CREATE INDEX rounds_by_kind ON rounds (kind, received_utc)",
    "CREATE INDEX reports_by_received ON reports (received_utc)",
    "INSERT INTO schema_version (version) VALUES (1)",
};

// Why this process may not mount file systems of its own, or empty when it may: it must run in
// a mount namespace made for it (tests/support/in_mountns.sh), never in the system's.
QString privateMountsMissing()
{
    const QByteArray outer = qgetenv("ZORVADI_OUTER_MOUNTS");
    if (outer.isEmpty())
        return QStringLiteral("not started in a mount namespace of its own (ctest runs it through "
                              "tests/support/in_mountns.sh, which needs root)");
    char own[64] = {};
    if (::readlink("/proc/self/ns/mnt", own, sizeof own - 1) <= 0 || outer == own)
        return QStringLiteral("its mount namespace is the one it was started from");
    return QString();
}

// The lines a writer process printed so far, complete ones only.
QStringList readLines(QProcess &process, QByteArray &pending)
{
    pending += process.readAllStandardOutput();
    QStringList lines;
    qsizetype end;
    while ((end = pending.indexOf('\n')) >= 0) {
        lines << QString::fromUtf8(pending.left(end));
        pending.remove(0, end + 1);
    }
    return lines;
}
} // namespace

void tst_store::initTestCase()
{
    QVERIFY(mDir.isValid());
    mPgHost = qEnvironmentVariable("ZORVADI_TEST_PGHOST");
    mPostgres = !mPgHost.isEmpty();
    if (!mPostgres)
        return;
    mPgPort = qEnvironmentVariableIntValue("ZORVADI_TEST_PGPORT");
    mPgUser = qEnvironmentVariable("ZORVADI_TEST_PGUSER");
    QSqlDatabase admin = QSqlDatabase::addDatabase("QPSQL", "admin");
    admin.setHostName(mPgHost);
    admin.setPort(mPgPort);
    admin.setUserName(mPgUser);
    admin.setDatabaseName("postgres");
    QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));
    qInfo("PostgreSQL server at %s", qPrintable(postgresUrl("postgres")));
}

bool tst_store::adminExec(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database("admin"));
    if (!query.exec(sql)) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

QString tst_store::postgresUrl(const QString &database, const QString &user) const
{
    return QStringLiteral("postgresql://%1@/%2?host=%3&port=%4")
        .arg(user.isEmpty() ? mPgUser : user, database, mPgHost, QString::number(mPgPort));
}

// A location where nothing is stored yet: a new file, or a new database on the test's server.
QString tst_store::freshLocation()
{
    ++mCount;
    if (!mPostgres)
        return mDir.filePath(QStringLiteral("store%1.sqlite").arg(mCount));
    const QString database = QStringLiteral("zt_%1").arg(mCount);
    if (!adminExec("CREATE DATABASE " + database))
        return QString();
    // The other form of URL: no user (libpq takes the login name), no port in the authority.
    return QStringLiteral("postgresql:///%1?host=%2&port=%3").arg(database, mPgHost).arg(mPgPort);
}

#define SQLITE_ONLY()                                                                                        \
    if (mPostgres)                                                                                           \
    QSKIP("about a SQLite file; tst_store runs it")
#define POSTGRES_ONLY()                                                                                      \
    if (!mPostgres)                                                                                          \
    QSKIP("needs a PostgreSQL server; tst_store_postgres runs it beside one")
#define CHECKED(call)                                                                                        \
    do {                                                                                                     \
        call;                                                                                                \
        if (QTest::currentTestFailed())                                                                      \
            return;                                                                                          \
    } while (0)

// ---------------------------------------------------------------------------------------------
// Locations

void tst_store::locations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("described");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");

    QTest::newRow("relative file") << "scores.sqlite" << QDir::current().absoluteFilePath("scores.sqlite")
                                   << ""
                                   << "" << -1 << "";
    QTest::newRow("file through ..") << "/srv/a/../tallibox/scores.sqlite"
                                     << "/srv/tallibox/scores.sqlite"
                                     << ""
                                     << "" << -1 << "";
    QTest::newRow("host and database") << "postgresql://ann@school.example/scores"
                                       << "postgresql://ann@school.example/scores"
                                       << "ann"
                                       << "school.example" << -1 << "scores";
    QTest::newRow("postgres:// and a port") << "postgres://school.example:5433/scores"
                                            << "postgresql://school.example:5433/scores"
                                            << ""
                                            << "school.example" << 5433 << "scores";
    QTest::newRow("scheme in capitals") << "PostgreSQL://school.example/scores"
                                        << "postgresql://school.example/scores"
                                        << ""
                                        << "school.example" << -1 << "scores";
    QTest::newRow("socket folder") << "postgresql:///scores?host=/run/postgresql"
                                   << "postgresql:///scores?host=/run/postgresql"
                                   << ""
                                   << "/run/postgresql" << -1 << "scores";
    QTest::newRow("socket folder, user and port") << "postgresql://ann@/scores?host=/var/run/pg&port=5433"
                                                  << "postgresql://ann@/scores?host=/var/run/pg&port=5433"
                                                  << "ann"
                                                  << "/var/run/pg" << 5433 << "scores";
    QTest::newRow("encoded names") << "postgresql://J%C3%BCrgen@school.example/class%2012"
                                   << "postgresql://J%C3%BCrgen@school.example/class%2012"
                                   << QString::fromUtf8("Jürgen") << "school.example" << -1 << "class 12";
    QTest::newRow("ssl and a time-out")
        << "postgresql://school.example/scores?sslmode=verify-full&connect_timeout=10"
        << "postgresql://school.example/scores?sslmode=verify-full&connect_timeout=10"
        << ""
        << "school.example" << -1 << "scores";
    QTest::newRow("IPv6 address") << "postgresql://[fd00::5]:5432/scores"
                                  << "postgresql://[fd00::5]:5432/scores"
                                  << ""
                                  << "fd00::5" << 5432 << "scores";
}

// Only parsed: nothing here connects anywhere.
void tst_store::locations()
{
    QFETCH(QString, text);
    QFETCH(QString, described);
    QString problem;
    const std::optional<StoreLocation> location = StoreLocation::parse(text, &problem);
    QVERIFY2(location, qPrintable(problem));
    QCOMPARE(location->describe(), described);
    QFETCH(QString, database);
    QCOMPARE(location->kind,
             database.isEmpty() ? StoreLocation::Kind::SqliteFile : StoreLocation::Kind::Postgres);
    if (location->kind == StoreLocation::Kind::SqliteFile) {
        QCOMPARE(location->file, described);
        return;
    }
    QTEST(location->user, "user");
    QTEST(location->host, "host");
    QTEST(location->port, "port");
    QCOMPARE(location->database, database);
}

void tst_store::refusedLocations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");

    QTest::newRow("unknown scheme") << "mysql://school.example/scores"
                                    << "unknown kind of store \"mysql://\"";
    QTest::newRow("file URL") << "file:///srv/scores.sqlite"
                              << "unknown kind of store";
    QTest::newRow("no slashes") << "postgresql:scores"
                                << "postgresql://host/database";
    QTest::newRow("password") << "postgresql://ann:Geheim-42@school.example/scores"
                              << "~/.pgpass";
    QTest::newRow("empty password") << "postgresql://ann:@school.example/scores"
                                    << "~/.pgpass";
    QTest::newRow("password parameter") << "postgresql://school.example/scores?password=Geheim-42"
                                        << "~/.pgpass";
    QTest::newRow("password and a bad port") << "postgresql://ann:Geheim-42@school.example:99999/scores"
                                             << "port";
    QTest::newRow("unknown parameter") << "postgresql://school.example/scores?options=-csearch_path%3Dx"
                                       << "unknown parameter \"options\"";
    QTest::newRow("user as a parameter") << "postgresql://school.example/scores?user=postgres"
                                         << "unknown parameter \"user\"";
    QTest::newRow("relative socket folder") << "postgresql:///scores?host=run/pg"
                                            << "absolute folder";
    QTest::newRow("host twice") << "postgresql://school.example/scores?host=/run/pg"
                                << "host is given twice";
    QTest::newRow("parameter twice") << "postgresql:///scores?host=/a&host=/b"
                                     << "host= is given twice";
    QTest::newRow("port twice") << "postgresql://school.example:5433/scores?port=5434"
                                << "port is given twice";
    QTest::newRow("port zero") << "postgresql:///scores?host=/run/pg&port=0"
                               << "port must be from 1 to 65535";
    QTest::newRow("port in letters") << "postgresql:///scores?host=/run/pg&port=5x"
                                     << "port must be from 1 to 65535";
    QTest::newRow("unknown sslmode") << "postgresql://school.example/scores?sslmode=maybe"
                                     << "sslmode= must be one of";
    QTest::newRow("no database") << "postgresql://school.example"
                                 << "names no database";
    QTest::newRow("empty database") << "postgresql://school.example/"
                                    << "names no database";
    QTest::newRow("path of two parts") << "postgresql://school.example/a/b"
                                       << "database's name alone";
    QTest::newRow("fragment") << "postgresql://school.example/scores#x"
                              << "fragment";
    QTest::newRow("line feed in the name") << "postgresql://school.example/sc%0Aores"
                                           << "control character";
    QTest::newRow("nul in the user") << "postgresql://ann%00x@school.example/scores"
                                     << "control character";
}

// Only parsed: nothing here connects anywhere, whatever the parser did.
void tst_store::refusedLocations()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QString problem;
    QVERIFY(!StoreLocation::parse(text, &problem));
    QVERIFY2(problem.contains(reason), qPrintable(problem));
    QVERIFY2(!problem.contains('\n'), qPrintable(problem));
    QVERIFY2(!problem.contains("Geheim-42"), qPrintable(problem));
}

void tst_store::defaultLocation()
{
    SQLITE_ONLY();
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QString data = mDir.filePath("data-home");
    qputenv("XDG_DATA_HOME", data.toUtf8());
    const auto restore = qScopeGuard([&] {
        if (saved.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", saved);
    });
    const QString file = data + "/tallibox/tallibox.sqlite";
    QCOMPARE(Store::defaultLocation(), file);

    QString problem;
    std::unique_ptr<Store> store = Store::open(QString(), &problem);
    QVERIFY2(store, qPrintable(problem));
    QCOMPARE(store->describe(), file);
    QVERIFY(store->isWriter());
    const RoundDetail round = StoreSamples::round(1, 3);
    QCOMPARE(store->storeRound(round, StoreSamples::arrival(1), &problem), Outcome::Stored);
    store.reset();
    QVERIFY(QFileInfo(file).isFile());
    Raw raw(file);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM rounds"), 1);
}

// ---------------------------------------------------------------------------------------------
// Storing and reading back

void tst_store::roundReadBack_data()
{
    QTest::addColumn<RoundDetail>("round");
    QTest::addColumn<Store::Arrival>("arrival");

    RoundDetail simple = StoreSamples::round(3, 10);
    simple.pupil = "Ann";
    QTest::newRow("simple, finished") << simple << StoreSamples::arrival(3);

    RoundDetail ended = StoreSamples::round(5, 3);
    QCOMPARE(ended.kind, QString("longwremainders"));
    ended.outcome = "ended";
    ended.practice = true;
    ended.started = at(2026, 11, 30, 23, 59, 58, 7, -330);
    ended.ended = at(2026, 12, 1, 5, 0, 1, 999, 345);
    QTest::newRow("ended early, practice, offsets apart")
        << ended << Store::Arrival{at(2026, 12, 1, 0, 0, 0, 1, -600), "10.0.0.7", "Klasse 4b"};

    RoundDetail none = StoreSamples::round(7, 0);
    none.clock = false;
    none.started = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    none.ended = none.started;
    QTest::newRow("no problems, UTC")
        << none << Store::Arrival{none.started.addSecs(2), "fe80::1", "classroom12"};

    RoundDetail untimed = StoreSamples::round(8, 2);
    untimed.started = QDateTime();
    untimed.ended = QDateTime();
    QTest::newRow("no times") << untimed << Store::Arrival{at(2027, 2, 28, 12, 0, 0, 0, 840), "", ""};

    RoundDetail largest = StoreSamples::round(9, 2);
    largest.total = 300;
    largest.seconds = 4294967295u;
    largest.problems[0] = {9999, 999, 10, 9, {"10", "9"}, false, "remainder", 2678400000LL};
    largest.problems[1].ms = 0;
    QTest::newRow("largest numbers") << largest << StoreSamples::arrival(9);
}

void tst_store::roundReadBack()
{
    QFETCH(RoundDetail, round);
    QFETCH(Store::Arrival, arrival);
    const QString location = freshLocation();
    QString problem;
    {
        const std::unique_ptr<Store> store = Store::open(location, &problem);
        QVERIFY2(store, qPrintable(problem));
        QCOMPARE(store->schemaVersion(), StoreSchema::currentVersion());
        QCOMPARE(store->storeRound(round, arrival, &problem), Outcome::Stored);
    }
    // Read by a store opened afterwards: what was stored is in the database, not in memory.
    const std::unique_ptr<Store> store = Store::open(location, &problem, Store::Access::Read);
    QVERIFY2(store, qPrintable(problem));
    const std::optional<Store::StoredRound> stored = store->round(round.id, &problem);
    QVERIFY2(stored, qPrintable(problem));
    CHECKED(compareRound(stored->round, round));
    CHECKED(compareArrival(stored->arrival, arrival));

    const auto all = store->rounds({}, &problem);
    QVERIFY2(all, qPrintable(problem));
    QCOMPARE(all->size(), 1);
    CHECKED(compareRound(all->first().round, round));

    // Position and the missing step as the columns say them.
    Raw raw(location);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM problems WHERE round_id = ? AND step IS NULL", {idText(round)}),
             std::count_if(round.problems.begin(), round.problems.end(),
                           [](auto &p) { return p.step.isEmpty(); }));
    if (!round.problems.isEmpty())
        QCOMPARE(raw.number("SELECT MAX(position) FROM problems WHERE round_id = ?", {idText(round)}),
                 round.problems.size());
}

void tst_store::sameRoundStoredOnce()
{
    const QString location = freshLocation();
    QString problem;
    std::unique_ptr<Store> store = Store::open(location, &problem);
    QVERIFY2(store, qPrintable(problem));
    const RoundDetail round = StoreSamples::round(21, 12);
    const Store::Arrival first = StoreSamples::arrival(21);
    Store::Arrival later = first;
    later.at = first.at.addMSecs(40);
    later.sender = "192.168.1.99";

    // The three sends of a round, then a replay of it changed by someone.
    QCOMPARE(store->storeRound(round, first, &problem), Outcome::Stored);
    QCOMPARE(store->storeRound(round, later, &problem), Outcome::AlreadyStored);
    QCOMPARE(store->storeRound(round, later, &problem), Outcome::AlreadyStored);
    RoundDetail changed = round;
    changed.score = 0;
    changed.problems.removeLast();
    changed.problems.first().answer = {"1"};
    QCOMPARE(store->storeRound(changed, later, &problem), Outcome::AlreadyStored);

    // A round without an id cannot be told from another: it is refused.
    RoundDetail nameless = StoreSamples::round(22, 2);
    nameless.id = QUuid();
    QCOMPARE(store->storeRound(nameless, first, &problem), Outcome::Failed);
    QVERIFY2(problem.contains("without an id"), qPrintable(problem));

    store.reset();
    Raw raw(location);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM rounds"), 1);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM problems"), 12);
    store = Store::open(location, &problem);
    const std::optional<Store::StoredRound> stored = store->round(round.id, &problem);
    QVERIFY2(stored, qPrintable(problem));
    CHECKED(compareRound(stored->round, round));
    CHECKED(compareArrival(stored->arrival, first));
}

void tst_store::manyProblems_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("100") << 100;
    QTest::newRow("300, the most a detail carries") << 300;
}

void tst_store::manyProblems()
{
    QFETCH(int, count);
    const QString location = freshLocation();
    QString problem;
    const std::unique_ptr<Store> store = Store::open(location, &problem);
    QVERIFY2(store, qPrintable(problem));
    const RoundDetail round = StoreSamples::round(31, count);
    QCOMPARE(store->storeRound(round, StoreSamples::arrival(31), &problem), Outcome::Stored);
    const std::optional<Store::StoredRound> stored = store->round(round.id, &problem);
    QVERIFY2(stored, qPrintable(problem));
    CHECKED(compareRound(stored->round, round));
    Raw raw(location);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM problems WHERE round_id = ?", {idText(round)}), count);
    QCOMPARE(
        raw.number("SELECT COUNT(DISTINCT position) FROM problems WHERE position BETWEEN 1 AND ?", {count}),
        count);
}

void tst_store::scoreReports()
{
    const QString location = freshLocation();
    QString problem;
    const std::unique_ptr<Store> store = Store::open(location, &problem);
    QVERIFY2(store, qPrintable(problem));
    const QString ann = "Ann,Zorvadi 3.3,You scored 7 out of 10 questions practicing simple division. Your "
                        "time was 45 seconds., 03/05/26  10:15";
    const QString ben = "Ben,Zorvadi 3.3,You scored 10 out of 10 questions., 03/05/26  10:14";
    const Store::Arrival first{at(2026, 5, 3, 10, 14, 30, 0, 120), "192.168.1.24", "classroom12"};
    const Store::Arrival second{at(2026, 5, 3, 10, 15, 2, 250, 120), "192.168.1.23", "classroom12"};
    const Store::Arrival third{at(2026, 5, 3, 8, 15, 3, 0, 0), "192.168.1.23", "classroom12"};

    // Stored out of the order they arrived in; a report has no id, so the same text twice is kept
    // twice.
    QCOMPARE(store->storeReport(ann, second, &problem), Outcome::Stored);
    QCOMPARE(store->storeReport(ben, first, &problem), Outcome::Stored);
    QCOMPARE(store->storeReport(ann, third, &problem), Outcome::Stored);

    const auto all = store->reports({}, {}, &problem);
    QVERIFY2(all, qPrintable(problem));
    QCOMPARE(all->size(), 3);
    const QList<std::pair<QString, Store::Arrival>> expected = {{ben, first}, {ann, second}, {ann, third}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(all->at(i).record, expected.at(i).first);
        CHECKED(compareArrival(all->at(i).arrival, expected.at(i).second));
    }
    const auto between = store->reports(second.at, third.at, &problem);
    QVERIFY2(between, qPrintable(problem));
    QCOMPARE(between->size(), 1);
    CHECKED(compareArrival(between->first().arrival, second));

    Raw raw(location);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM reports"), 3);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM rounds"), 0);
}

void tst_store::hostileTexts_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("quotes") << QStringLiteral("O'Brien \"the\" `best` ''");
    QTest::newRow("SQL") << QStringLiteral("'); DROP TABLE rounds; --");
    QTest::newRow("SQL in double quotes") << QStringLiteral("\"); DELETE FROM problems; SELECT (\"");
    QTest::newRow("placeholders") << QStringLiteral("? :pupil $1 %1 %s ?? :1");
    QTest::newRow("backslashes") << QStringLiteral("C:\\new\\table \\' \\\\ \\x00 \\");
    QTest::newRow("NUL inside") << QString::fromUtf8("Ann\0x", 5);
    QTest::newRow("NUL alone") << QString(QChar(0));
    QTest::newRow("NULs at both ends") << QString::fromUtf8("\0\0Ben\0", 6);
    QTest::newRow("the escape and what it writes")
        << QStringLiteral("\u2400 \u24000 \u2400\u2400 \u2400e\u2400f \u2400") + QChar(0) +
               QStringLiteral("0");
    QTest::newRow("noncharacters") << QStringLiteral("a\uFFFFb\uFFFEc\uFFFD\uFDD0");
    QTest::newRow("controls and line breaks") << QStringLiteral("a\r\nb\tc\x1b[2J\x7f\u0085");
    QTest::newRow("beyond ASCII") << QStringLiteral("Zoë Ñ ü 😀 \u202eevil\u202c 名前");
    QTest::newRow("JSON-looking") << QStringLiteral("\"],[\"x\"],\"\\u0000");
    QTest::newRow("empty") << QString();

    // 100 KB of everything above, drawn at random but the same every run.
    const QStringList pieces = {"a",      "Z",      "9", " ", "'",  "\"", "\\", ";", "--", QString(QChar(0)),
                                "\u2400", "\uFFFF", "ä", "😀", "\n", "?",  ":x", "名"};
    QRandomGenerator random(100);
    QString big;
    while (big.size() < 100 * 1024)
        big += pieces.at(random.bounded(int(pieces.size())));
    QTest::newRow("100 KB") << big;
}

// Whatever a sender puts into a text is stored as a value, never as SQL, and read back exactly.
void tst_store::hostileTexts()
{
    QFETCH(QString, text);
    const QString location = freshLocation();
    QString problem;
    std::unique_ptr<Store> store = Store::open(location, &problem);
    QVERIFY2(store, qPrintable(problem));

    RoundDetail round = StoreSamples::round(41, 3);
    round.app = round.host = round.pupil = round.record = text;
    round.problems[1].right = false;
    round.problems[1].step = text;
    round.problems[1].answer = {text, text + "x", QString()};
    const Store::Arrival arrival{at(2026, 5, 3, 10, 0, 0, 0, 60), text, text};
    QCOMPARE(store->storeRound(round, arrival, &problem), Outcome::Stored);
    QCOMPARE(store->storeReport(text, arrival, &problem), Outcome::Stored);

    // Neighbours: another pupil, and one whose name only starts like this one's.
    RoundDetail other = StoreSamples::round(42, 1);
    other.pupil = "Ann";
    QCOMPARE(store->storeRound(other, StoreSamples::arrival(42), &problem), Outcome::Stored);
    RoundDetail near = StoreSamples::round(43, 1);
    near.pupil = text + "·";
    QCOMPARE(store->storeRound(near, StoreSamples::arrival(43), &problem), Outcome::Stored);

    store = Store::open(location, &problem, Store::Access::Read);
    QVERIFY2(store, qPrintable(problem));
    const std::optional<Store::StoredRound> stored = store->round(round.id, &problem);
    QVERIFY2(stored, qPrintable(problem));
    CHECKED(compareRound(stored->round, round));
    CHECKED(compareArrival(stored->arrival, arrival));
    const auto reports = store->reports({}, {}, &problem);
    QVERIFY2(reports && reports->size() == 1, qPrintable(problem));
    CHECKED(compareText(reports->first().record, text, "report"));
    CHECKED(compareArrival(reports->first().arrival, arrival));

    Store::RoundFilter byPupil;
    byPupil.pupil = text;
    const auto found = store->rounds(byPupil, &problem);
    QVERIFY2(found, qPrintable(problem));
    QCOMPARE(ids(*found), QStringList{idText(round)});

    Raw raw(location);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM rounds"), 3);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM problems"), 5);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM reports"), 1);
}

void tst_store::roundsByPupilKindAndDay_data()
{
    QTest::addColumn<std::optional<QString>>("pupil");
    QTest::addColumn<std::optional<QString>>("kind");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QStringList>("expected"); // names of the rounds below, in order

    const QDateTime day = at(2026, 5, 4, 0, 0, 0, 0, 60);
    const std::optional<QString> any;
    QTest::newRow("everything") << any << any << QDateTime() << QDateTime()
                                << QStringList{"ann-long-before", "ann-simple-midnight", "ben-simple",
                                               "anna-simple",     "ann-long-late",       "ann-simple-next"};
    QTest::newRow("one day") << any << any << day << day.addDays(1)
                             << QStringList{"ann-simple-midnight", "ben-simple", "anna-simple",
                                            "ann-long-late"};
    QTest::newRow("one day, as UTC") << any << any << day.toUTC() << day.addDays(1).toUTC()
                                     << QStringList{"ann-simple-midnight", "ben-simple", "anna-simple",
                                                    "ann-long-late"};
    QTest::newRow("a pupil") << std::optional<QString>("Ann") << any << QDateTime() << QDateTime()
                             << QStringList{"ann-long-before", "ann-simple-midnight", "ann-long-late",
                                            "ann-simple-next"};
    QTest::newRow("a pupil on a day") << std::optional<QString>("Ann") << any << day << day.addDays(1)
                                      << QStringList{"ann-simple-midnight", "ann-long-late"};
    QTest::newRow("a kind on a day") << any << std::optional<QString>("long") << day << day.addDays(1)
                                     << QStringList{"ann-long-late"};
    QTest::newRow("a pupil and a kind")
        << std::optional<QString>("Ann") << std::optional<QString>("simple") << QDateTime() << QDateTime()
        << QStringList{"ann-simple-midnight", "ann-simple-next"};
    QTest::newRow("a name in other letter case")
        << std::optional<QString>("ann") << any << QDateTime() << QDateTime() << QStringList{};
    QTest::newRow("no pupil's name") << std::optional<QString>("") << any << QDateTime() << QDateTime()
                                     << QStringList{};
    QTest::newRow("an empty day") << any << any << day.addDays(5) << day.addDays(6) << QStringList{};
}

void tst_store::roundsByPupilKindAndDay()
{
    QFETCH(std::optional<QString>, pupil);
    QFETCH(std::optional<QString>, kind);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QStringList, expected);

    struct Made {
        const char *name;
        const char *pupil;
        const char *kind;
        QDateTime at;
    };
    // Stored in another order than they arrived in; the day is 4 May at +01:00, and the moments
    // are taken at several offsets.
    const QList<Made> made = {
        {"ben-simple", "Ben", "simple", at(2026, 5, 4, 10, 0, 0, 0, 60)},
        {"ann-long-late", "Ann", "long", at(2026, 5, 4, 22, 59, 59, 999, 0)},
        {"ann-simple-next", "Ann", "simple", at(2026, 5, 5, 0, 0, 0, 0, 60)},
        {"ann-long-before", "Ann", "long", at(2026, 5, 3, 23, 59, 59, 999, 60)},
        {"ann-simple-midnight", "Ann", "simple", at(2026, 5, 4, 0, 0, 0, 0, 60)},
        {"anna-simple", "Anna", "simple", at(2026, 5, 4, 12, 0, 0, 0, -240)},
    };
    const QString location = freshLocation();
    QString problem;
    const std::unique_ptr<Store> store = Store::open(location, &problem);
    QVERIFY2(store, qPrintable(problem));
    QHash<QString, QString> names;
    for (int i = 0; i < made.size(); ++i) {
        RoundDetail round = StoreSamples::round(50 + i, 2);
        round.pupil = made.at(i).pupil;
        round.kind = made.at(i).kind;
        QCOMPARE(store->storeRound(round, {made.at(i).at, "192.168.1.5", "classroom12"}, &problem),
                 Outcome::Stored);
        names.insert(idText(round), made.at(i).name);
    }
    Store::RoundFilter filter;
    filter.pupil = pupil;
    filter.kind = kind;
    filter.from = from;
    filter.to = to;
    const auto found = store->rounds(filter, &problem);
    QVERIFY2(found, qPrintable(problem));
    QStringList got;
    for (const QString &id : ids(*found))
        got << names.value(id);
    QCOMPARE(got, expected);
}

// ---------------------------------------------------------------------------------------------
// Versions of the store

void tst_store::openingOlderStores_data()
{
    QTest::addColumn<QString>("made");
    QTest::newRow("empty file, or a database without tables") << "nothing";
    QTest::newRow("a database emptied again") << "emptied";
    QTest::newRow("version 1 from the first release") << "first release";
}

void tst_store::openingOlderStores()
{
    QFETCH(QString, made);
    const QString location = freshLocation();
    const QString id = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
    if (!mPostgres && made == "nothing") {
        QFile file(location);
        QVERIFY(file.open(QIODevice::WriteOnly)); // zero bytes
    } else if (made == "emptied") {
        Raw raw(location);
        QVERIFY2(raw.isOpen(), qPrintable(raw.error()));
        QVERIFY(raw.exec("CREATE TABLE scratch (x INTEGER)"));
        QVERIFY(raw.exec("DROP TABLE scratch"));
    } else if (made == "first release") {
        Raw raw(location);
        QVERIFY2(raw.isOpen(), qPrintable(raw.error()));
        for (const QString &statement : firstReleaseSchema)
            QVERIFY(raw.exec(statement));
        QVERIFY(raw.exec("INSERT INTO rounds VALUES ('" + id +
                         "', '2026-05-03T10:16:50.000+02:00', 1777796210000, '192.168.1.23', 'classroom12',"
                         " '3.3', 'pc-07', 'Ann', 'longwremainders', 1, '2026-05-03T10:15:02.000+02:00',"
                         " 1777796102000, '2026-05-03T10:16:47.250+02:00', 1777796207250, 'ended', 10, 1,"
                         " 105, 'Ann,Zorvadi 3.3', 1)"));
        QVERIFY(raw.exec("INSERT INTO problems VALUES ('" + id +
                         "', 1, 47, 3, 15, 2, '[\"15\",\"2\"]', 1, NULL, 8250)"));
        QVERIFY(raw.exec("INSERT INTO problems VALUES ('" + id +
                         "', 2, 58, 4, 14, 2, '[\"14\",\"3\"]', 0, 'remainder', 12000)"));
        QVERIFY(raw.exec("INSERT INTO reports VALUES ('2026-05-03T10:16:50.000+02:00', 1777796210000,"
                         " '192.168.1.23', 'classroom12', 'Ann,Zorvadi 3.3')"));
    }

    QString problem;
    std::unique_ptr<Store> store = Store::open(location, &problem);
    QVERIFY2(store, qPrintable(problem));
    QCOMPARE(store->schemaVersion(), StoreSchema::currentVersion());
    {
        Raw raw(location);
        QCOMPARE(raw.number("SELECT MAX(version) FROM schema_version"), StoreSchema::currentVersion());
        QCOMPARE(raw.number("SELECT COUNT(*) FROM schema_version"), 1);
    }
    if (made == "first release") {
        const std::optional<Store::StoredRound> stored = store->round(QUuid::fromString(id), &problem);
        QVERIFY2(stored, qPrintable(problem));
        QCOMPARE(stored->round.pupil, QString("Ann"));
        QCOMPARE(stored->round.ended, at(2026, 5, 3, 10, 16, 47, 250, 120));
        QCOMPARE(stored->round.ended.offsetFromUtc(), 7200);
        QCOMPARE(stored->round.problems.size(), 2);
        QCOMPARE(stored->round.problems.at(1).answer, QStringList({"14", "3"}));
        QCOMPARE(stored->round.problems.at(1).step, QString("remainder"));
        QVERIFY(stored->round.practice);
        QCOMPARE(store->reports({}, {}, &problem)->size(), 1);
    }
    // Whatever it was opened from, it stores and gives back a round.
    const RoundDetail round = StoreSamples::round(61, 4);
    QCOMPARE(store->storeRound(round, StoreSamples::arrival(61), &problem), Outcome::Stored);
    // Opening it again changes nothing.
    store = Store::open(location, &problem);
    QVERIFY2(store, qPrintable(problem));
    const std::optional<Store::StoredRound> stored = store->round(round.id, &problem);
    QVERIFY2(stored, qPrintable(problem));
    CHECKED(compareRound(stored->round, round));
}

// The step runner with a later version added as the next release would add it: a step that
// works brings a store of this version to the next and keeps its rounds; a step that fails half
// way leaves nothing of itself behind.
void tst_store::migrationSteps()
{
    const QString location = freshLocation();
    const StoreLocation::Kind kind =
        mPostgres ? StoreLocation::Kind::Postgres : StoreLocation::Kind::SqliteFile;
    const int current = StoreSchema::currentVersion();
    const int next = current + 1;
    QString problem;
    const RoundDetail round = StoreSamples::round(71, 3);
    {
        const std::unique_ptr<Store> store = Store::open(location, &problem);
        QVERIFY2(store, qPrintable(problem));
        QCOMPARE(store->storeRound(round, StoreSamples::arrival(71), &problem), Outcome::Stored);
    }
    Raw raw(location);
    QVERIFY2(raw.isOpen(), qPrintable(raw.error()));

    QList<StoreSchema::Step> broken = StoreSchema::steps();
    broken.append({next,
                   {"CREATE TABLE later_things (pupil TEXT PRIMARY KEY, shown TEXT NOT NULL)",
                    "INSERT INTO later_things VALUES ('Ann', 'Ann B.')", "CREATE TABLE half ("}});
    QVERIFY(!StoreSchema::migrate(raw.db(), kind, broken, &problem));
    QVERIFY2(problem.startsWith(QStringLiteral("cannot bring the store to version %1: ").arg(next)),
             qPrintable(problem));
    QVERIFY2(!problem.contains('\n'), qPrintable(problem));
    QCOMPARE(raw.number("SELECT MAX(version) FROM schema_version"), current);
    QVERIFY2(!raw.tables().contains("later_things"), qPrintable(raw.tables().join(' ')));

    QList<StoreSchema::Step> later = StoreSchema::steps();
    later.append({next,
                  {"CREATE TABLE later_things (pupil TEXT PRIMARY KEY, shown TEXT NOT NULL)",
                   "INSERT INTO later_things VALUES ('Ann', 'Ann B.')"}});
    QVERIFY2(StoreSchema::migrate(raw.db(), kind, later, &problem), qPrintable(problem));
    QCOMPARE(raw.number("SELECT MAX(version) FROM schema_version"), next);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM schema_version"), 1);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM later_things"), 1);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM problems WHERE round_id = ?", {idText(round)}), 3);
    // Run again, nothing is done twice (the INSERT would fail on the primary key).
    QVERIFY2(StoreSchema::migrate(raw.db(), kind, later, &problem), qPrintable(problem));
    QCOMPARE(raw.number("SELECT COUNT(*) FROM later_things"), 1);

    // This version does not know the next: it leaves such a store alone.
    QVERIFY(!Store::open(location, &problem));
    QVERIFY2(problem.contains(
                 QStringLiteral("made by a newer tallibox (store version %1; this one knows up to %2)")
                     .arg(next)
                     .arg(current)),
             qPrintable(problem));
}

// A store of the first release, brought to version 2, keeps its rounds as they arrived and takes
// the names a teacher gives them beside them; a second opening changes nothing.
void tst_store::firstReleaseGainsNames()
{
    const QString location = freshLocation();
    const QString id = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
    {
        Raw raw(location);
        QVERIFY2(raw.isOpen(), qPrintable(raw.error()));
        for (const QString &statement : firstReleaseSchema)
            QVERIFY(raw.exec(statement));
        QVERIFY(raw.exec("INSERT INTO rounds VALUES ('" + id +
                         "', '2026-05-03T10:16:50.000+02:00', 1777796210000, '192.168.1.23', 'classroom12',"
                         " '3.3', 'pc-07', 'ann', 'simple', 1, '2026-05-03T10:15:02.000+02:00',"
                         " 1777796102000, '2026-05-03T10:16:47.250+02:00', 1777796207250, 'finished', 1, 0,"
                         " 105, 'ann,Zorvadi 3.3', 0)"));
        QVERIFY(raw.exec("INSERT INTO problems VALUES ('" + id +
                         "', 1, 56, 8, 7, 0, '[\"8\"]', 0, 'answer', 8250)"));
        QVERIFY(!raw.tables().contains("pupil_names"));
    }
    QString problem;
    for (int opening = 0; opening < 2; ++opening) {
        std::unique_ptr<Store> store = Store::open(location, &problem);
        QVERIFY2(store, qPrintable(problem));
        QCOMPARE(store->schemaVersion(), 2);
        ClassQueries queries(*store, QStringLiteral("classroom12"));
        if (opening == 0)
            QVERIFY2(queries.renamePupil(QStringLiteral("ann"), QStringLiteral("Ann"), &problem),
                     qPrintable(problem));
        const auto pupils = queries.pupils(&problem);
        QVERIFY2(pupils, qPrintable(problem));
        QCOMPARE(*pupils, QStringList{"Ann"});
        const auto facts = queries.facts({}, QStringLiteral("Ann"), &problem);
        QVERIFY2(facts, qPrintable(problem));
        QCOMPARE(facts->size(), 1);
        QCOMPARE(facts->first().missed, 1);
    }
    Raw raw(location);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM pupil_names"), 1);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM rounds WHERE pupil = 'ann'"), 1);
    QCOMPARE(raw.number("SELECT MAX(version) FROM schema_version"), 2);
}

void tst_store::notAStore_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QString>("reason");
    QTest::newRow("another program's tables")
        << QStringList{"CREATE TABLE pupils (name TEXT)", "INSERT INTO pupils VALUES ('Ann')"}
        << "holds tables of something else and is not a tallibox store";
    QTest::newRow("a newer store") << QStringList{"CREATE TABLE schema_version (version INTEGER NOT NULL)",
                                                  "INSERT INTO schema_version VALUES (99)"}
                                   << "made by a newer tallibox (store version 99";
}

// A database that is not a store of this version is refused and left as it was.
void tst_store::notAStore()
{
    QFETCH(QStringList, statements);
    QFETCH(QString, reason);
    const QString location = freshLocation();
    QStringList before;
    {
        Raw raw(location);
        QVERIFY2(raw.isOpen(), qPrintable(raw.error()));
        for (const QString &statement : statements)
            QVERIFY(raw.exec(statement));
        before = raw.tables();
    }
    QString problem;
    const QString described = StoreLocation::parse(location, &problem)->describe();
    QVERIFY(!Store::open(location, &problem));
    QVERIFY2(problem.contains(reason), qPrintable(problem));
    QVERIFY2(problem.contains(described), qPrintable(problem));
    Raw raw(location);
    QCOMPARE(raw.tables(), before);
}

void tst_store::unusableFiles_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a text file") << "text"
                                 << "file is not a database";
    QTest::newRow("a folder") << "folder"
                              << "is a folder, not a store file";
    QTest::newRow("in a missing folder") << "missing folder"
                                         << "does not exist";
}

void tst_store::unusableFiles()
{
    SQLITE_ONLY();
    QFETCH(QString, made);
    QFETCH(QString, reason);
    QString file = freshLocation();
    if (made == "text") {
        QFile text(file);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("anything at all\nclassroom12\n" + QByteArray(4096, 'x'));
    } else if (made == "folder") {
        QVERIFY(QDir().mkpath(file));
    } else {
        file = mDir.filePath("no-such-folder/store.sqlite");
    }
    QString problem;
    QVERIFY(!Store::open(file, &problem));
    QVERIFY2(problem.contains(reason), qPrintable(problem));
    QVERIFY2(problem.contains(file), qPrintable(problem));
    QVERIFY2(!problem.contains('\n'), qPrintable(problem));
    if (made == "text") {
        QFile text(file);
        QVERIFY(text.open(QIODevice::ReadOnly));
        QVERIFY(text.readAll().startsWith("anything at all\nclassroom12\nxxx"));
    }
}

// ---------------------------------------------------------------------------------------------
// Two collectors, and stores that fail

void tst_store::writerLock()
{
    SQLITE_ONLY();
    const QString file = freshLocation();
    QString problem;
    std::unique_ptr<Store> first = Store::open(file, &problem);
    QVERIFY2(first, qPrintable(problem));
    QVERIFY(first->isWriter());
    QVERIFY(first->notWriterReason().isEmpty());
    const RoundDetail round = StoreSamples::round(81, 5);
    QCOMPARE(first->storeRound(round, StoreSamples::arrival(81), &problem), Outcome::Stored);

    std::unique_ptr<Store> second = Store::open(file, &problem);
    QVERIFY2(second, qPrintable(problem));
    QVERIFY(!second->isWriter());
    const QString reason = second->notWriterReason();
    QVERIFY2(reason.startsWith("another tallibox is storing into " + file), qPrintable(reason));
    QVERIFY2(reason.contains(QString("process %1").arg(QCoreApplication::applicationPid())),
             qPrintable(reason));
    // It may read, but not store.
    const std::optional<Store::StoredRound> stored = second->round(round.id, &problem);
    QVERIFY2(stored, qPrintable(problem));
    CHECKED(compareRound(stored->round, round));
    const RoundDetail other = StoreSamples::round(82, 5);
    QCOMPARE(second->storeRound(other, StoreSamples::arrival(82), &problem), Outcome::Failed);
    QCOMPARE(problem, reason);
    QCOMPARE(second->storeReport("Ben,Zorvadi 3.3", StoreSamples::arrival(82), &problem), Outcome::Failed);

    // A store opened to read never takes the lock, even when it is free.
    const std::unique_ptr<Store> reader = Store::open(file, &problem, Store::Access::Read);
    QVERIFY2(reader, qPrintable(problem));
    QVERIFY(!reader->isWriter());
    first.reset();
    QVERIFY(!reader->isWriter());
    std::unique_ptr<Store> third = Store::open(file, &problem);
    QVERIFY2(third, qPrintable(problem));
    QVERIFY(third->isWriter());
    QCOMPARE(third->storeRound(other, StoreSamples::arrival(82), &problem), Outcome::Stored);
    // The reader sees what the writer stored since.
    const auto all = reader->rounds({}, &problem);
    QVERIFY2(all, qPrintable(problem));
    QCOMPARE(all->size(), 2);
    third.reset();
    QCOMPARE(Raw(file).number("SELECT COUNT(*) FROM rounds"), 2);
}

void tst_store::writerLockAcrossProcesses()
{
    SQLITE_ONLY();
    const QString file = freshLocation();
    QProcess holder;
    QByteArray pending;
    holder.start(writerProgram(), {file, "hold"});
    QVERIFY2(holder.waitForStarted(), qPrintable(holder.errorString()));
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(readLines(holder, pending), QStringList{"writer"});

    QString problem;
    std::unique_ptr<Store> store = Store::open(file, &problem);
    QVERIFY2(store, qPrintable(problem));
    QVERIFY(!store->isWriter());
    QCOMPARE(store->notWriterReason(),
             QString("another tallibox is storing into %1 (process %2)").arg(file).arg(holder.processId()));

    // Killed, it leaves its lock file behind; a lock whose process is gone is taken over.
    holder.kill();
    QVERIFY(holder.waitForFinished());
    QVERIFY(QFileInfo::exists(file + ".lock"));
    store = Store::open(file, &problem);
    QVERIFY2(store, qPrintable(problem));
    QVERIFY2(store->isWriter(), qPrintable(store->notWriterReason()));

    // And the other way round: this process writes, the other one is told why it may not.
    QProcess second;
    pending.clear();
    second.start(writerProgram(), {file, "hold"});
    QVERIFY(second.waitForReadyRead(30000));
    QCOMPARE(readLines(second, pending),
             QStringList{QString("reader: another tallibox is storing into %1 (process %2)")
                             .arg(file)
                             .arg(QCoreApplication::applicationPid())});
    second.closeWriteChannel();
    QVERIFY(second.waitForFinished());
    QCOMPARE(second.exitCode(), 0);
}

void tst_store::killedWriterLosesNothing_data()
{
    QTest::addColumn<int>("after");
    QTest::newRow("after 3 rounds") << 3;
    QTest::newRow("after 17 rounds") << 17;
    QTest::newRow("after 40 rounds") << 40;
}

// A collector killed at any moment loses no round it had stored, and leaves no part of one.
void tst_store::killedWriterLosesNothing()
{
    QFETCH(int, after);
    const QString location = freshLocation();
    const quint32 seed = 1000u * quint32(after);
    QProcess writer;
    writer.start(writerProgram(), {location, "write", "0", QString::number(seed)});
    QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
    QStringList lines;
    QByteArray pending;
    while (lines.size() < after) {
        QVERIFY2(writer.waitForReadyRead(60000), qPrintable(lines.join('\n')));
        lines += readLines(writer, pending);
    }
    writer.kill(); // SIGKILL, in the middle of its next round
    QVERIFY(writer.waitForFinished());
    lines += readLines(writer, pending);

    QString problem;
    const std::unique_ptr<Store> store = Store::open(location, &problem);
    QVERIFY2(store, qPrintable(problem));
    const auto all = store->rounds({}, &problem);
    QVERIFY2(all, qPrintable(problem));
    // Every round it said it stored is there, whole; at most the one it was storing besides.
    QVERIFY2(all->size() == lines.size() || all->size() == lines.size() + 1,
             qPrintable(QString("%1 rounds stored, %2 reported").arg(all->size()).arg(lines.size())));
    for (int i = 0; i < all->size(); ++i) {
        const RoundDetail expected = StoreSamples::round(seed + i, 10 + int((seed + i) % 40));
        if (i < lines.size())
            QCOMPARE(lines.at(i), "stored " + idText(expected));
        const std::optional<Store::StoredRound> stored = store->round(expected.id, &problem);
        QVERIFY2(stored, qPrintable(problem));
        CHECKED(compareRound(stored->round, expected));
    }
}

void tst_store::readOnlyFile()
{
    SQLITE_ONLY();
    const QString file = freshLocation();
    QString problem;
    const RoundDetail round = StoreSamples::round(91, 4);
    {
        const std::unique_ptr<Store> store = Store::open(file, &problem);
        QVERIFY2(store, qPrintable(problem));
        QCOMPARE(store->storeRound(round, StoreSamples::arrival(91), &problem), Outcome::Stored);
    }
    // Root may write any file whatever its mode: for root the file is bound over itself read-only,
    // in this test's own mount namespace.
    const bool root = ::geteuid() == 0;
    if (root) {
        const QString missing = privateMountsMissing();
        if (!missing.isEmpty())
            QSKIP(qPrintable("as root a read-only file needs a mount of its own: " + missing));
        const QByteArray path = QFile::encodeName(file);
        QVERIFY2(::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0,
                 std::strerror(errno));
        QVERIFY2(::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0,
                 std::strerror(errno));
    } else {
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    bool undone = false;
    const auto undo = [&] {
        if (undone)
            return;
        undone = true;
        if (root)
            ::umount2(QFile::encodeName(file).constData(), MNT_DETACH);
        else
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    };
    const auto undoAtTheEnd = qScopeGuard(undo);

    QVERIFY(!Store::open(file, &problem));
    QCOMPARE(problem, file + " is read-only: nothing could be stored in it.");

    undo();
    const std::unique_ptr<Store> store = Store::open(file, &problem);
    QVERIFY2(store, qPrintable(problem));
    const RoundDetail next = StoreSamples::round(92, 4);
    QCOMPARE(store->storeRound(next, StoreSamples::arrival(92), &problem), Outcome::Stored);
    for (const RoundDetail &expected : {round, next}) {
        const std::optional<Store::StoredRound> stored = store->round(expected.id, &problem);
        QVERIFY2(stored, qPrintable(problem));
        CHECKED(compareRound(stored->round, expected));
    }
}

// The store on a small file system of its own that fills up: the round that does not fit is
// refused with the database's reason, nothing of it is kept, and once there is room again the
// same store stores it.
void tst_store::diskFull()
{
    SQLITE_ONLY();
    const QString missing = privateMountsMissing();
    if (!missing.isEmpty())
        QSKIP(qPrintable("a full disk needs a file system of the test's own: " + missing));
    const QString folder = mDir.filePath("small");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray path = QFile::encodeName(folder);
    if (::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") != 0)
        QSKIP(qPrintable(QString("cannot mount a tmpfs: %1").arg(std::strerror(errno))));
    const auto unmount = qScopeGuard([&] { ::umount2(path.constData(), MNT_DETACH); });

    const QString file = folder + "/store.sqlite";
    QString problem;
    std::unique_ptr<Store> store = Store::open(file, &problem);
    QVERIFY2(store, qPrintable(problem));
    const RoundDetail first = StoreSamples::round(101, 10);
    QCOMPARE(store->storeRound(first, StoreSamples::arrival(101), &problem), Outcome::Stored);

    // Fill every byte that is left.
    {
        QFile filler(folder + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        for (const int size : {65536, 4096, 512, 1}) {
            const QByteArray chunk(size, 'x');
            while (filler.write(chunk) == size) {
            }
        }
    }
    const RoundDetail big = StoreSamples::round(102, 100);
    QCOMPARE(store->storeRound(big, StoreSamples::arrival(102), &problem), Outcome::Failed);
    QVERIFY2(problem.startsWith("cannot store round " + idText(big) + " in " + file + ": "),
             qPrintable(problem));
    QVERIFY2(problem.contains("full"), qPrintable(problem));
    QVERIFY2(!problem.contains('\n') && !problem.contains("Unknown error"), qPrintable(problem));
    {
        Raw raw(file);
        QCOMPARE(raw.number("SELECT COUNT(*) FROM problems WHERE round_id = ?", {idText(big)}), 0);
        QCOMPARE(raw.number("SELECT COUNT(*) FROM rounds"), 1);
    }

    QVERIFY(QFile::remove(folder + "/filler"));
    QCOMPARE(store->storeRound(big, StoreSamples::arrival(102), &problem), Outcome::Stored);
    store = Store::open(file, &problem, Store::Access::Read);
    QVERIFY2(store, qPrintable(problem));
    for (const RoundDetail &expected : {first, big}) {
        const std::optional<Store::StoredRound> stored = store->round(expected.id, &problem);
        QVERIFY2(stored, qPrintable(problem));
        CHECKED(compareRound(stored->round, expected));
    }
    store.reset();
}

// ---------------------------------------------------------------------------------------------
// PostgreSQL: many classrooms in one database

void tst_store::postgresTwoCollectors()
{
    POSTGRES_ONLY();
    const QString location = freshLocation();
    QString problem;
    std::unique_ptr<Store> first = Store::open(location, &problem);
    QVERIFY2(first, qPrintable(problem));
    const std::unique_ptr<Store> second = Store::open(location, &problem);
    QVERIFY2(second, qPrintable(problem));
    QVERIFY(first->isWriter() && second->isWriter());

    // Both hear the same round.
    const RoundDetail round = StoreSamples::round(111, 6);
    QCOMPARE(first->storeRound(round, StoreSamples::arrival(111), &problem), Outcome::Stored);
    QCOMPARE(second->storeRound(round, StoreSamples::arrival(111), &problem), Outcome::AlreadyStored);

    // A group's plain reports are stored by the collector that stored one first, until it goes.
    Store::Arrival inA{at(2026, 5, 3, 10, 0, 0, 0, 120), "192.168.1.23", "classroom12"};
    Store::Arrival inB = inA;
    inB.group = "classroom14";
    QCOMPARE(first->storeReport("Ann one", inA, &problem), Outcome::Stored);
    QCOMPARE(second->storeReport("Ann one", inA, &problem), Outcome::AlreadyStored);
    QCOMPARE(second->storeReport("Ben one", inB, &problem), Outcome::Stored);
    QCOMPARE(first->storeReport("Ben one", inB, &problem), Outcome::AlreadyStored);
    // The server lets the lock go once the first collector's connection has ended, a moment
    // after it closes; until then the report is left to it and nothing is stored.
    first.reset();
    inA.at = inA.at.addSecs(60);
    Outcome outcome;
    const QDeadlineTimer patience(30000);
    while ((outcome = second->storeReport("Ann two", inA, &problem)) == Outcome::AlreadyStored &&
           !patience.hasExpired())
        QTest::qWait(10);
    QCOMPARE(outcome, Outcome::Stored);

    // A class board beside them reads, and never stores.
    const std::unique_ptr<Store> board = Store::open(location, &problem, Store::Access::Read);
    QVERIFY2(board, qPrintable(problem));
    QVERIFY(!board->isWriter());
    QCOMPARE(board->storeRound(StoreSamples::round(112, 2), StoreSamples::arrival(112), &problem),
             Outcome::Failed);
    QCOMPARE(problem, "the store " + location + " is open for reading only");
    QCOMPARE(board->storeReport("Ann", inA, &problem), Outcome::Failed);
    QVERIFY(board->round(round.id, &problem));

    Raw raw(location);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM rounds"), 1);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM problems"), 6);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM reports WHERE group_name = 'classroom12'"), 2);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM reports WHERE group_name = 'classroom14'"), 1);

    // Two processes storing the same rounds at the same time: each round once, whole.
    QProcess a, b;
    a.start(writerProgram(), {location, "write", "40", "2000"});
    b.start(writerProgram(), {location, "write", "40", "2000"});
    QVERIFY(a.waitForFinished(120000) && b.waitForFinished(120000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    QByteArray pendingA, pendingB;
    const QStringList linesA = readLines(a, pendingA), linesB = readLines(b, pendingB);
    QCOMPARE(linesA.size(), 40);
    QCOMPARE(linesB.size(), 40);
    qint64 problems = 6;
    for (int i = 0; i < 40; ++i) {
        const RoundDetail expected = StoreSamples::round(2000 + i, 10 + int((2000 + i) % 40));
        const QString id = idText(expected);
        const QStringList both = {linesA.at(i), linesB.at(i)};
        QVERIFY2(both.contains("stored " + id) && both.contains("already " + id),
                 qPrintable(both.join(", ")));
        problems += expected.problems.size();
    }
    QCOMPARE(raw.number("SELECT COUNT(*) FROM rounds"), 41);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM problems"), problems);
}

void tst_store::postgresConnectionLost()
{
    POSTGRES_ONLY();
    const QString location = freshLocation();
    QString problem;
    const std::unique_ptr<Store> store = Store::open(location, &problem);
    QVERIFY2(store, qPrintable(problem));
    const RoundDetail first = StoreSamples::round(121, 5);
    QCOMPARE(store->storeRound(first, StoreSamples::arrival(121), &problem), Outcome::Stored);

    // The server ends the store's connection, as a restart would.
    const QString database = StoreLocation::parse(location, &problem)->database;
    QVERIFY(adminExec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + database +
                      "' AND pid <> pg_backend_pid()"));
    const RoundDetail second = StoreSamples::round(122, 5);
    QCOMPARE(store->storeRound(second, StoreSamples::arrival(122), &problem), Outcome::Failed);
    QVERIFY2(problem.startsWith("cannot store round " + idText(second)), qPrintable(problem));
    QVERIFY2(problem.contains("terminat") || problem.contains("closed the connection"), qPrintable(problem));
    QVERIFY2(!problem.contains('\n') && !problem.contains("Unknown error"), qPrintable(problem));

    // The next try connects again.
    QCOMPARE(store->storeRound(second, StoreSamples::arrival(122), &problem), Outcome::Stored);
    QCOMPARE(store->storeReport("Ann", StoreSamples::arrival(123), &problem), Outcome::Stored);
    Raw raw(location);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM rounds"), 2);
    QCOMPARE(raw.number("SELECT COUNT(*) FROM problems"), 10);
}

void tst_store::postgresLogins_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("reason"); // empty: it opens
    QTest::newRow("password from PGPASSFILE") << "password file"
                                              << "";
    QTest::newRow("no password anywhere") << "no password"
                                          << "no password supplied";
    QTest::newRow("no such database") << "missing"
                                      << "does not exist";
    QTest::newRow("a database in LATIN1") << "latin1"
                                          << "the database's encoding is LATIN1, and a store needs UTF8";
}

void tst_store::postgresLogins()
{
    POSTGRES_ONLY();
    QFETCH(QString, made);
    QFETCH(QString, reason);
    const QString password = "Fenster 7 Gr\u00fcn:'\\";
    const QString database = QStringLiteral("zt_login_%1").arg(++mCount);
    QSqlQuery role(QSqlDatabase::database("admin"));
    if (!role.exec("SELECT 1 FROM pg_roles WHERE rolname = 'tallibox_pw'") || !role.next())
        QVERIFY(adminExec("CREATE ROLE tallibox_pw LOGIN PASSWORD 'Fenster 7 Grün:''\\'"));
    // The superuser logs in by peer authentication, the role tallibox_pw by password.
    QString location = postgresUrl(database, "tallibox_pw");
    if (made == "latin1") {
        QVERIFY(adminExec("CREATE DATABASE " + database + " ENCODING 'LATIN1' TEMPLATE template0"));
        location = postgresUrl(database);
    } else if (made == "missing") {
        location = postgresUrl(database);
    } else {
        QVERIFY(adminExec("CREATE DATABASE " + database + " OWNER tallibox_pw"));
    }

    // libpq reads a password file only when only its owner may read it.
    const QString passFile = mDir.filePath(QStringLiteral("pgpass-%1").arg(mCount));
    if (made == "password file") {
        QFile file(passFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QString escaped = password;
        escaped.replace("\\", "\\\\").replace(":", "\\:");
        file.write(("*:*:" + database + ":tallibox_pw:" + escaped + "\n").toUtf8());
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    const QByteArray saved = qgetenv("PGPASSFILE");
    qputenv("PGPASSFILE", QFile::encodeName(passFile));
    const auto restore = qScopeGuard([&] {
        if (saved.isNull())
            qunsetenv("PGPASSFILE");
        else
            qputenv("PGPASSFILE", saved);
    });

    QString problem;
    const std::unique_ptr<Store> store = Store::open(location, &problem);
    if (reason.isEmpty()) {
        QVERIFY2(store, qPrintable(problem));
        QCOMPARE(store->describe(), location);
        const RoundDetail round = StoreSamples::round(131, 2);
        QCOMPARE(store->storeRound(round, StoreSamples::arrival(131), &problem), Outcome::Stored);
        QVERIFY(store->round(round.id, &problem));
        return;
    }
    QVERIFY(!store);
    QVERIFY2(problem.startsWith("cannot open " + location) || problem.startsWith("cannot use " + location),
             qPrintable(problem));
    QVERIFY2(problem.contains(reason), qPrintable(problem));
    QVERIFY2(!problem.contains('\n') && !problem.contains(password), qPrintable(problem));
}

QTEST_GUILESS_MAIN(tst_store)
#include "tst_store.moc"
