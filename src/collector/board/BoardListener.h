#pragma once

#include "collector/RoundSink.h"
#include "collector/Store.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class ClassKey;
class Collector;
class Intake;

// The class board's one tie to the collector library: it listens in the class's group with the
// same collector as tallibox (the same framing, the same opening and checking of sealed round
// details with the class passphrase, the same reading of score reports), keeps every round and
// score report in the board's store, and then says that something was stored. The windows show
// only what they read back from the store.
class BoardListener : public QObject, private RoundSink
{
    Q_OBJECT
public:
    // Without a passphrase, sealed round details cannot be read: they are counted as refused.
    BoardListener(Store &store, const QString &group, const std::optional<QString> &passphrase, quint16 port,
                  QObject *parent = nullptr);
    ~BoardListener() override;

    // Binds the port and joins the group; only a store that may write listens, so that two
    // boards on one computer never store a round twice. On failure says why.
    bool start(QString *problem);
    bool isListening() const { return mListening; }
    QString group() const { return mGroup; }
    QString groupAddress() const;
    // Messages heard and refused: not verified, not readable, or sealed with no passphrase here.
    qint64 refused() const;

    // The collector, for feeding it datagrams without a network.
    Collector &collector() { return *mCollector; }

    // A checked round or report, with its arrival: each is stored, and then stored() tells the
    // windows. The collector hands on what it received through these.
    void takeRound(const RoundDetail &round, const Store::Arrival &arrival);
    void takeReport(const QString &record, const Store::Arrival &arrival);

signals:
    // A round or report is in the store now (or was already: another collector stored it).
    void stored();
    void refusedChanged(qint64 count);
    // Storing failed; the text says why, in one line.
    void storeFailed(const QString &problem);

private:
    // The collector's sink: the board's store.
    Outcome storeRound(const RoundDetail &round, const Arrival &arrival, QString *problem) override;
    Outcome storeReport(const QString &record, const Arrival &arrival, QString *problem) override;
    QString describe() const override;
    Outcome kept(Store::Outcome outcome, const QString &problem);
    void countRefusals();

    Store &mStore;
    QString mGroup;
    std::unique_ptr<ClassKey> mKey;
    std::unique_ptr<Intake> mIntake;
    std::unique_ptr<Collector> mCollector;
    bool mListening = false;
    qint64 mRefusedShown = 0;
};
