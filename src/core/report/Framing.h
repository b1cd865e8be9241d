#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <deque>
#include <map>
#include <optional>
#include <set>

// The framing of the group messages: every message travels as one packet, an 8-byte big-endian
// header (total length, command number) and the message bytes; a packet larger than one datagram
// is cut into consecutive datagrams. A receiver keeps the bytes of each sender apart and takes
// whole packets from the front of each sender's bytes, however the packets were cut into
// datagrams. Bytes in, messages out: no socket, no event loop.
namespace Framing
{

inline constexpr qint32 headerBytes = 8;
// The largest packet a receiver takes: a score report or a round detail with the longest name the
// results window holds (32,767 characters, up to 96 KiB in UTF-8), with room to spare. A packet
// that declares more is refused.
inline constexpr qint32 maxPacketBytes = 256 * 1024;
// The largest UDP payload over IPv4 (65,535 less the IP and UDP headers).
inline constexpr qsizetype maxDatagramBytes = 65507;
// What keeping one sender's unfinished bytes costs beyond the bytes themselves (its address,
// its entries in the tables), counted against Limits::maxHeldBytes.
inline constexpr qsizetype heldEntryCost = 256;

// One packet: total length and command as big-endian 32-bit integers, then the data.
QByteArray packet(qint32 command, const QByteArray &data);

// The datagrams that carry a packet: the packet itself when it fits one datagram, else
// consecutive pieces of maxDatagramBytes, the last one shorter.
QList<QByteArray> datagrams(const QByteArray &packet);

// Milliseconds on a clock that never goes back, for Reassembler::add.
qint64 monotonicMs();

// What a receiver holds back. Anyone on the network can send from any number of addresses, so
// the unfinished bytes of all senders together are bounded, and none are kept for long.
struct Limits {
    // All senders' unfinished bytes, each sender's with heldEntryCost more; past it the oldest
    // unfinished packets are dropped first.
    qsizetype maxHeldBytes = 4 * 1024 * 1024;
    // An unfinished packet whose first bytes came longer ago than this is dropped. The datagrams
    // of one packet are sent one after the other, so they arrive within milliseconds.
    qint64 staleMs = 1000;
};

struct Message {
    QString sender;
    qint32 command = 0;
    QByteArray data;
};

// Reassembles the packets of many senders from their datagrams.
//
// A sender's bytes are framed from the front: each whole packet is taken, a declared length no
// packet can have drops what that sender holds, and what is left is the start of one packet.
// Two rules keep a forged datagram from hiding a sender's later messages: a datagram that by
// itself is exactly one whole packet is taken on its own, dropping what that sender had
// unfinished (every message of one datagram arrives whole, whatever came before); and an
// unfinished packet older than Limits::staleMs is dropped before anything else is added.
class Reassembler
{
public:
    explicit Reassembler(Limits limits = {});

    // Adds the bytes of one datagram from a sender (its dotted address), received at nowMs
    // (monotonicMs() when not given).
    void add(const QString &sender, const QByteArray &bytes);
    void add(const QString &sender, const QByteArray &bytes, qint64 nowMs);

    // The next whole message, or nothing when no sender has one. Each sender's messages come out
    // in the order sent; senders take turns, one message each per round. Bytes added while
    // messages are being taken are taken too.
    std::optional<Message> take();

    // The unfinished bytes held for a sender (0 when none), and how many senders hold any: a
    // sender with nothing unfinished costs no memory.
    qsizetype bufferedBytes(const QString &sender) const;
    qsizetype bufferedSenders() const;
    // What counts against Limits::maxHeldBytes now.
    qsizetype heldBytes() const { return m_held; }
    const Limits &limits() const { return m_limits; }

private:
    struct Unfinished {
        QByteArray bytes;
        qint64 startedAt = 0; // when its first byte came
        quint64 age = 0;      // its key in m_byAge
    };
    struct Ready {
        qint32 command = 0;
        QByteArray data;
    };

    void dropStale(qint64 nowMs);
    void drop(const QString &sender);
    void keep(const QString &sender, QByteArray bytes, qint64 startedAt, std::optional<quint64> age);

    Limits m_limits;
    // Only unfinished bytes are kept: a sender whose bytes are all taken is forgotten.
    QHash<QString, Unfinished> m_unfinished;
    // The senders holding unfinished bytes, the oldest first.
    std::map<quint64, QString> m_byAge;
    quint64 m_nextAge = 0;
    qsizetype m_held = 0;
    // Whole messages not taken yet, by sender, and the senders still to be asked in this round.
    std::map<QString, std::deque<Ready>> m_ready;
    std::set<QString> m_round;
};

} // namespace Framing
