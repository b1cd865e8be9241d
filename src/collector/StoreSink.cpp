/*
 * Adapts a Store to the RoundSink interface: each call turns the sink's arrival into the store's,
 * forwards it to the store this sink owns, and maps the store's outcome back into the sink's. The
 * two static converters are public so that another sink over the same store can reuse them.
 */
#include "collector/StoreSink.h"

#include "collector/Store.h"

Store::Arrival StoreSink::toStore(const RoundSink::Arrival &arrival)
{
    // Aggregate initialisation, so the order at, sender, group must match the order of
    // Store::Arrival's fields.
    return {arrival.at, arrival.sender, arrival.group};
}

RoundSink::Outcome StoreSink::fromStore(Store::Outcome outcome)
{
    switch (outcome) {
    case Store::Outcome::Stored:
        return RoundSink::Outcome::Stored;
    case Store::Outcome::AlreadyStored:
        return RoundSink::Outcome::AlreadyStored;
    // Failed breaks out of the switch, so the single return after it also answers for any value
    // outside the three named cases.
    case Store::Outcome::Failed:
        break;
    }
    return RoundSink::Outcome::Failed;
}

// The sink takes sole ownership of the store, and every call below goes through it.
StoreSink::StoreSink(std::unique_ptr<Store> store) : m_store(std::move(store)) {}

StoreSink::~StoreSink() = default;

RoundSink::Outcome StoreSink::storeRound(const RoundDetail &round, const Arrival &arrival, QString *problem)
{
    return fromStore(m_store->storeRound(round, toStore(arrival), problem));
}

RoundSink::Outcome StoreSink::storeReport(const QString &record, const Arrival &arrival, QString *problem)
{
    return fromStore(m_store->storeReport(record, toStore(arrival), problem));
}

QString StoreSink::describe() const
{
    return m_store->describe();
}
