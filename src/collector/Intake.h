#pragma once

#include "collector/RoundSink.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

class ClassKey;

// What the collector does with each whole message: a score report (510) is unscrambled, a round
// detail (511) opened with the class key and read; each is kept by every sink (the store, then
// the CSV file) and only then printed, so that a printed line is never lost. A round sent again
// (Zorvadi sends each three times) is kept and printed once: the store knows it by its id.
//
// When a sink fails (a full disk, a database gone), the reports wait in memory, in order and
// within bounds, and are tried again every few seconds and with each new report, while the other
// sinks keep them; one note says why, and one that it works again. A round detail that cannot be opened or
// read is dropped and counted, with a note at most once a minute. No socket here: the collector feeds it.
class Intake
{
public:
    // Where lines go: a report's line (standard output) and a note (standard error). Neither may
    // wait on a reader.
    struct Output {
        std::function<void(const QString &)> line;
        std::function<void(const QString &)> note;
    };
    // The wall clock for arrival times, and a monotonic one for retries and notes.
    struct Clock {
        std::function<QDateTime()> now;
        std::function<qint64()> monotonicMs;
    };

    static constexpr qint64 retryMs = 5000;
    static constexpr qint64 refusalNoteMs = 60000;
    // Reports waiting for a failing sink, at most; past either bound new ones are lost, counted.
    static constexpr qsizetype maxWaiting = 1000;
    static constexpr qsizetype maxWaitingBytes = 16 * 1024 * 1024;

    // key may be null (no class passphrase): round details are then not read, and said so once.
    // The sinks are asked in order; the first is the one that knows repeats.
    Intake(const QString &group, ClassKey *key, QList<RoundSink *> sinks, Output output, Clock clock = {});

    // A whole message from a sender (its dotted address).
    void receive(const QString &sender, qint32 command, const QByteArray &data);
    // Tries the waiting reports again when it is time, and writes a note held back; the
    // collector calls it every second while needsTicks().
    void tick();
    bool needsTicks() const;
    // A note of the collector's own ("tallibox: " is put before it).
    void note(const QString &text);

    qsizetype waiting() const { return qsizetype(m_waiting.size()); }
    qint64 refused() const { return m_refused; }
    qint64 lost() const { return m_lost; }
    qint64 repeats() const { return m_repeats; }
    qint64 unreadable() const { return m_unreadable; }

private:
    struct Item {
        RoundSink::Arrival arrival;
        std::optional<RoundDetail> round; // else a plain report
        QString record;
        qsizetype bytes = 0;
        qsizetype nextSink = 0; // the sinks before it have it
        bool repeat = false;    // the first sink had it already: kept once, printed once
    };

    void accept(Item item);
    void flush();
    void refuse(const QString &sender, const QString &reason);
    void noteRefusals();

    QString m_group;
    ClassKey *m_key;
    QList<RoundSink *> m_sinks;
    Output m_output;
    Clock m_clock;

    std::deque<Item> m_waiting;
    qsizetype m_waitingBytes = 0;
    qint64 m_lastTry = 0;
    bool m_failing = false;
    qint64 m_lostWhileFailing = 0;
    qint64 m_lost = 0;
    qint64 m_repeats = 0;

    qint64 m_refused = 0;
    qint64 m_refusedSinceNote = 0;
    std::optional<qint64> m_lastRefusalNote;
    QString m_lastRefusal;

    qint64 m_unreadable = 0;
};
