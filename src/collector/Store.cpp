/*
 * Keeps received rounds and score reports in an SQLite file or a PostgreSQL database, each Store
 * on a Qt SQL connection under a name of its own. open checks the location, takes a lock file for
 * an SQLite writer, connects, and checks the schema version, migrating it only when it is older
 * and this Store may write. A Store that failed to take the lock still opens as a reader and keeps
 * the reason. storeRound and storeReport write through prepared queries kept between calls; any
 * failure marks the connection suspect, and the next store pings it or reconnects. round, rounds
 * and reports read rows back, decoding text and times through StoreValues.
 */
#include "collector/Store.h"

#include "collector/StoreSchema.h"
#include "collector/StoreValues.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>

#include <QCoreApplication>

namespace
{
// The store's messages, in the language of the teacher's desktop.
struct StoreText {
    // Lets the anonymous struct call tr() with "Store" as its translation context.
    Q_DECLARE_TR_FUNCTIONS(Store)
};
} // namespace

using namespace StoreValues;
using StoreSchema::errorText;

namespace
{
// The order of these columns is the order of the indices roundFromRow reads, 0 (id) to 16
// (practice). The _utc columns are written but never read back.
const QString roundColumns = QStringLiteral(
    "id, received_at, sender, group_name, app, host, pupil, kind, clock, started, ended, outcome, total, "
    "score, seconds, record, practice");

QString newConnectionName()
{
    // Static and atomic, so every Store on any thread gets a connection name of its own; Qt SQL
    // keeps connections by name.
    static QAtomicInt counter;
    return QStringLiteral("zorvadi-store-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString lockProblem(const QLockFile &lock, const QString &file)
{
    // LockFailedError means another process holds the lock; its process id is shown when the lock
    // file can be read. getLockInfo is not const, hence the cast. Any other error means the lock
    // file could not be made at all.
    if (lock.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        if (const_cast<QLockFile &>(lock).getLockInfo(&pid, &host, &app))
            return StoreText::tr("another tallibox is storing into %1 (process %2)").arg(file).arg(pid);
        return StoreText::tr("another tallibox is storing into %1").arg(file);
    }
    return StoreText::tr("cannot make the lock file %1.lock beside the store (%2), so this tallibox may only "
                         "read %1")
        .arg(file, lock.error() == QLockFile::PermissionError ? StoreText::tr("permission denied")
                                                              : StoreText::tr("unknown error"));
}

QVariant textValue(const QString &text)
{
    return textToStored(text);
}

QVariant timeValue(const QDateTime &time)
{
    // An invalid time is bound as a null typed as text, and in utcValue as a null typed as a
    // 64-bit integer, so the column gets NULL rather than an empty value.
    return time.isValid() ? QVariant(timeToStored(time)) : QVariant(QMetaType::fromType<QString>());
}

QVariant utcValue(const QDateTime &time)
{
    return time.isValid() ? QVariant(utcMilliseconds(time)) : QVariant(QMetaType::fromType<qint64>());
}
} // namespace

QString Store::defaultLocation()
{
    return StoreLocation::defaultFile();
}

// Only records its arguments; open sets mDb and mVersion afterwards.
Store::Store(const StoreLocation &location, bool writer, std::unique_ptr<QLockFile> lock,
             const QString &notWriter)
    : mLocation(location), mConnectionName(newConnectionName()), mWriter(writer), mLock(std::move(lock)),
      mNotWriter(notWriter)
{
}

Store::~Store()
{
    // The prepared queries and the connection are let go before removeDatabase, which Qt expects
    // once nothing uses the connection any more.
    forgetConnection();
    mDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(mConnectionName);
    // The lock goes last, once the file is closed.
    mLock.reset();
}

std::unique_ptr<Store> Store::open(const QString &text, QString *problem, Access access)
{
    const std::optional<StoreLocation> location = StoreLocation::parse(text, problem);
    if (!location)
        return nullptr;

    std::unique_ptr<QLockFile> lock;
    QString notWriter = StoreText::tr("the store %1 is open for reading only").arg(location->describe());
    if (location->kind == StoreLocation::Kind::SqliteFile) {
        const QString &file = location->file;
        const QFileInfo info(file);
        // Only the default location (empty text) gets its folder made; a path that was given must
        // already have one.
        if (text.isEmpty() && !QDir().mkpath(info.absolutePath())) {
            *problem = StoreText::tr("cannot make the folder %1 for the store.").arg(info.absolutePath());
            return nullptr;
        }
        if (!QFileInfo(info.absolutePath()).isDir()) {
            *problem = StoreText::tr("the folder of %1 does not exist.").arg(file);
            return nullptr;
        }
        if (info.isDir()) {
            *problem = StoreText::tr("%1 is a folder, not a store file.").arg(file);
            return nullptr;
        }
        // The lock is tried once, without waiting. Failing it does not fail open: the Store
        // becomes a reader, and notWriter says why.
        if (access == Access::Write) {
            lock = std::make_unique<QLockFile>(file + QStringLiteral(".lock"));
            // A lock whose process is gone (killed, crashed) is taken over; one whose process
            // runs is never taken, however old.
            lock->setStaleLockTime(0);
            if (!lock->tryLock(0)) {
                notWriter = lockProblem(*lock, file);
                lock.reset();
            } else if (info.exists() && !info.isWritable()) {
                *problem = StoreText::tr("%1 is read-only: nothing could be stored in it.").arg(file);
                return nullptr;
            }
        }
        // A reader cannot create the file, so a missing file fails, and the message carries the
        // reason it is not a writer.
        if (!lock && !info.exists()) {
            *problem = StoreText::tr("%1 does not exist yet (%2).").arg(file, notWriter);
            return nullptr;
        }
    }

    // PostgreSQL has no lock file, so the access asked for decides.
    const bool writer =
        location->kind == StoreLocation::Kind::SqliteFile ? lock != nullptr : access == Access::Write;
    std::unique_ptr<Store> store(new Store(*location, writer, std::move(lock), notWriter));
    store->mDb = location->addConnection(store->mConnectionName);
    // The connection is invalid when the driver plugin cannot be loaded.
    if (!store->mDb.isValid()) {
        *problem = location->kind == StoreLocation::Kind::SqliteFile
                       ? StoreText::tr("Qt's SQLite driver is not installed (Debian: libqt6sql6-sqlite).")
                       : StoreText::tr("Qt's PostgreSQL driver is not installed (Debian: libqt6sql6-psql).");
        return nullptr;
    }
    if (!store->connect(problem))
        return nullptr;

    const QString where = location->describe();
    const StoreSchema::Found found = StoreSchema::inspect(store->mDb, location->kind, problem);
    if (!found.ok) {
        *problem = StoreText::tr("cannot read %1: %2").arg(where, *problem);
        return nullptr;
    }
    if (found.foreign) {
        *problem = StoreText::tr("%1 holds tables of something else and is not a tallibox store; "
                                 "give an empty database or a new file.")
                       .arg(where);
        return nullptr;
    }
    // A newer version fails. An older one is migrated, but only by a writer. An equal one passes
    // unchanged.
    const int current = StoreSchema::currentVersion();
    if (found.version > current) {
        *problem =
            StoreText::tr("%1 was made by a newer tallibox (store version %2; this one knows up to %3).")
                .arg(where)
                .arg(found.version)
                .arg(current);
        return nullptr;
    }
    if (found.version < current) {
        if (!store->isWriter()) {
            *problem = StoreText::tr("%1 is at store version %2, older than this tallibox's %3, and only a "
                                     "writer may bring it up to date (%4).")
                           .arg(where)
                           .arg(found.version)
                           .arg(current)
                           .arg(notWriter);
            return nullptr;
        }
        QString why;
        if (!StoreSchema::migrate(store->mDb, location->kind, StoreSchema::steps(), &why)) {
            *problem = QStringLiteral("%1: %2").arg(where, why);
            return nullptr;
        }
    }
    // Reached only when the store was current or migrate succeeded.
    store->mVersion = current;
    return store;
}

bool Store::connect(QString *problem)
{
    const QString where = describe();
    // Closes on every failure, so no half-set-up connection stays open.
    const auto fail = [&](const QSqlError &error) {
        *problem = StoreText::tr("cannot open %1: %2").arg(where, errorText(error));
        mDb.close();
        return false;
    };
    if (!mDb.open())
        return fail(mDb.lastError());
    QSqlQuery query(mDb);
    if (mLocation.kind == StoreLocation::Kind::SqliteFile) {
        // Durability: with write-ahead logging a commit is in the log before it returns, and
        // with synchronous=FULL the log is on the disk, so neither a killed process nor a lost
        // power supply loses a round that was stored. Readers (a class board) do not wait on it.
        if (isWriter()) {
            for (const char *pragma :
                 {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", "PRAGMA foreign_keys = ON"})
                if (!query.exec(QLatin1String(pragma)))
                    return fail(query.lastError());
        } else if (!query.exec(QStringLiteral("PRAGMA query_only = ON"))) {
            return fail(query.lastError());
        }
        return true;
    }
    // The driver speaks UTF-8 with the server; a database in another encoding would refuse or
    // change letters of names.
    if (!query.exec(QStringLiteral("SHOW server_encoding")) || !query.next())
        return fail(query.lastError());
    // Any encoding but UTF8 fails; only the first 40 characters of the name go into the message.
    const QString encoding = query.value(0).toString();
    if (encoding != QLatin1String("UTF8")) {
        *problem = StoreText::tr("cannot use %1: the database's encoding is %2, and a store needs UTF8 "
                                 "(createdb -E UTF8 -T template0 ...).")
                       .arg(where, encoding.left(40));
        mDb.close();
        return false;
    }
    // A store opened to read cannot write even by mistake.
    if (!isWriter() && !query.exec(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY")))
        return fail(query.lastError());
    return true;
}

void Store::forgetConnection()
{
    // Prepared queries belong to the old connection, so they are dropped and prepared again on the
    // next. mReportGroups is cleared because PostgreSQL session advisory locks end with the
    // session.
    mInsertRound.reset();
    mInsertProblem.reset();
    mInsertReport.reset();
    mReportGroups.clear();
    if (mDb.isValid())
        mDb.close();
}

bool Store::ensureConnected(QString *problem)
{
    // A database is touched only after a failure has set mSuspect; otherwise this returns at once.
    if (!mSuspect)
        return true;
    QSqlQuery ping(mDb);
    if (mDb.isOpen() && ping.exec(QStringLiteral("SELECT 1"))) {
        mSuspect = false;
        return true;
    }
    // The ping query is let go before forgetConnection closes the connection it ran on.
    ping = QSqlQuery();
    forgetConnection();
    if (!connect(problem))
        return false;
    mSuspect = false;
    return true;
}

QString Store::describe() const
{
    return mLocation.describe();
}

int Store::schemaVersion() const
{
    return mVersion;
}

bool Store::isWriter() const
{
    return mWriter;
}

QString Store::notWriterReason() const
{
    return isWriter() ? QString() : mNotWriter;
}

namespace
{
QSqlQuery *prepared(std::unique_ptr<QSqlQuery> &slot, const QSqlDatabase &db, const QString &sql,
                    QSqlError *error)
{
    // Prepares once per slot. On failure the slot stays empty, so the next call tries again.
    if (!slot) {
        auto query = std::make_unique<QSqlQuery>(db);
        if (!query->prepare(sql)) {
            *error = query->lastError();
            return nullptr;
        }
        slot = std::move(query);
    }
    return slot.get();
}
} // namespace

Store::Outcome Store::storeRound(const RoundDetail &round, const Arrival &arrival, QString *problem)
{
    // Readers and rounds without an id are refused before the database is touched.
    if (!isWriter()) {
        *problem = mNotWriter;
        return Outcome::Failed;
    }
    if (round.id.isNull()) {
        *problem = StoreText::tr("a round without an id is not stored.");
        return Outcome::Failed;
    }
    const QString id = round.id.toString(QUuid::WithoutBraces);
    if (!ensureConnected(problem)) {
        *problem = StoreText::tr("cannot store round %1: %2").arg(id, *problem);
        return Outcome::Failed;
    }
    // Rolls back any open transaction and marks the connection suspect, so the next store first
    // pings it.
    const auto fail = [&](const QSqlError &error) {
        *problem = StoreText::tr("cannot store round %1 in %2: %3").arg(id, describe(), errorText(error));
        if (mDb.isOpen())
            mDb.rollback();
        mSuspect = true;
        return Outcome::Failed;
    };

    QSqlError error;
    QSqlQuery *insertRound = prepared(
        mInsertRound, mDb,
        QStringLiteral(
            "INSERT INTO rounds (id, received_at, received_utc, sender, group_name, app, host, pupil,"
            " kind, clock, started, started_utc, ended, ended_utc, outcome, total, score, seconds,"
            " record, practice) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
            " ON CONFLICT (id) DO NOTHING"),
        &error);
    // The problem insert is prepared only when the round insert was; error holds whichever failed.
    QSqlQuery *insertProblem =
        insertRound ? prepared(mInsertProblem, mDb,
                               QStringLiteral("INSERT INTO problems (round_id, position, dividend, divisor,"
                                              " quotient, remainder, answer, correct, step, ms)"
                                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                               &error)
                    : nullptr;
    if (!insertProblem)
        return fail(error);

    // The round and its problems go in one transaction, so either all of them are kept or none.
    if (!mDb.transaction())
        return fail(mDb.lastError());
    // Twenty values for the twenty placeholders, in the same order. Each time goes in twice: as
    // text with its offset, and as UTC milliseconds for filters and ordering.
    const QVariant values[] = {id,
                               timeValue(arrival.at),
                               utcValue(arrival.at),
                               textValue(arrival.sender),
                               textValue(arrival.group),
                               textValue(round.app),
                               textValue(round.host),
                               textValue(round.pupil),
                               textValue(round.kind),
                               int(round.clock),
                               timeValue(round.started),
                               utcValue(round.started),
                               timeValue(round.ended),
                               utcValue(round.ended),
                               textValue(round.outcome),
                               round.total,
                               round.score,
                               qint64(round.seconds),
                               textValue(round.record),
                               int(round.practice)};
    for (int i = 0; i < int(std::size(values)); ++i)
        insertRound->bindValue(i, values[i]);
    if (!insertRound->exec())
        return fail(insertRound->lastError());
    // ON CONFLICT DO NOTHING affects no row when the id is already kept. The rollback then ends
    // the empty transaction, and no problems are inserted again, so a repeated datagram is kept
    // once.
    if (insertRound->numRowsAffected() == 0) {
        mDb.rollback();
        return Outcome::AlreadyStored;
    }

    for (qsizetype i = 0; i < round.problems.size(); ++i) {
        const ProblemDetail &p = round.problems.at(i);
        insertProblem->bindValue(0, id);
        // Positions count from 1, in the order of round.problems; readProblems sorts by them.
        insertProblem->bindValue(1, int(i + 1));
        insertProblem->bindValue(2, p.dividend);
        insertProblem->bindValue(3, p.divisor);
        insertProblem->bindValue(4, p.quotient);
        insertProblem->bindValue(5, p.remainder);
        insertProblem->bindValue(6, textValue(answersToStored(p.answer)));
        insertProblem->bindValue(7, int(p.right));
        // An empty step is stored as NULL, and readProblems turns a NULL back into an empty
        // string.
        insertProblem->bindValue(8, p.step.isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                                     : textValue(p.step));
        insertProblem->bindValue(9, p.ms);
        if (!insertProblem->exec())
            return fail(insertProblem->lastError());
    }
    if (!mDb.commit())
        return fail(mDb.lastError());
    return Outcome::Stored;
}

bool Store::holdReportLock(const QString &group, bool *held, QString *problem)
{
    *held = mReportGroups.contains(group);
    if (*held)
        return true;
    QSqlQuery query(mDb);
    query.prepare(QStringLiteral("SELECT pg_try_advisory_lock(?)"));
    // The key comes from StoreSchema::advisoryLockKey over "reports", a line feed and the group's
    // UTF-8. The try returns false at once when another session holds it.
    query.addBindValue(StoreSchema::advisoryLockKey("reports\n" + group.toUtf8()));
    if (!query.exec() || !query.next()) {
        *problem = errorText(query.lastError());
        return false;
    }
    *held = query.value(0).toBool();
    if (*held)
        mReportGroups.insert(group);
    return true;
}

Store::Outcome Store::storeReport(const QString &record, const Arrival &arrival, QString *problem)
{
    if (!isWriter()) {
        *problem = mNotWriter;
        return Outcome::Failed;
    }
    const auto fail = [&](const QString &why) {
        *problem = StoreText::tr("cannot store a score report in %1: %2").arg(describe(), why);
        mSuspect = true;
        return Outcome::Failed;
    };
    QString why;
    if (!ensureConnected(&why))
        return fail(why);
    // On PostgreSQL, only the session holding the group's lock writes reports for that group.
    // Without it, this returns AlreadyStored and writes nothing.
    if (mLocation.kind == StoreLocation::Kind::Postgres) {
        bool held = false;
        if (!holdReportLock(arrival.group, &held, &why))
            return fail(why);
        if (!held)
            return Outcome::AlreadyStored;
    }
    QSqlError error;
    QSqlQuery *insert = prepared(mInsertReport, mDb,
                                 QStringLiteral("INSERT INTO reports (received_at, received_utc, sender,"
                                                " group_name, record) VALUES (?, ?, ?, ?, ?)"),
                                 &error);
    // A failed prepare goes through fail too, marking the connection suspect like any other error.
    if (!insert)
        return fail(errorText(error));
    insert->bindValue(0, timeValue(arrival.at));
    insert->bindValue(1, utcValue(arrival.at));
    insert->bindValue(2, textValue(arrival.sender));
    insert->bindValue(3, textValue(arrival.group));
    insert->bindValue(4, textValue(record));
    // One statement outside a transaction is a transaction of its own, committed when it returns.
    if (!insert->exec())
        return fail(errorText(insert->lastError()));
    return Outcome::Stored;
}

Store::StoredRound Store::roundFromRow(const QSqlQuery &row)
{
    StoredRound stored;
    RoundDetail &r = stored.round;
    // The indices follow roundColumns. seconds is read as a 64-bit value and cast to quint32.
    r.id = QUuid::fromString(row.value(0).toString());
    stored.arrival.at = timeFromStored(row.value(1).toString());
    stored.arrival.sender = textFromStored(row.value(2).toString());
    stored.arrival.group = textFromStored(row.value(3).toString());
    r.app = textFromStored(row.value(4).toString());
    r.host = textFromStored(row.value(5).toString());
    r.pupil = textFromStored(row.value(6).toString());
    r.kind = textFromStored(row.value(7).toString());
    r.clock = row.value(8).toInt() != 0;
    r.started = timeFromStored(row.value(9).toString());
    r.ended = timeFromStored(row.value(10).toString());
    r.outcome = textFromStored(row.value(11).toString());
    r.total = row.value(12).toInt();
    r.score = row.value(13).toInt();
    r.seconds = quint32(row.value(14).toLongLong());
    r.record = textFromStored(row.value(15).toString());
    r.practice = row.value(16).toInt() != 0;
    return stored;
}

// Run once the query of the round itself is done with: a PostgreSQL connection reads one result
// at a time.
bool Store::readProblems(RoundDetail &round, QString *problem) const
{
    const QString id = round.id.toString(QUuid::WithoutBraces);
    QSqlQuery problems(mDb);
    problems.setForwardOnly(true);
    problems.prepare(QStringLiteral("SELECT dividend, divisor, quotient, remainder, answer, correct, step, ms"
                                    " FROM problems WHERE round_id = ? ORDER BY position"));
    problems.addBindValue(id);
    if (!problems.exec()) {
        *problem = StoreText::tr("cannot read round %1: %2").arg(id, errorText(problems.lastError()));
        return false;
    }
    // Cleared first, so a round read twice does not collect its problems twice.
    round.problems.clear();
    while (problems.next()) {
        ProblemDetail p;
        p.dividend = problems.value(0).toInt();
        p.divisor = problems.value(1).toInt();
        p.quotient = problems.value(2).toInt();
        p.remainder = problems.value(3).toInt();
        const std::optional<QStringList> answer =
            answersFromStored(textFromStored(problems.value(4).toString()));
        // One answer that does not decode fails the whole read rather than giving back a partial
        // round.
        if (!answer) {
            *problem = StoreText::tr("round %1 has a problem whose answer is not a list of texts.").arg(id);
            return false;
        }
        p.answer = *answer;
        p.right = problems.value(5).toInt() != 0;
        p.step = problems.value(6).isNull() ? QString() : textFromStored(problems.value(6).toString());
        p.ms = problems.value(7).toLongLong();
        round.problems << p;
    }
    return true;
}

std::optional<Store::StoredRound> Store::round(const QUuid &id, QString *problem) const
{
    QSqlQuery query(mDb);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM rounds WHERE id = ?").arg(roundColumns));
    query.addBindValue(id.toString(QUuid::WithoutBraces));
    if (!query.exec()) {
        *problem = StoreText::tr("cannot read %1: %2").arg(describe(), errorText(query.lastError()));
        return std::nullopt;
    }
    // No row means no such id; the message names the id.
    if (!query.next()) {
        *problem = StoreText::tr("round %1 is not in the store.").arg(id.toString(QUuid::WithoutBraces));
        return std::nullopt;
    }
    StoredRound stored = roundFromRow(query);
    // Ends the round query before the problems query, as readProblems requires.
    query.finish();
    if (!readProblems(stored.round, problem))
        return std::nullopt;
    return stored;
}

std::optional<QList<Store::StoredRound>> Store::rounds(const RoundFilter &filter, QString *problem) const
{
    // The conditions are fixed texts; what the filter holds goes in as bound values.
    QString sql = QStringLiteral("SELECT %1 FROM rounds WHERE 1 = 1").arg(roundColumns);
    QVariantList values;
    if (filter.pupil) {
        // The same pupil value is bound twice, once for each placeholder.
        sql += QStringLiteral(" AND substr(pupil, 1, 100) = substr(?, 1, 100) AND pupil = ?");
        values << textValue(*filter.pupil) << textValue(*filter.pupil);
    }
    if (filter.kind) {
        sql += QStringLiteral(" AND kind = ?");
        values << textValue(*filter.kind);
    }
    if (filter.from.isValid()) {
        sql += QStringLiteral(" AND received_utc >= ?");
        values << utcMilliseconds(filter.from);
    }
    if (filter.to.isValid()) {
        sql += QStringLiteral(" AND received_utc < ?");
        values << utcMilliseconds(filter.to);
    }
    // Rounds received in the same millisecond come out in id order, so repeated reads agree.
    sql += QStringLiteral(" ORDER BY received_utc, id");

    QSqlQuery query(mDb);
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        *problem = StoreText::tr("cannot read %1: %2").arg(describe(), errorText(query.lastError()));
        return std::nullopt;
    }
    QList<StoredRound> found;
    while (query.next())
        found << roundFromRow(query);
    // next() returns false both at the end and on an error, so an error is checked for after the
    // loop.
    if (query.lastError().isValid()) {
        *problem = StoreText::tr("cannot read %1: %2").arg(describe(), errorText(query.lastError()));
        return std::nullopt;
    }
    query.finish();
    // Problems are read only after every round row is collected and the query is finished, with
    // one query per round.
    for (StoredRound &stored : found)
        if (!readProblems(stored.round, problem))
            return std::nullopt;
    return found;
}

std::optional<QList<Store::StoredReport>> Store::reports(const QDateTime &from, const QDateTime &to,
                                                         QString *problem) const
{
    QString sql = QStringLiteral("SELECT received_at, sender, group_name, record FROM reports WHERE 1 = 1");
    QVariantList values;
    // The range is half-open: from 10:00 to 11:00 takes a report at exactly 10:00:00.000 and
    // leaves out one at 11:00:00.000. An invalid end leaves that side open.
    if (from.isValid()) {
        sql += QStringLiteral(" AND received_utc >= ?");
        values << utcMilliseconds(from);
    }
    if (to.isValid()) {
        sql += QStringLiteral(" AND received_utc < ?");
        values << utcMilliseconds(to);
    }
    // Reports arriving in the same millisecond keep the order they were stored in on SQLite;
    // PostgreSQL has no such order to give.
    sql += mLocation.kind == StoreLocation::Kind::SqliteFile ? QStringLiteral(" ORDER BY received_utc, rowid")
                                                             : QStringLiteral(" ORDER BY received_utc");
    QSqlQuery query(mDb);
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        *problem = StoreText::tr("cannot read %1: %2").arg(describe(), errorText(query.lastError()));
        return std::nullopt;
    }
    QList<StoredReport> found;
    // Columns 0 to 3 of the select: the record goes first, then the arrival as time, sender and
    // group.
    while (query.next())
        found << StoredReport{textFromStored(query.value(3).toString()),
                              {timeFromStored(query.value(0).toString()),
                               textFromStored(query.value(1).toString()),
                               textFromStored(query.value(2).toString())}};
    return found;
}
