/*
 * Turns each received message into a waiting item: a score report becomes its record through
 * mEncodeWordReverse, and a round detail is opened with the class key and parsed, or refused and
 * counted. flush hands waiting items to each sink in order, moving each item's nextSink forward,
 * and takes items off the front only when every sink has them, or the first sink already had them;
 * the line is printed only then. tick retries flush after retryMs and writes held-back refusal
 * notes, and needsTicks tells the collector when ticking is needed.
 */
#include "collector/Intake.h"

#include "collector/ReportFormat.h"
#include "core/report/Framing.h"
#include "core/report/RoundDetailBody.h"
#include "core/report/ScoreReport.h"
#include "seal/ClassKey.h"

#include <QCoreApplication>

namespace
{
// The collector's notes, in the language of the teacher's desktop.
struct IntakeText {
    Q_DECLARE_TR_FUNCTIONS(Intake)
};
} // namespace

Intake::Intake(const QString &group, ClassKey *key, QList<RoundSink *> sinks, Output output, Clock clock)
    : m_group(group), m_key(key), m_sinks(std::move(sinks)), m_output(std::move(output)),
      m_clock(std::move(clock))
{
    // Defaults for the running program; a caller can pass its own clocks instead.
    if (!m_clock.now)
        m_clock.now = [] { return QDateTime::currentDateTime(); };
    if (!m_clock.monotonicMs)
        m_clock.monotonicMs = Framing::monotonicMs;
}

void Intake::note(const QString &text)
{
    m_output.note(QStringLiteral("tallibox: ") + text);
}

void Intake::receive(const QString &sender, qint32 command, const QByteArray &data)
{
    Item item;
    // The arrival time is taken here, so a report that waits for a failing sink keeps the time it
    // came.
    item.arrival = {m_clock.now(), sender, m_group};
    item.bytes = data.size();
    if (command == reportCommand) {
        item.record = mEncodeWordReverse(QString::fromUtf8(data));
        // bytes estimates the memory an item holds, checked against maxWaitingBytes: a 200-byte
        // report counts as 600.
        item.bytes *= 3; // as UTF-16 text, twice
        accept(std::move(item));
        return;
    }
    if (command != RoundDetailBody::command)
        return;
    if (!m_key) {
        // The post-increment makes only the first unreadable detail write the note; every later
        // one is just counted.
        if (m_unreadable++ == 0)
            note(IntakeText::tr(
                     "private round reports (command 511) arrive, the first from %1, and this collector "
                     "cannot read them: it has no class passphrase. Give it the key file with the "
                     "passphrase on line 3.")
                     .arg(ReportFormat::terminalSafe(sender)));
        return;
    }
    const ClassKey::Opened opened = m_key->open(data);
    if (!opened.body) {
        refuse(sender, QString::fromLatin1(ClassKey::refusalName(opened.refusal)));
        return;
    }
    const RoundDetailBody::Parsed parsed = RoundDetailBody::parse(*opened.body);
    if (!parsed.detail) {
        QString reason = QString::fromLatin1(RoundDetailBody::refusalName(parsed.refusal));
        // The parser's place, when it gives one, follows the reason after " at ".
        if (!parsed.where.isEmpty())
            reason += QStringLiteral(" at ") + parsed.where;
        refuse(sender, reason);
        return;
    }
    item.round = parsed.detail;
    item.bytes *= 4; // the detail's texts as UTF-16, in two copies at most
    accept(std::move(item));
}

void Intake::accept(Item item)
{
    // A repeat of a round still waiting: the store will have it once it works again.
    if (item.round)
        for (const Item &waiting : m_waiting)
            if (waiting.round && waiting.round->id == item.round->id) {
                ++m_repeats;
                return;
            }
    if (qsizetype(m_waiting.size()) >= maxWaiting || m_waitingBytes + item.bytes > maxWaitingBytes) {
        // The note comes with the first report lost in a failing spell; the count resets when
        // storing works again.
        if (m_lostWhileFailing++ == 0)
            note(IntakeText::tr(
                "%n reports wait to be stored; more are lost, and counted, until storing works "
                "again.",
                nullptr, int(m_waiting.size())));
        ++m_lost;
        return;
    }
    m_waitingBytes += item.bytes;
    m_waiting.push_back(std::move(item));
    // Flushing on every accept means a new report also retries the items a failing sink left
    // waiting.
    flush();
}

void Intake::flush()
{
    // Resetting the try time makes tick wait a full retryMs after this attempt.
    m_lastTry = m_clock.monotonicMs();
    // Each sink takes the waiting reports in order, and stops at the first it cannot keep: a sink
    // that works keeps what it gets even while another one fails.
    bool failed = false;
    for (qsizetype s = 0; s < m_sinks.size(); ++s) {
        RoundSink *sink = m_sinks[s];
        for (Item &item : m_waiting) {
            // An item whose nextSink is below s is still held up at an earlier sink, and one above
            // s already passed this sink, so both are skipped; the break below keeps a sink from
            // taking a later item before an earlier one.
            if (item.repeat || item.nextSink != s)
                continue;
            QString problem;
            const RoundSink::Outcome outcome = item.round
                                                   ? sink->storeRound(*item.round, item.arrival, &problem)
                                                   : sink->storeReport(item.record, item.arrival, &problem);
            if (outcome == RoundSink::Outcome::Failed) {
                if (!m_failing)
                    note(IntakeText::tr(
                             "cannot store reports in %1: %2. They wait in memory (at most %3) and are "
                             "tried again every %4 seconds and with the next report.")
                             .arg(ReportFormat::terminalSafe(sink->describe()),
                                  ReportFormat::terminalSafe(problem), QString::number(maxWaiting),
                                  QString::number(retryMs / 1000)));
                m_failing = true;
                failed = true;
                break;
            }
            // Only the first sink's AlreadyStored marks a repeat, which the later sinks then skip;
            // AlreadyStored from any other sink just moves the item on.
            if (outcome == RoundSink::Outcome::AlreadyStored && s == 0)
                item.repeat = true;
            else
                item.nextSink = s + 1;
        }
    }
    // Printed in the order they came, each once every sink has it.
    while (!m_waiting.empty() && (m_waiting.front().repeat || m_waiting.front().nextSink == m_sinks.size())) {
        const Item &item = m_waiting.front();
        if (item.repeat)
            ++m_repeats;
        else if (item.round)
            m_output.line(ReportFormat::roundLine(ReportFormat::receivedAt(item.arrival.at),
                                                  item.arrival.sender, *item.round));
        else
            m_output.line(ReportFormat::reportLine(ReportFormat::receivedAt(item.arrival.at),
                                                   item.arrival.sender, item.record));
        m_waitingBytes -= item.bytes;
        m_waiting.pop_front();
    }
    // failed stays false only when every sink took every item it was given in this pass, so the
    // recovery note is written once.
    if (m_failing && !failed) {
        note(m_lostWhileFailing == 0
                 ? IntakeText::tr("reports are stored again; none was lost.")
                 : IntakeText::tr("reports are stored again; %n were lost while they could not be.", nullptr,
                                  int(m_lostWhileFailing)));
        m_failing = false;
        m_lostWhileFailing = 0;
    }
}

void Intake::refuse(const QString &sender, const QString &reason)
{
    ++m_refused;
    ++m_refusedSinceNote;
    m_lastRefusal = QStringLiteral("%1, from %2").arg(reason, ReportFormat::terminalSafe(sender));
    // The first refusal is noted at once; later ones within refusalNoteMs are only counted, and
    // tick writes them out.
    if (!m_lastRefusalNote || m_clock.monotonicMs() - *m_lastRefusalNote >= refusalNoteMs)
        noteRefusals();
}

void Intake::noteRefusals()
{
    //: %n reports dropped since the last note; %2 why the last was dropped and where it came from; %3
    //: how many since tallibox started.
    note(IntakeText::tr("dropped %n private round report(s) that could not be opened or read (the last: %2); "
                        "%3 since the start.",
                        nullptr, int(m_refusedSinceNote))
             .arg(m_lastRefusal, QString::number(m_refused)));
    m_refusedSinceNote = 0;
    m_lastRefusalNote = m_clock.monotonicMs();
}

void Intake::tick()
{
    const qint64 now = m_clock.monotonicMs();
    if (!m_waiting.empty() && now - m_lastTry >= retryMs)
        flush();
    // The held count is written only after an earlier note, once refusalNoteMs has passed since
    // it.
    if (m_refusedSinceNote > 0 && m_lastRefusalNote && now - *m_lastRefusalNote >= refusalNoteMs)
        noteRefusals();
}

bool Intake::needsTicks() const
{
    return !m_waiting.empty() || m_refusedSinceNote > 0;
}
