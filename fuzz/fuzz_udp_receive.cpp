// The receiving side of the group socket, fed datagrams from several senders as anyone on the
// network could send them. Checked against a plain model of the framing rules, sender by sender:
// every message comes out whole, once, in order, from its own sender; each sender's unfinished
// bytes are exactly what the model holds, below the largest packet, and all of them together
// (each sender's with a fixed cost more) within the bound, the oldest dropped first; a datagram
// that is exactly one packet is taken on its own, dropping its sender's unfinished bytes; an
// unfinished packet whose first bytes came more than a second ago is dropped before anything is
// added; and while a wait is active no message is raised, the first awaited message with data
// ends it and is its answer, and an awaited message without data does not end it.
//
// Input: a mode byte (bit 0: a wait runs over the first datagrams; bit 1: a bound of 20,000 bytes
// on what is held, in place of 4 MiB), the awaited command (1 byte), how many datagrams the wait
// lasts, then datagram records: sender (1 byte: 8 senders in bits 0-2, and in bits 3-7 how many
// 50 ms steps pass before the datagram arrives), kind (1 byte), length (2 bytes), bytes. Kind
// bit 6 puts a correct header before the bytes, with the command from the byte after them, so
// whole packets are easy to reach; kind bit 7 then repeats them, as often as the next byte says,
// to a datagram of up to 65507 bytes (the largest UDP payload).

#include "FuzzInput.h"
#include "net/EasyUDPSocket.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace
{

constexpr int senderCount = 8;
constexpr qsizetype largestDatagram = 65507;
constexpr qsizetype largestPacket = 256 * 1024;
constexpr qsizetype costEach = 256;
constexpr qint64 staleMs = 1000;

QString senderName(int index)
{
    return QStringLiteral("10.0.0.%1").arg(index + 1);
}

struct Datagram {
    int sender;
    qint64 at; // ms
    QByteArray bytes;
};

struct Message {
    qint32 command;
    QByteArray data;
    bool operator==(const Message &) const = default;
};

int32_t bigEndian(const QByteArray &b, qsizetype at)
{
    const auto u = [&](qsizetype i) { return uint32_t(uint8_t(b[at + i])); };
    return int32_t(u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3));
}

// The framing rules, written out plainly: each sender's bytes form one stream; a packet is
// taken when its declared length has arrived; a length below 8 or above 256 KiB throws away what
// that sender has buffered. What is left unfinished began with the datagram that brought its
// first byte; it is dropped once that is more than a second ago, when its sender's next datagram
// is exactly one packet, and, the first begun first, while all held bytes (each sender's with 256
// more) are above the bound.
struct Model {
    struct Held {
        QByteArray bytes;
        qint64 startedAt = 0;
        quint64 order = 0;
    };
    qsizetype bound = 4 * 1024 * 1024;
    Held held[senderCount];
    quint64 nextOrder = 0;
    std::vector<Message> messages[senderCount];

    qsizetype total() const
    {
        qsizetype sum = 0;
        for (const Held &h : held)
            sum += h.bytes.isEmpty() ? 0 : h.bytes.size() + costEach;
        return sum;
    }

    void feed(int sender, const QByteArray &bytes, qint64 now)
    {
        for (Held &h : held)
            if (!h.bytes.isEmpty() && now - h.startedAt > staleMs)
                h = {};
        if (bytes.size() >= 8 && bigEndian(bytes, 0) == bytes.size() && bytes.size() <= largestPacket)
            held[sender] = {};
        if (bytes.isEmpty())
            return;
        Held &h = held[sender];
        QByteArray b = h.bytes + bytes;
        qint64 startedAt = h.bytes.isEmpty() ? now : h.startedAt;
        bool fresh = h.bytes.isEmpty();
        qsizetype at = 0; // where the next packet starts
        while (b.size() - at >= 4) {
            const int32_t length = bigEndian(b, at);
            if (length < 8 || length > largestPacket) {
                at = b.size();
                break;
            }
            if (b.size() - at < length)
                break;
            messages[sender].push_back({bigEndian(b, at + 4), b.mid(at + 8, length - 8)});
            at += length;
            startedAt = now;
            fresh = true;
        }
        const quint64 order = fresh ? nextOrder : h.order;
        h = {};
        if (at < b.size()) {
            h = {b.mid(at), startedAt, order};
            nextOrder += fresh;
        }
        while (total() > bound) {
            Held *oldest = nullptr;
            for (Held &o : held)
                if (!o.bytes.isEmpty() && (!oldest || o.order < oldest->order))
                    oldest = &o;
            *oldest = {};
        }
    }
};

// Counts as bound without a port: every byte comes through feedDatagram, nothing from a network.
class UnboundReceiver : public EasyUDPSocket
{
public:
    bool isBound() const override { return true; }
};

std::vector<Datagram> readDatagrams(FuzzInput &in)
{
    std::vector<Datagram> datagrams;
    qint64 now = 0;
    while (!in.empty()) {
        Datagram d;
        const uint8_t who = in.byte();
        d.sender = who % senderCount;
        now += (who >> 3) * 50;
        d.at = now;
        const uint8_t kind = in.byte();
        const uint16_t length = in.u16() % 4096;
        QByteArray bytes = in.bytes(length);
        if (kind & 0x40) {
            const int32_t command = in.byte();
            QByteArray header(8, '\0');
            const uint32_t total = uint32_t(8 + bytes.size());
            for (int i = 0; i < 4; ++i) {
                header[i] = char(total >> (24 - 8 * i));
                header[4 + i] = char(uint32_t(command) >> (24 - 8 * i));
            }
            bytes.prepend(header);
        }
        if ((kind & 0x80) && !bytes.isEmpty()) {
            const int times = 1 + in.byte();
            QByteArray repeated;
            for (int i = 0; i < times && repeated.size() < largestDatagram; ++i)
                repeated += bytes;
            bytes = repeated.left(largestDatagram);
        }
        d.bytes = bytes.left(largestDatagram);
        datagrams.push_back(d);
    }
    return datagrams;
}

void checkBuffers(const EasyUDPSocket &socket, const Model &model)
{
    qsizetype holding = 0;
    for (int s = 0; s < senderCount; ++s) {
        const qsizetype held = socket.bufferedBytes(senderName(s));
        FUZZ_CHECK(held < largestPacket, "sender %d holds %lld bytes", s, (long long)held);
        FUZZ_CHECK(held == model.held[s].bytes.size(), "sender %d holds %lld bytes, the model %lld", s,
                   (long long)held, (long long)model.held[s].bytes.size());
        holding += held > 0;
    }
    FUZZ_CHECK(socket.heldBytes() == model.total() && socket.heldBytes() <= model.bound,
               "%lld bytes held, the model %lld", (long long)socket.heldBytes(), (long long)model.total());
    FUZZ_CHECK(socket.bufferedSenders() == holding, "%lld senders hold bytes, not %lld",
               (long long)socket.bufferedSenders(), (long long)holding);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t mode = in.byte();
    const bool waiting = mode & 1;
    const qint32 awaited = in.byte(); // small, like the commands of made packets, so they meet
    const size_t waitLasts = in.byte();
    const std::vector<Datagram> datagrams = readDatagrams(in);
    const size_t duringWait = waiting ? std::min(waitLasts, datagrams.size()) : 0;

    UnboundReceiver socket;
    Model model;
    if (mode & 2) {
        model.bound = 20000;
        Framing::Limits limits;
        limits.maxHeldBytes = model.bound;
        socket.setReceiveLimits(limits);
    }
    std::vector<Message> raised[senderCount];
    bool inWait = false;
    bool raisedInWait = false;
    QObject::connect(&socket, &EasyUDPSocket::ReceivedMessage,
                     [&](const QString &from, qint32 command, const QByteArray &bytes) {
                         raisedInWait |= inWait;
                         int s = 0;
                         while (s < senderCount && senderName(s) != from)
                             ++s;
                         FUZZ_CHECK(s < senderCount, "a message from an unknown sender");
                         raised[s].push_back({command, bytes});
                     });

    std::vector<size_t> before(senderCount, 0); // each sender's model messages before the wait ended
    size_t next = 0;                            // the next datagram to feed
    if (waiting) {
        // One datagram per pass of the event loop, so the wait can end between two of them; when
        // they are all in and no awaited message came, closing the socket ends it.
        inWait = true;
        std::function<void()> step = [&] {
            if (next == duringWait) {
                socket.close();
                return;
            }
            socket.feedDatagram(senderName(datagrams[next].sender), datagrams[next].bytes,
                                datagrams[next].at);
            model.feed(datagrams[next].sender, datagrams[next].bytes, datagrams[next].at);
            checkBuffers(socket, model);
            ++next;
            QMetaObject::invokeMethod(&socket, step, Qt::QueuedConnection);
        };
        QMetaObject::invokeMethod(&socket, step, Qt::QueuedConnection);
        QString from = QStringLiteral("unchanged");
        const QByteArray answer = socket.WaitForMessage(awaited, from);
        QCoreApplication::removePostedEvents(&socket, QEvent::MetaCall); // the rest comes below
        inWait = false;
        FUZZ_CHECK(!raisedInWait, "a message was raised during a wait");

        // Where the model says the wait ends: after the first datagram that brought an awaited
        // message with data, which is the answer.
        Model replay;
        replay.bound = model.bound;
        const Message *awaitedMessage = nullptr;
        size_t ends = duringWait;
        for (size_t i = 0; i < duringWait && !awaitedMessage; ++i) {
            const int s = datagrams[i].sender;
            const size_t had = replay.messages[s].size();
            replay.feed(s, datagrams[i].bytes, datagrams[i].at);
            for (size_t m = had; m < replay.messages[s].size() && !awaitedMessage; ++m) {
                if (replay.messages[s][m].command == awaited && !replay.messages[s][m].data.isEmpty()) {
                    awaitedMessage = &replay.messages[s][m];
                    ends = i + 1;
                }
            }
        }
        FUZZ_CHECK(next == ends, "the wait ended after %zu datagrams, not %zu", next, ends);
        if (awaitedMessage) {
            FUZZ_CHECK(answer == awaitedMessage->data, "the answer is not the first awaited message");
            FUZZ_CHECK(from == senderName(datagrams[ends - 1].sender), "the answer names another sender");
        } else {
            FUZZ_CHECK(answer.isEmpty(), "an answer with no awaited message");
            FUZZ_CHECK(from == QStringLiteral("unchanged"), "an empty answer changed the sender");
        }
        for (int s = 0; s < senderCount; ++s)
            before[s] = model.messages[s].size();
    }

    for (size_t i = next; i < datagrams.size(); ++i) {
        socket.feedDatagram(senderName(datagrams[i].sender), datagrams[i].bytes, datagrams[i].at);
        model.feed(datagrams[i].sender, datagrams[i].bytes, datagrams[i].at);
        checkBuffers(socket, model);
    }
    for (int s = 0; s < senderCount; ++s) {
        const std::vector<Message> expected(model.messages[s].begin() + qsizetype(before[s]),
                                            model.messages[s].end());
        FUZZ_CHECK(raised[s] == expected, "sender %d: %zu messages raised, %zu expected", s, raised[s].size(),
                   expected.size());
    }
    return 0;
}
