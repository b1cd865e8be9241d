/*
 * Turns a --db text into a StoreLocation and then into a Qt SQL connection. A text that starts
 * like a URL with a postgres or postgresql scheme goes to parsePostgres, which checks each part
 * and refuses passwords, fragments, repeated keys and unknown parameters. Any other text that is
 * not URL-like becomes an absolute, cleaned SQLite path, or the default file when it is empty.
 * describe rebuilds a URL for messages from the checked fields, and addConnection hands the same
 * fields to the QSQLITE or QPSQL driver without opening the connection. Each refusal writes one
 * line into problem and returns nullopt.
 */
#include "collector/StoreLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

#include <QCoreApplication>

namespace
{
// Why a store's location is refused, in the language of the teacher's desktop.
struct StoreLocationText {
    // Gives the struct a static tr whose context is StoreLocation, so these texts are translated
    // under that name.
    Q_DECLARE_TR_FUNCTIONS(StoreLocation)
};
} // namespace

namespace
{
// The only words accepted for sslmode=; the refusal message lists them in this order.
const QStringList sslModes = {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};

QString passwordAdvice()
{
    return StoreLocationText::tr(
        "a password does not belong in the store's URL, where anyone listing processes could read it: "
        "put it into ~/.pgpass (or the file PGPASSFILE names), or let the server know the login");
}

// Code points below 0x20 and DEL count as control characters.
bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// A whole number from 1 to max written with digits alone.
int number(const QString &text, int max)
{
    // Limiting the text to six digits keeps toInt from overflowing and refuses signs and spaces
    // before the range check: "5433" gives 5433, "007" gives 7, and "0" or "70000" give -1.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,6}$"));
    if (!digits.match(text).hasMatch())
        return -1;
    const int value = text.toInt();
    return value >= 1 && value <= max ? value : -1;
}

std::optional<StoreLocation> parsePostgres(const QString &text, QString *problem)
{
    // Each check below ends by returning this lambda, which wraps its reason in one frame and
    // yields nullopt.
    const auto refuse = [problem](const QString &why) {
        *problem = StoreLocationText::tr("the PostgreSQL URL is not usable: %1.").arg(why);
        return std::nullopt;
    };
    // StrictMode makes QUrl refuse malformed text instead of quietly repairing it.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        // Qt's reason ends with the whole text, which may hold a password: keep only the reason.
        const QString reason = url.errorString().section(QLatin1Char(';'), 0, 0).trimmed();
        return refuse(reason.isEmpty() ? StoreLocationText::tr("it is not a valid URL") : reason.toLower());
    }
    // Any colon in the user part means a password, even an empty one after "user:".
    if (url.userInfo().contains(QLatin1Char(':')))
        return refuse(passwordAdvice());
    if (url.hasFragment())
        return refuse(StoreLocationText::tr("it has a fragment (#...)"));

    StoreLocation location;
    location.kind = StoreLocation::Kind::Postgres;
    location.user = url.userName(QUrl::FullyDecoded);
    location.host = url.host(QUrl::FullyDecoded);
    // The port is -1 when the URL has none, which leaves it to libpq; an explicit 0 is refused.
    location.port = url.port(-1);
    if (location.port == 0)
        return refuse(StoreLocationText::tr("the port must be from 1 to 65535"));

    // The path is read still encoded, so a %2F inside the name is not taken for a slash. It is
    // decoded only after the checks, so "/my%2Fdb" passes and names the database "my/db".
    const QString path = url.path(QUrl::FullyEncoded);
    if (!path.startsWith(QLatin1Char('/')) || path.size() < 2)
        return refuse(StoreLocationText::tr("it names no database (postgresql://host/DATABASE)"));
    if (path.indexOf(QLatin1Char('/'), 1) >= 0)
        return refuse(StoreLocationText::tr("the path must be the database's name alone"));
    location.database = QUrl::fromPercentEncoding(path.mid(1).toUtf8());

    // A key given twice is refused even when both values are equal.
    QSet<QString> seen;
    const QUrlQuery query(url);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (seen.contains(key))
            return refuse(StoreLocationText::tr("%1= is given twice").arg(key));
        seen.insert(key);
        if (key == QLatin1String("password"))
            return refuse(passwordAdvice());
        if (key == QLatin1String("host")) {
            if (!location.host.isEmpty())
                return refuse(
                    StoreLocationText::tr("the host is given twice, before the database and as host="));
            if (!value.startsWith(QLatin1Char('/')))
                return refuse(
                    StoreLocationText::tr("host= must be the absolute folder of the server's Unix socket; "
                                          "a host name goes before the database: postgresql://HOST/db"));
            location.host = value;
        } else if (key == QLatin1String("port")) {
            // A :port in the authority has already set the port, so a port= after it is refused.
            if (location.port != -1)
                return refuse(StoreLocationText::tr("the port is given twice"));
            location.port = number(value, 65535);
            if (location.port < 0)
                return refuse(StoreLocationText::tr("the port must be from 1 to 65535"));
        } else if (key == QLatin1String("sslmode")) {
            if (!sslModes.contains(value))
                return refuse(StoreLocationText::tr("sslmode= must be one of %1")
                                  .arg(sslModes.join(QLatin1String(", "))));
            location.sslmode = value;
        } else if (key == QLatin1String("connect_timeout")) {
            // The timeout must be from 1 to 3600 seconds; -1 from number() means the text was
            // refused.
            location.connectTimeout = number(value, 3600);
            if (location.connectTimeout < 0)
                return refuse(
                    StoreLocationText::tr("connect_timeout= must be a number of seconds from 1 to 3600"));
        } else {
            // Only the first 40 characters of an unknown key are echoed into the message.
            return refuse(StoreLocationText::tr(
                              "unknown parameter \"%1\" (known: host, port, sslmode, connect_timeout)")
                              .arg(key.left(40)));
        }
    }
    // These checks run on decoded values, because a %0A in the URL decodes to a newline.
    for (const QString &part : {location.user, location.host, location.database})
        if (hasControlCharacter(part))
            return refuse(StoreLocationText::tr("it holds a control character"));
    return location;
}
} // namespace

QString StoreLocation::defaultFile()
{
    // When Qt finds no writable data folder the result is empty, and parse refuses an empty
    // default.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/tallibox/tallibox.sqlite");
}

std::optional<StoreLocation> StoreLocation::parse(const QString &text, QString *problem)
{
    // Any scheme followed by "://" counts as URL-like. The second pattern catches "postgres:db"
    // written without slashes, which the first pattern does not match.
    static const QRegularExpression urlLike(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
    static const QRegularExpression postgresWithoutSlashes(QStringLiteral("^postgres(ql)?:(?!//)"),
                                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = urlLike.match(text);
    if (match.hasMatch()) {
        const QString scheme = match.captured(1).toLower();
        if (scheme == QLatin1String("postgresql") || scheme == QLatin1String("postgres"))
            return parsePostgres(text, problem);
        *problem =
            StoreLocationText::tr("unknown kind of store \"%1://\": give a file name or a postgresql:// URL.")
                .arg(match.captured(1).left(40));
        return std::nullopt;
    }
    if (postgresWithoutSlashes.match(text).hasMatch()) {
        *problem = StoreLocationText::tr("a PostgreSQL store is written postgresql://host/database or "
                                         "postgresql:///database?host=/socket/folder.");
        return std::nullopt;
    }

    StoreLocation location;
    // A relative path is resolved against the current folder when parse runs. cleanPath then
    // removes "." and "..", so "./a/../b.sqlite" run in /home/t gives /home/t/b.sqlite.
    location.file = text.isEmpty() ? defaultFile() : QFileInfo(text).absoluteFilePath();
    if (location.file.isEmpty()) {
        *problem =
            StoreLocationText::tr("there is no data folder for the default store; give one with --db FILE.");
        return std::nullopt;
    }
    location.file = QDir::cleanPath(location.file);
    return location;
}

QString StoreLocation::describe() const
{
    if (kind == Kind::SqliteFile)
        return file;
    // A host that starts with '/' is a socket folder, so describe writes it as host= and leaves
    // the authority empty.
    const bool socket = host.startsWith(QLatin1Char('/'));
    QString text = QStringLiteral("postgresql://");
    if (!user.isEmpty())
        text += QString::fromUtf8(QUrl::toPercentEncoding(user)) + QLatin1Char('@');
    if (!socket) {
        // An IPv6 literal such as ::1 is bracketed, giving [::1], so that its colons are not read
        // as a port.
        text += host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
        if (port > 0)
            text += QLatin1Char(':') + QString::number(port);
    }
    text += QLatin1Char('/') + QString::fromUtf8(QUrl::toPercentEncoding(database));
    QStringList parameters;
    if (socket) {
        // The '/' characters are left unencoded so that a folder such as /run/postgresql stays
        // readable.
        parameters << QStringLiteral("host=") + QString::fromUtf8(QUrl::toPercentEncoding(host, "/"));
        if (port > 0)
            parameters << QStringLiteral("port=%1").arg(port);
    }
    if (!sslmode.isEmpty())
        parameters << QStringLiteral("sslmode=") + sslmode;
    if (connectTimeout > 0)
        parameters << QStringLiteral("connect_timeout=%1").arg(connectTimeout);
    if (!parameters.isEmpty())
        text += QLatin1Char('?') + parameters.join(QLatin1Char('&'));
    return text;
}

QSqlDatabase StoreLocation::addConnection(const QString &connectionName) const
{
    if (kind == Kind::SqliteFile) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(file);
        return db;
    }
    // The driver quotes every value it hands to libpq; the options are words and numbers
    // checked above.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    db.setDatabaseName(database);
    db.setUserName(user);
    db.setHostName(host);
    db.setPort(port);
    QStringList options;
    if (!sslmode.isEmpty())
        options << QStringLiteral("sslmode=") + sslmode;
    if (connectTimeout > 0)
        options << QStringLiteral("connect_timeout=%1").arg(connectTimeout);
    // The options are joined with ';' as QPSQL expects. The string is empty when neither option is
    // set.
    db.setConnectOptions(options.join(QLatin1Char(';')));
    return db;
}
