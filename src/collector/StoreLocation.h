#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// Where a store lives, as tallibox's --db names it: a SQLite file (a path, or "" for the default
// file), or a PostgreSQL database given as a URL:
//
//   postgresql://user@host:port/dbname
//   postgresql:///dbname?host=/run/postgresql          the server's Unix socket in that folder
//   postgresql://user@/dbname?host=/run/postgresql&port=5433
//
// ("postgres://" is the same). The URL carries no password: libpq finds one itself, in
// ~/.pgpass or the file PGPASSFILE names, or the server trusts the login (peer). What the URL
// leaves out, libpq takes from its environment (PGHOST, PGPORT, PGUSER ...) or its defaults.
// Every part is checked here, so that nothing in the text reaches libpq but a host, a port, a
// user, a database and the two options below, each as a quoted value.
struct StoreLocation {
    enum class Kind { SqliteFile, Postgres };
    Kind kind = Kind::SqliteFile;

    QString file; // SqliteFile: the absolute path

    // Postgres; an empty text or -1 leaves the value to libpq.
    QString user;
    QString host; // a host name, or an absolute folder: where the server's Unix socket lies
    int port = -1;
    QString database;
    QString sslmode;         // one of libpq's words, see sslModes
    int connectTimeout = -1; // seconds

    // The location for a text; with a one-line reason when it is refused. "" is the default file.
    static std::optional<StoreLocation> parse(const QString &text, QString *problem);
    // The file a store uses when given no location: tallibox/tallibox.sqlite under the user's
    // data folder ($XDG_DATA_HOME, by default ~/.local/share).
    static QString defaultFile();

    // For messages: the file, or the URL without anything secret (there is nothing secret in it).
    QString describe() const;
    // A new connection under that name, set up but not opened.
    QSqlDatabase addConnection(const QString &connectionName) const;
};
