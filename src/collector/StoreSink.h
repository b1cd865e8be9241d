#pragma once

#include "collector/RoundSink.h"
#include "collector/Store.h"

#include <memory>

// The collector's store (--db) as a sink.
class StoreSink : public RoundSink
{
public:
    explicit StoreSink(std::unique_ptr<Store> store);
    ~StoreSink() override;

    Outcome storeRound(const RoundDetail &round, const Arrival &arrival, QString *problem) override;
    Outcome storeReport(const QString &record, const Arrival &arrival, QString *problem) override;
    QString describe() const override;

    // Between the sink's words and the store's (the board's listener is a sink of its own).
    static Store::Arrival toStore(const RoundSink::Arrival &arrival);
    static RoundSink::Outcome fromStore(Store::Outcome outcome);

private:
    std::unique_ptr<Store> m_store;
};
