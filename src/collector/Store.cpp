// STAND-IN until the database store is merged (see Store.h): keeps round ids in memory, so that
// repeats are told apart, and holds a lock on the location's file, so that a second collector on
// the same store is refused as it will be with the real one. It keeps nothing across runs.

#include "collector/Store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::unique_ptr<Store> Store::open(const QString &location, QString *problem)
{
    std::unique_ptr<Store> store(new Store);
    store->m_location = location.isEmpty() ? defaultLocation() : location;
    if (store->m_location.startsWith(QLatin1String("postgresql://"))) {
        if (problem)
            *problem = QStringLiteral("this build keeps rounds in memory only (no database store)");
        return nullptr;
    }
    QDir().mkpath(QFileInfo(store->m_location).absolutePath());
    store->m_lockFd =
        ::open(QFile::encodeName(store->m_location).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (store->m_lockFd < 0) {
        if (problem)
            *problem = QString::fromLocal8Bit(strerror(errno));
        return nullptr;
    }
    store->m_writer = ::flock(store->m_lockFd, LOCK_EX | LOCK_NB) == 0;
    return store;
}

QString Store::defaultLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/rounds.sqlite");
}

Store::~Store()
{
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString Store::describe() const
{
    return m_location;
}

Store::Outcome Store::storeRound(const RoundDetail &round, const Arrival &, QString *)
{
    if (m_rounds.contains(round.id))
        return Outcome::AlreadyStored;
    m_rounds.insert(round.id);
    return Outcome::Stored;
}

Store::Outcome Store::storeReport(const QString &, const Arrival &, QString *)
{
    return Outcome::Stored;
}

bool Store::isWriter() const
{
    return m_writer;
}
