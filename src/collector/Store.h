#pragma once

// STAND-IN until the database store is merged: this header and Store.cpp are replaced by the
// store's own, whose public interface is exactly this one. The collector reaches the store
// through StoreSink only.

#include "core/report/RoundDetail.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QUuid>

#include <memory>

class Store
{
public:
    // "" is the default SQLite file; a path, an SQLite file; "postgresql://...", a database.
    static std::unique_ptr<Store> open(const QString &location, QString *problem);
    static QString defaultLocation();
    ~Store();
    QString describe() const;

    struct Arrival {
        QDateTime at;
        QString sender;
        QString group;
    };
    enum class Outcome { Stored, AlreadyStored, Failed };
    // One transaction; a round is kept once by its id.
    Outcome storeRound(const RoundDetail &round, const Arrival &arrival, QString *problem);
    // A plain score report (command 510).
    Outcome storeReport(const QString &record, const Arrival &arrival, QString *problem);
    // False when another process already stores into this store.
    bool isWriter() const;

private:
    Store() = default;
    QString m_location;
    int m_lockFd = -1;
    bool m_writer = false;
    QSet<QUuid> m_rounds;
};
