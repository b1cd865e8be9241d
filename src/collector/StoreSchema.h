#pragma once

#include "collector/StoreLocation.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

// The tables of a store and the steps that build them, the same SQL on SQLite and PostgreSQL.
// A database records its version in the table schema_version; each step brings it from the
// version before to its own, in one transaction, so that a step that fails leaves the database
// as it was. A later version is one more step at the end of steps().
namespace StoreSchema
{

struct Step {
    int version;
    QStringList statements;
};

// Every step from an empty database to the current version, in order.
const QList<Step> &steps();
int currentVersion();

// What a database holds: a store at some version (0 for a database without any table), or
// tables of something else.
struct Found {
    bool ok = false;      // false: could not be read (problem says why)
    bool foreign = false; // tables, but no schema_version: not a store
    int version = 0;
};
Found inspect(const QSqlDatabase &db, StoreLocation::Kind kind, QString *problem);

// Runs the steps the database has not had yet, in order, each in its own transaction. On
// PostgreSQL a transaction lock keeps two collectors starting at once from running the same step
// twice. Stops at the first step that fails and says why.
bool migrate(QSqlDatabase &db, StoreLocation::Kind kind, const QList<Step> &steps, QString *problem);

// A key for PostgreSQL's advisory locks, the same in every collector for the same name.
qint64 advisoryLockKey(const QByteArray &name);

// The database's reason for an error as one line, never empty.
QString errorText(const QSqlError &error);

} // namespace StoreSchema
