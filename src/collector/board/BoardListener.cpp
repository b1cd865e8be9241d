/*
 * Ties the board to the collector. The constructor builds an optional ClassKey, an Intake whose
 * only sink is this object, and a Collector on the given port that feeds that intake. Every stored
 * item passes through kept(), which recounts refusals and then emits stored() or storeFailed().
 * The collector's messageHandled signal also recounts refusals, so the count moves even for
 * messages that never reach the store. start() listens only when the store may write.
 */
#include "collector/board/BoardListener.h"

#include "collector/Collector.h"
#include "collector/Intake.h"
#include "collector/StoreSink.h"
#include "core/platform/Clock.h"
#include "seal/ClassKey.h"

#include <cstdio>

BoardListener::BoardListener(Store &store, const QString &group, const std::optional<QString> &passphrase,
                             quint16 port, QObject *parent)
    : QObject(parent), mStore(store), mGroup(group)
{
    // The key is derived when the first sealed detail arrives, not on the way to the window.
    if (passphrase)
        mKey = std::make_unique<ClassKey>(*passphrase, group);
    // The board shows what is stored; the collector's lines and notes go to its standard error,
    // as tallibox's notes do.
    const auto toStderr = [](const QString &text) {
        QString line = text;
        // The prefix is 10 characters, so "tallibox: heard x" is written as "tallibox-board: heard
        // x".
        if (line.startsWith(QLatin1String("tallibox: ")))
            line.remove(0, 10);
        const QByteArray bytes = (QStringLiteral("tallibox-board: ") + line + u'\n').toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    };
    // The first output is dropped and the second goes to standard error. Members are destroyed in
    // reverse order of declaration (collector, then intake, then key), so each outlives anything
    // built over it.
    mIntake = std::make_unique<Intake>(group, mKey.get(), QList<RoundSink *>{this},
                                       Intake::Output{[](const QString &) {}, toStderr},
                                       Intake::Clock{[] { return ::Clock::now(); }, {}});
    mCollector = std::make_unique<Collector>(group, port, mIntake.get());
    connect(mCollector.get(), &Collector::messageHandled, this, &BoardListener::countRefusals);
}

BoardListener::~BoardListener() = default;

bool BoardListener::start(QString *problem)
{
    // The store is checked before any port is bound, so a board that may only read never joins the
    // group.
    if (!mStore.isWriter()) {
        *problem = mStore.notWriterReason();
        return false;
    }
    // The result is kept so that isListening() and the status line can report it later.
    mListening = mCollector->start(*problem);
    return mListening;
}

QString BoardListener::groupAddress() const
{
    return mCollector->groupAddress();
}

qint64 BoardListener::refused() const
{
    // Both counts are summed into one figure for the status line.
    return mIntake->refused() + mIntake->unreadable();
}

void BoardListener::takeRound(const RoundDetail &round, const Store::Arrival &arrival)
{
    QString problem;
    // The problem text is dropped here because kept() has already sent it with storeFailed().
    storeRound(round, {arrival.at, arrival.sender, arrival.group}, &problem);
}

void BoardListener::takeReport(const QString &record, const Store::Arrival &arrival)
{
    QString problem;
    storeReport(record, {arrival.at, arrival.sender, arrival.group}, &problem);
}

RoundSink::Outcome BoardListener::storeRound(const RoundDetail &round, const Arrival &arrival,
                                             QString *problem)
{
    // problem is dereferenced, so callers must pass a valid pointer even when they ignore the
    // text.
    return kept(mStore.storeRound(round, StoreSink::toStore(arrival), problem), *problem);
}

RoundSink::Outcome BoardListener::storeReport(const QString &record, const Arrival &arrival, QString *problem)
{
    return kept(mStore.storeReport(record, StoreSink::toStore(arrival), problem), *problem);
}

QString BoardListener::describe() const
{
    return mStore.describe();
}

RoundSink::Outcome BoardListener::kept(Store::Outcome outcome, const QString &problem)
{
    // Refusals are recounted before the signals go out, so a window refreshing on stored() already
    // sees the new count. AlreadyStored counts as stored.
    countRefusals();
    if (outcome == Store::Outcome::Failed)
        emit storeFailed(problem);
    else
        emit stored();
    return StoreSink::fromStore(outcome);
}

void BoardListener::countRefusals()
{
    // A signal is emitted only when the count differs from the one last shown, so repeated calls
    // cost no redraws.
    if (refused() != mRefusedShown) {
        mRefusedShown = refused();
        emit refusedChanged(mRefusedShown);
    }
}
