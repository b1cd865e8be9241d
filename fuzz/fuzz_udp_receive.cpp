// The receiving side of the group socket, fed datagrams from several senders as anyone on the
// network could send them. Checked against a plain model of the framing rules, sender by sender:
// every message comes out whole, once, in order, from its own sender; no sender's unfinished
// bytes grow past 64 KiB (the socket holds exactly what the model holds); and while a wait is
// active no message is raised, the first awaited message with data ends it and is its answer,
// and an awaited message without data does not end it.
//
// Input: a mode byte (bit 0: a wait runs over the first datagrams), the awaited command (1 byte),
// how many datagrams the wait lasts, then datagram records: sender (1 byte, 8 senders), kind
// (1 byte), length (2 bytes), bytes. Kind bit 6 puts a correct header before the bytes, with the
// command from the byte after them, so whole packets are easy to reach; kind bit 7 then repeats
// them, as often as the next byte says, to a datagram of up to 65507 bytes (the largest UDP
// payload).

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
constexpr qsizetype largestPacket = 64 * 1024;

QString senderName(int index)
{
    return QStringLiteral("10.0.0.%1").arg(index + 1);
}

struct Datagram {
    int sender;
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
// taken when its declared length has arrived; a length below 8 or above 64 KiB throws away what
// that sender has buffered.
struct Model {
    QByteArray buffer[senderCount];
    std::vector<Message> messages[senderCount];

    void feed(int sender, const QByteArray &bytes)
    {
        QByteArray &b = buffer[sender];
        b += bytes;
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
        }
        b = b.mid(at);
        if (b.size() > largestPacket)
            b.clear();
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
    while (!in.empty()) {
        Datagram d;
        d.sender = in.byte() % senderCount;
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
        FUZZ_CHECK(held <= largestPacket, "sender %d holds %lld bytes", s, (long long)held);
        FUZZ_CHECK(held == model.buffer[s].size(), "sender %d holds %lld bytes, the model %lld", s,
                   (long long)held, (long long)model.buffer[s].size());
        holding += held > 0;
    }
    FUZZ_CHECK(socket.bufferedSenders() == holding, "%lld senders hold bytes, not %lld",
               (long long)socket.bufferedSenders(), (long long)holding);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const bool waiting = in.byte() & 1;
    const qint32 awaited = in.byte(); // small, like the commands of made packets, so they meet
    const size_t waitLasts = in.byte();
    const std::vector<Datagram> datagrams = readDatagrams(in);
    const size_t duringWait = waiting ? std::min(waitLasts, datagrams.size()) : 0;

    UnboundReceiver socket;
    Model model;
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
            socket.feedDatagram(senderName(datagrams[next].sender), datagrams[next].bytes);
            model.feed(datagrams[next].sender, datagrams[next].bytes);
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
        const Message *awaitedMessage = nullptr;
        size_t ends = duringWait;
        for (size_t i = 0; i < duringWait && !awaitedMessage; ++i) {
            const int s = datagrams[i].sender;
            const size_t had = replay.messages[s].size();
            replay.feed(s, datagrams[i].bytes);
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
        socket.feedDatagram(senderName(datagrams[i].sender), datagrams[i].bytes);
        model.feed(datagrams[i].sender, datagrams[i].bytes);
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
