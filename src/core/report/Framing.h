#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>
#include <set>

// The framing of the group messages: every message travels as one packet, an 8-byte big-endian
// header (total length, command number) and the message bytes. A receiver keeps the bytes of
// each sender apart and takes whole packets from the front of each sender's bytes, however the
// packets were cut into datagrams. Bytes in, messages out: no socket, no event loop.
namespace Framing
{

inline constexpr qint32 headerBytes = 8;
// A sender's unfinished bytes may not grow past this; a packet that declares more is refused.
inline constexpr qint32 maxPacketBytes = 64 * 1024;

// One packet: total length and command as big-endian 32-bit integers, then the data.
QByteArray packet(qint32 command, const QByteArray &data);

struct Message {
    QString sender;
    qint32 command = 0;
    QByteArray data;
};

// Reassembles the packets of many senders from their datagrams.
class Reassembler
{
public:
    // Adds the bytes of one datagram from a sender (its dotted address).
    void add(const QString &sender, const QByteArray &bytes);

    // The next whole message, or nothing when no sender has one. Each sender's messages come out
    // in the order sent; senders take turns, one message each per round. Bytes added while
    // messages are being taken are taken too.
    std::optional<Message> take();

    // The unfinished bytes held for a sender (0 when none), and how many senders hold any: a
    // sender with nothing unfinished costs no memory.
    qsizetype bufferedBytes(const QString &sender) const;
    qsizetype bufferedSenders() const;

private:
    // What the front of one sender's bytes holds.
    struct Frame {
        enum Kind { Incomplete, Whole, Refused } kind = Incomplete;
        qint32 command = 0;
        QByteArray data;
        qsizetype used = 0;
    };
    static Frame frontFrame(const QByteArray &buffer);

    // Only unfinished bytes are kept: a sender whose bytes are all taken is forgotten.
    QHash<QString, QByteArray> m_buffers;
    // Senders that got bytes since their buffer last yielded nothing: only these can hold a
    // whole message, so a crowd of senders waiting for the rest of a packet costs nothing when
    // another sender's datagram arrives.
    std::set<QString> m_fresh;
    // The senders still to be asked in this round, in order.
    std::set<QString> m_round;
};

} // namespace Framing
