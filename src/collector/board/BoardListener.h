#pragma once

#include "collector/Store.h"

#include <QObject>
#include <QString>

#include <memory>

class Collector;

// The class board's one tie to the collector library: it listens in the class's group with the
// same collector as tallibox (the same framing, the same checks of what arrives), keeps every
// round and score report in the board's store, and then says that something was stored. The
// windows show only what they read back from the store.
//
// What it needs from the collector, in one place, so that a collector that reads more (sealed
// round details) fits here alone: a round or report that passed the collector's checks, with
// its arrival (takeRound, takeReport); the messages that did not (refuse); whether it listens,
// and the group's address.
class BoardListener : public QObject
{
    Q_OBJECT
public:
    BoardListener(Store &store, const QString &group, quint16 port, QObject *parent = nullptr);
    ~BoardListener() override;

    // Binds the port and joins the group; only a store that may write listens, so that two
    // boards on one computer never store a round twice. On failure says why.
    bool start(QString *problem);
    bool isListening() const { return mListening; }
    QString group() const { return mGroup; }
    QString groupAddress() const;
    // Messages heard and refused: not read, or not verified.
    qint64 refused() const { return mRefused; }

    // The collector, for feeding it datagrams without a network.
    Collector &collector() { return *mCollector; }

    // What the collector hands on, checked: each is stored, and then stored() tells the windows.
    void takeRound(const RoundDetail &round, const Store::Arrival &arrival);
    void takeReport(const QString &record, const Store::Arrival &arrival);
    void refuse(const QString &sender, const QString &reason);

signals:
    // A round or report is in the store now (or was already: another collector stored it).
    void stored();
    void refusedChanged(qint64 count);
    // Storing failed; the text says why, in one line.
    void storeFailed(const QString &problem);

private:
    void kept(Store::Outcome outcome, const QString &problem);

    Store &mStore;
    QString mGroup;
    std::unique_ptr<Collector> mCollector;
    bool mListening = false;
    qint64 mRefused = 0;
};
