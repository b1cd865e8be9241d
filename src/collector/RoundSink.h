#pragma once

#include "core/report/RoundDetail.h"

#include <QDateTime>
#include <QString>

// Where the collector keeps what it receives: the store, the CSV file, a test's recorder. A
// report is printed only once every sink has it, so what is on the screen is kept.
class RoundSink
{
public:
    struct Arrival {
        QDateTime at;   // when it arrived, with the collector's offset from UTC
        QString sender; // the dotted address it came from
        QString group;  // the group it was sent to
    };
    enum class Outcome {
        Stored,
        AlreadyStored, // a round with this id is kept already: a repeat, kept once
        Failed,        // nothing kept; problem says why (a full disk, a database gone)
    };

    virtual ~RoundSink() = default;

    // A verified round detail (command 511); whole or not at all.
    virtual Outcome storeRound(const RoundDetail &round, const Arrival &arrival, QString *problem) = 0;
    // The record of a plain score report (command 510), unscrambled.
    virtual Outcome storeReport(const QString &record, const Arrival &arrival, QString *problem) = 0;
    // What and where it is, for messages ("scores.csv").
    virtual QString describe() const = 0;
};
