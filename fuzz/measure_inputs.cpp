// Times the key file reader and the receiving side of the group socket on hostile inputs, to
// show that their work is bounded: a huge key file is refused after its first 64 KiB line, a
// datagram costs the same however many senders have been heard, and what senders leave
// unfinished stays within its bound however many there are. Prints one line per case.

#include "core/report/KeyFile.h"
#include "net/EasyUDPSocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace
{

long maxRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void timeKeyFile(const QTemporaryDir &dir, const char *name, const QByteArray &head, qint64 fill, char filler)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(head);
    const QByteArray block(1024 * 1024, filler);
    for (qint64 written = 0; written < fill; written += block.size())
        file.write(block);
    file.close();
    const long rssBefore = maxRssKiB();
    QElapsedTimer timer;
    timer.start();
    const std::optional<QString> id = readTalliboxGroup(path);
    const qint64 ns = timer.nsecsElapsed();
    std::printf("key file, %-40s %8.3f ms, %s, peak memory grew %ld KiB\n", name, double(ns) / 1e6,
                id ? "a group" : "no group", maxRssKiB() - rssBefore);
    QFile::remove(path);
}

QString sender(int i)
{
    return QStringLiteral("10.%1.%2.%3").arg(i >> 16).arg((i >> 8) & 255).arg(i & 255);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const qint64 mb50 = 50LL * 1024 * 1024;
    timeKeyFile(dir, "two short lines", "key\nclassroom12\n", 0, 0);
    timeKeyFile(dir, "50 MB, no line end", {}, mb50, 'k');
    timeKeyFile(dir, "line 1 short, line 2 50 MB", "key\n", mb50, 'g');
    timeKeyFile(dir, "50 MB of zero bytes", {}, mb50, '\0');
    timeKeyFile(dir, "50 MB of CRs", {}, mb50, '\r');
    timeKeyFile(dir, "UTF-16 mark, line 2 50 MB", QByteArray("\xff\xfek\0\n\0", 6), mb50, 'g');

    EasyUDPSocket socket;
    long raised = 0;
    QObject::connect(&socket, &EasyUDPSocket::ReceivedMessage, [&] { ++raised; });
    QElapsedTimer timer;

    QByteArray tiny;
    while (tiny.size() + 8 <= 65507)
        tiny += EasyUDPSocket::CreatePacket(3, {});
    timer.start();
    for (int i = 0; i < 100; ++i)
        socket.feedDatagram(sender(0), tiny);
    std::printf("receiving, 100 datagrams of %lld empty packets each:  %8.3f ms per datagram\n",
                (long long)tiny.size() / 8, double(timer.nsecsElapsed()) / 1e6 / 100);

    for (const int crowd : {1000, 100000}) {
        timer.restart();
        for (int i = 0; i < crowd; ++i)
            socket.feedDatagram(sender(i), QByteArray("\0\0\0\x20partial", 11));
        const double perSender = double(timer.nsecsElapsed()) / 1e3 / crowd;
        timer.restart();
        for (int i = 0; i < 1000; ++i)
            socket.feedDatagram(QStringLiteral("192.168.0.1"), EasyUDPSocket::CreatePacket(510, "report"));
        std::printf("receiving, %6d senders with a partial packet: %8.3f us each; then a report: %8.3f us; "
                    "%lld senders hold %lld bytes\n",
                    crowd, perSender, double(timer.nsecsElapsed()) / 1e3 / 1000,
                    (long long)socket.bufferedSenders(), (long long)socket.heldBytes());
    }

    // The largest start each sender can leave: a full datagram of a packet of 256 KiB.
    QByteArray start = EasyUDPSocket::CreatePacket(511, QByteArray(EasyUDPSocket::maxBufferBytes - 8, 's'));
    start.truncate(65507);
    const long rssBefore = maxRssKiB();
    timer.restart();
    for (int i = 0; i < 20000; ++i)
        socket.feedDatagram(sender(200000 + i), start);
    std::printf(
        "receiving,  20000 senders with a full datagram's start each: %8.3f us each; %lld senders hold "
        "%lld bytes; peak memory grew %ld KiB\n",
        double(timer.nsecsElapsed()) / 1e3 / 20000, (long long)socket.bufferedSenders(),
        (long long)socket.heldBytes(), maxRssKiB() - rssBefore);
    std::printf("messages raised: %ld, senders holding bytes: %lld, peak memory %ld KiB\n", raised,
                (long long)socket.bufferedSenders(), maxRssKiB());
    return 0;
}
