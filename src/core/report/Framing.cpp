#include "core/report/Framing.h"

#include <QtEndian>
#include <algorithm>
#include <chrono>

namespace Framing
{

namespace
{
// The length a packet declares, when a whole header is there.
std::optional<qint32> declaredLength(const QByteArray &bytes, qsizetype at)
{
    if (bytes.size() - at < 4)
        return std::nullopt;
    return qFromBigEndian<qint32>(bytes.constData() + at);
}

bool possibleLength(qint32 length)
{
    return length >= headerBytes && length <= maxPacketBytes;
}
} // namespace

QByteArray packet(qint32 command, const QByteArray &data)
{
    QByteArray p(headerBytes + data.size(), Qt::Uninitialized);
    qToBigEndian<qint32>(qint32(headerBytes + data.size()), p.data());
    qToBigEndian<qint32>(command, p.data() + 4);
    std::copy(data.cbegin(), data.cend(), p.begin() + headerBytes);
    return p;
}

QList<QByteArray> datagrams(const QByteArray &packet)
{
    if (packet.size() <= maxDatagramBytes)
        return {packet};
    QList<QByteArray> pieces;
    for (qsizetype at = 0; at < packet.size(); at += maxDatagramBytes)
        pieces.append(packet.mid(at, maxDatagramBytes));
    return pieces;
}

qint64 monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Reassembler::Reassembler(Limits limits) : m_limits(limits) {}

void Reassembler::add(const QString &sender, const QByteArray &bytes)
{
    add(sender, bytes, monotonicMs());
}

void Reassembler::add(const QString &sender, const QByteArray &bytes, qint64 nowMs)
{
    dropStale(nowMs);
    // A datagram that is exactly one packet starts afresh: whatever this sender left unfinished
    // (perhaps a forged start that declares a length nothing will fill) cannot swallow it.
    const std::optional<qint32> length = declaredLength(bytes, 0);
    if (length && possibleLength(*length) && *length == bytes.size())
        drop(sender);
    if (bytes.isEmpty())
        return;

    QByteArray buffer;
    qint64 startedAt = nowMs;
    std::optional<quint64> age;
    if (const auto held = m_unfinished.constFind(sender); held != m_unfinished.cend()) {
        buffer = held->bytes;
        startedAt = held->startedAt;
        age = held->age;
        drop(sender);
    }
    buffer.append(bytes);

    qsizetype at = 0;
    while (const std::optional<qint32> next = declaredLength(buffer, at)) {
        if (!possibleLength(*next)) {
            at = buffer.size(); // nothing after it can be framed
            break;
        }
        if (buffer.size() - at < *next)
            break;
        m_ready[sender].push_back({qFromBigEndian<qint32>(buffer.constData() + at + 4),
                                   buffer.mid(at + headerBytes, *next - headerBytes)});
        at += *next;
        // What follows started with this datagram.
        startedAt = nowMs;
        age.reset();
    }
    if (at < buffer.size()) {
        buffer.remove(0, at); // from the front: no bytes are moved
        keep(sender, std::move(buffer), startedAt, age);
    }

    while (m_held > m_limits.maxHeldBytes && !m_byAge.empty())
        drop(QString(m_byAge.begin()->second));
}

void Reassembler::dropStale(qint64 nowMs)
{
    // Oldest first: the first one young enough ends the search.
    while (!m_byAge.empty()) {
        const QString oldest = m_byAge.begin()->second;
        if (nowMs - m_unfinished.value(oldest).startedAt <= m_limits.staleMs)
            break;
        drop(oldest);
    }
}

void Reassembler::drop(const QString &sender)
{
    const auto held = m_unfinished.find(sender);
    if (held == m_unfinished.end())
        return;
    m_held -= held->bytes.size() + heldEntryCost;
    m_byAge.erase(held->age);
    m_unfinished.erase(held);
}

void Reassembler::keep(const QString &sender, QByteArray bytes, qint64 startedAt, std::optional<quint64> age)
{
    // The few bytes left after the packets of a large datagram would keep all of its memory: they
    // are counted by their size, so they are kept in memory of about their size.
    if (bytes.capacity() > 2 * bytes.size() + 64)
        bytes = QByteArray(bytes.constData(), bytes.size());
    Unfinished held;
    held.age = age ? *age : m_nextAge++;
    held.startedAt = startedAt;
    m_held += bytes.size() + heldEntryCost;
    held.bytes = std::move(bytes);
    m_byAge.emplace(held.age, sender);
    m_unfinished.insert(sender, std::move(held));
}

std::optional<Message> Reassembler::take()
{
    for (;;) {
        if (m_round.empty()) {
            if (m_ready.empty())
                return std::nullopt;
            for (const auto &[sender, messages] : m_ready)
                m_round.insert(sender);
        }
        const QString sender = *m_round.begin();
        m_round.erase(m_round.begin());
        const auto ready = m_ready.find(sender);
        if (ready == m_ready.end())
            continue;
        Ready next = std::move(ready->second.front());
        ready->second.pop_front();
        if (ready->second.empty())
            m_ready.erase(ready);
        return Message{sender, next.command, std::move(next.data)};
    }
}

qsizetype Reassembler::bufferedBytes(const QString &sender) const
{
    return m_unfinished.value(sender).bytes.size();
}

qsizetype Reassembler::bufferedSenders() const
{
    return m_unfinished.size();
}

} // namespace Framing
