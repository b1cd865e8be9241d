#pragma once

#include "collector/RoundSink.h"

#include <memory>

class Store;

// The collector's store (--db) as a sink.
class StoreSink : public RoundSink
{
public:
    explicit StoreSink(std::unique_ptr<Store> store);
    ~StoreSink() override;

    Outcome storeRound(const RoundDetail &round, const Arrival &arrival, QString *problem) override;
    Outcome storeReport(const QString &record, const Arrival &arrival, QString *problem) override;
    QString describe() const override;

private:
    std::unique_ptr<Store> m_store;
};
