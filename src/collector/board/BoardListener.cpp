#include "collector/board/BoardListener.h"

#include "collector/Collector.h"

BoardListener::BoardListener(Store &store, const QString &group, quint16 port, QObject *parent)
    : QObject(parent), mStore(store), mGroup(group),
      mCollector(std::make_unique<Collector>(group, port, nullptr))
{
    // The collector reads plain score reports; a message it does not read is counted here.
    connect(mCollector.get(), &Collector::reportReceived, this,
            [this](const QDateTime &at, const QString &sender, const QString &record) {
                takeReport(record, {at, sender, mGroup});
            });
    connect(mCollector.get(), &Collector::messageNotRead, this,
            [this](const QString &sender, qint32 command) {
                refuse(sender, QStringLiteral("message %1 is not read").arg(command));
            });
}

BoardListener::~BoardListener() = default;

bool BoardListener::start(QString *problem)
{
    if (!mStore.isWriter()) {
        *problem = mStore.notWriterReason();
        return false;
    }
    mListening = mCollector->start(*problem);
    return mListening;
}

QString BoardListener::groupAddress() const
{
    return mCollector->groupAddress();
}

void BoardListener::takeRound(const RoundDetail &round, const Store::Arrival &arrival)
{
    QString problem;
    kept(mStore.storeRound(round, arrival, &problem), problem);
}

void BoardListener::takeReport(const QString &record, const Store::Arrival &arrival)
{
    QString problem;
    kept(mStore.storeReport(record, arrival, &problem), problem);
}

void BoardListener::refuse(const QString &, const QString &)
{
    ++mRefused;
    emit refusedChanged(mRefused);
}

void BoardListener::kept(Store::Outcome outcome, const QString &problem)
{
    if (outcome == Store::Outcome::Failed) {
        emit storeFailed(problem);
        return;
    }
    emit stored();
}
