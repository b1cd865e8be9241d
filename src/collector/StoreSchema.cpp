#include "collector/StoreSchema.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QtEndian>

namespace StoreSchema
{

// Types that mean the same on both databases: TEXT, INTEGER (32 bits) and BIGINT (64 bits);
// booleans as INTEGER 0 or 1. The round's id is its UUID as lower-case text, 36 characters.
// Moments are ISO 8601 text with the offset they were taken at, beside the same moment in
// milliseconds since 1970 UTC for ordering and ranges. A pupil's name is looked up through its
// first 100 characters, so that the index stays within PostgreSQL's bound for an index entry
// however long a name is; so is a group.
//
// A pupil's name as the teacher keeps it is in pupil_names: one row for each spelling (typed, as
// it arrived) that the teacher gave another name (pupil). A spelling without a row is its own
// name. The rounds keep the name as it arrived.
const QList<Step> &steps()
{
    static const QList<Step> all = {
        {1,
         {QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
          QStringLiteral("CREATE TABLE rounds ("
                         " id TEXT PRIMARY KEY,"
                         " received_at TEXT NOT NULL, received_utc BIGINT NOT NULL,"
                         " sender TEXT NOT NULL, group_name TEXT NOT NULL,"
                         " app TEXT NOT NULL, host TEXT NOT NULL, pupil TEXT NOT NULL, kind TEXT NOT NULL,"
                         " clock INTEGER NOT NULL,"
                         " started TEXT, started_utc BIGINT, ended TEXT, ended_utc BIGINT,"
                         " outcome TEXT NOT NULL, total INTEGER NOT NULL, score INTEGER NOT NULL,"
                         " seconds BIGINT NOT NULL, record TEXT NOT NULL, practice INTEGER NOT NULL)"),
          QStringLiteral("CREATE TABLE problems ("
                         " round_id TEXT NOT NULL REFERENCES rounds (id) ON DELETE CASCADE,"
                         " position INTEGER NOT NULL,"
                         " dividend INTEGER NOT NULL, divisor INTEGER NOT NULL,"
                         " quotient INTEGER NOT NULL, remainder INTEGER NOT NULL,"
                         " answer TEXT NOT NULL, correct INTEGER NOT NULL, step TEXT, ms BIGINT NOT NULL,"
                         " PRIMARY KEY (round_id, position))"),
          QStringLiteral("CREATE TABLE reports ("
                         " received_at TEXT NOT NULL, received_utc BIGINT NOT NULL,"
                         " sender TEXT NOT NULL, group_name TEXT NOT NULL, record TEXT NOT NULL)"),
          QStringLiteral("CREATE INDEX rounds_by_pupil ON rounds (substr(pupil, 1, 100), received_utc)"),
          QStringLiteral("CREATE INDEX rounds_by_received ON rounds (received_utc)"),
          QStringLiteral("CREATE INDEX rounds_by_kind ON rounds (kind, received_utc)"),
          QStringLiteral("CREATE INDEX reports_by_received ON reports (received_utc)")}},
        // The class board: the names a teacher gives pupils, apart from what arrived, so that
        // nothing received is changed; and indexes for its questions about one group.
        {2,
         {QStringLiteral("CREATE TABLE pupil_names ("
                         " group_name TEXT NOT NULL, typed TEXT NOT NULL, pupil TEXT NOT NULL,"
                         " changed_utc BIGINT NOT NULL)"),
          QStringLiteral("CREATE INDEX pupil_names_by_typed ON pupil_names"
                         " (substr(group_name, 1, 100), substr(typed, 1, 100))"),
          QStringLiteral("CREATE INDEX rounds_by_group ON rounds (substr(group_name, 1, 100), received_utc)"),
          QStringLiteral("CREATE INDEX rounds_by_group_kind ON rounds"
                         " (substr(group_name, 1, 100), kind, received_utc)"),
          QStringLiteral(
              "CREATE INDEX reports_by_group ON reports (substr(group_name, 1, 100), received_utc)"),
          QStringLiteral("CREATE INDEX problems_by_fact ON problems"
                         " (round_id, correct, divisor, quotient)")}},
    };
    return all;
}

int currentVersion()
{
    return steps().last().version;
}

QString errorText(const QSqlError &error)
{
    QString text = error.databaseText().simplified();
    const QString driver = error.driverText().simplified();
    if (text.isEmpty())
        text = driver;
    else if (!driver.isEmpty() && !text.contains(driver))
        text += QStringLiteral(" (%1)").arg(driver);
    if (text.isEmpty() && !error.nativeErrorCode().isEmpty())
        text = QStringLiteral("error code %1").arg(error.nativeErrorCode());
    return text.isEmpty() ? QStringLiteral("the database gave no reason") : text;
}

qint64 advisoryLockKey(const QByteArray &name)
{
    const QByteArray digest = QCryptographicHash::hash("tallibox\n" + name, QCryptographicHash::Sha256);
    return qFromBigEndian<qint64>(digest.constData());
}

Found inspect(const QSqlDatabase &db, StoreLocation::Kind kind, QString *problem)
{
    Found found;
    QSqlQuery query(db);
    const QString tables =
        kind == StoreLocation::Kind::SqliteFile
            ? QStringLiteral(
                  "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")
            : QStringLiteral("SELECT table_name FROM information_schema.tables"
                             " WHERE table_schema = current_schema()");
    if (!query.exec(tables)) {
        *problem = errorText(query.lastError());
        return found;
    }
    bool any = false, versioned = false;
    while (query.next()) {
        any = true;
        versioned = versioned || query.value(0).toString() == QLatin1String("schema_version");
    }
    found.ok = true;
    if (!versioned) {
        found.foreign = any;
        return found;
    }
    if (!query.exec(QStringLiteral("SELECT MAX(version) FROM schema_version")) || !query.next()) {
        *problem = errorText(query.lastError());
        found.ok = false;
        return found;
    }
    found.version = query.value(0).toInt();
    return found;
}

bool migrate(QSqlDatabase &db, StoreLocation::Kind kind, const QList<Step> &steps, QString *problem)
{
    for (const Step &step : steps) {
        QSqlQuery query(db);
        const auto fail = [&](const QSqlError &error) {
            *problem = QStringLiteral("cannot bring the store to version %1: %2")
                           .arg(step.version)
                           .arg(errorText(error));
            db.rollback();
            return false;
        };
        if (!db.transaction())
            return fail(db.lastError());
        if (kind == StoreLocation::Kind::Postgres) {
            query.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
            query.addBindValue(advisoryLockKey("schema"));
            if (!query.exec())
                return fail(query.lastError());
        }
        // Read again under the lock: another collector may have run this step meanwhile.
        const Found found = inspect(db, kind, problem);
        if (!found.ok) {
            db.rollback();
            return false;
        }
        if (found.version >= step.version) {
            db.rollback();
            continue;
        }
        for (const QString &statement : step.statements)
            if (!query.exec(statement))
                return fail(query.lastError());
        if (!query.exec(QStringLiteral("DELETE FROM schema_version")))
            return fail(query.lastError());
        query.prepare(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
        query.addBindValue(step.version);
        if (!query.exec())
            return fail(query.lastError());
        if (!db.commit())
            return fail(db.lastError());
    }
    return true;
}

} // namespace StoreSchema
