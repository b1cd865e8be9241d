#pragma once

#include "collector/StoreLocation.h"
#include "core/report/RoundDetail.h"

#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

// The collector's database: every verified round with its problems, and every plain score
// report, kept through Qt SQL in a SQLite file or a PostgreSQL database (see StoreLocation).
//
// A round is stored in one transaction, committed before storeRound returns, and only once: the
// round's id is unique, so the three sends of a round and any replay of it are stored once, by
// any number of collectors. Outside input reaches the database only as bound values.
//
// A SQLite file has one writer at a time: the store that holds the lock file beside it
// (FILE.lock). Another store on the same file may read but not store. On PostgreSQL, where the
// classrooms of a school share one database, every store may store; the plain reports of a group
// are stored by one collector at a time, the one that holds PostgreSQL's advisory lock for that
// group, since a report carries nothing to tell two copies of it apart.
//
// A store belongs to the thread that opened it.
class Store
{
public:
    enum class Access {
        Write, // take the writer lock when it is free (tallibox)
        Read,  // never take it, never write (a class board beside a running tallibox)
    };

    // Opens the store at a location ("" = the default SQLite file), creating it and migrating
    // its schema to the current version. Null with a one-line reason on failure.
    static std::unique_ptr<Store> open(const QString &location, QString *problem,
                                       Access access = Access::Write);
    static QString defaultLocation();
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    QString describe() const; // for messages: the file, or postgresql://user@host/db (no secrets)
    int schemaVersion() const;

    struct Arrival {
        QDateTime at; // with the collector's offset from UTC
        QString sender;
        QString group;
        bool operator==(const Arrival &) const = default;
    };
    enum class Outcome {
        Stored,
        // The round is in the store already; or, for a plain report on PostgreSQL, another
        // collector of the same group stores that group's reports.
        AlreadyStored,
        Failed, // problem says why, in one line; nothing of it was kept; a retry may succeed
    };
    // One transaction per round: the round and one row per problem, unique by the round's id,
    // so the three sends and any replay are stored once. Committed before it returns Stored.
    Outcome storeRound(const RoundDetail &round, const Arrival &arrival, QString *problem);
    // A plain score report (command 510), as received (unscrambled record).
    Outcome storeReport(const QString &record, const Arrival &arrival, QString *problem);

    // Whether this process may store (it holds the store's writer lock).
    bool isWriter() const;
    // Why not, for messages: "another tallibox is storing into FILE (process 123)".
    QString notWriterReason() const;

    // Reading, for the class board.
    struct StoredRound {
        RoundDetail round;
        Arrival arrival;
    };
    struct StoredReport {
        QString record;
        Arrival arrival;
    };
    // Rounds in the order they arrived. Unset parts of the filter select everything; "from" is
    // included, "to" is not.
    struct RoundFilter {
        std::optional<QString> pupil; // the name exactly as typed
        std::optional<QString> kind;
        QDateTime from;
        QDateTime to;
    };
    std::optional<StoredRound> round(const QUuid &id, QString *problem) const;
    std::optional<QList<StoredRound>> rounds(const RoundFilter &filter, QString *problem) const;
    std::optional<QList<StoredReport>> reports(const QDateTime &from, const QDateTime &to,
                                               QString *problem) const;

private:
    // The class board's questions, on this store's connection.
    friend class ClassQueries;

    Store(const StoreLocation &location, bool writer, std::unique_ptr<QLockFile> lock,
          const QString &notWriter);
    bool connect(QString *problem);
    bool ensureConnected(QString *problem);
    bool holdReportLock(const QString &group, bool *held, QString *problem);
    static StoredRound roundFromRow(const QSqlQuery &row);
    bool readProblems(RoundDetail &round, QString *problem) const;
    void forgetConnection();

    StoreLocation mLocation;
    QString mConnectionName;
    QSqlDatabase mDb;
    bool mWriter;
    std::unique_ptr<QLockFile> mLock; // SQLite: the writer lock, when this store holds it
    QString mNotWriter;
    int mVersion = 0;
    // After a failure the connection is checked before the next use, and made again when it
    // is gone (a PostgreSQL server restarted, the network down for a while).
    bool mSuspect = false;
    QSet<QString> mReportGroups; // PostgreSQL: groups whose reports this store holds the lock for
    std::unique_ptr<QSqlQuery> mInsertRound, mInsertProblem, mInsertReport;
};
