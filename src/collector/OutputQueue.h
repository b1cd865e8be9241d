#pragma once

#include <QByteArray>

#include <memory>

// Writes lines to a file descriptor (standard output or error) from a thread of its own, so that
// a terminal or pipe nobody reads (tallibox | less, left on its first page) never holds up the
// collector: lines wait in a queue of bounded size, and a line that does not fit is dropped and
// counted; once the reader takes lines again, a note says how many it missed. The descriptor is
// left as it is (made non-blocking, it would be for every other program sharing the terminal).
class OutputQueue
{
public:
    OutputQueue(int fd, qsizetype maxBytes);
    // Waits at most a second for what is queued to be written, then leaves the thread to the end
    // of the process (blocked on a pipe nobody reads, it would never end).
    ~OutputQueue();
    OutputQueue(const OutputQueue &) = delete;
    OutputQueue &operator=(const OutputQueue &) = delete;

    // Queues one line (its line end included); never waits.
    void write(const QByteArray &line);
    // Lines dropped so far.
    qint64 dropped() const;
    // Waits until everything queued is written, at most timeoutMs; true when it was.
    bool drain(int timeoutMs);

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};
