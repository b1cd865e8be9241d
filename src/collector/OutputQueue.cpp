#include "collector/OutputQueue.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unistd.h>

// Shared by the queue and its thread, which may outlive the queue.
struct OutputQueue::Shared {
    int fd = -1;
    qsizetype maxBytes = 0;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<QByteArray> lines;
    qsizetype queuedBytes = 0;
    bool writing = false; // the thread holds a line it has taken from the queue
    bool closing = false;
    bool broken = false; // the reader went away: nothing more is written
    qint64 dropped = 0;  // all along
    qint64 notNoted = 0; // since the last note
};

namespace
{
// False when the descriptor takes no more (the reader closed the pipe).
bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

void run(std::shared_ptr<OutputQueue::Shared> shared)
{
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->changed.wait(lock, [&] { return !shared->lines.empty() || shared->closing; });
        if (shared->lines.empty())
            return;
        QByteArray line = std::move(shared->lines.front());
        shared->lines.pop_front();
        shared->queuedBytes -= line.size();
        if (shared->notNoted > 0) {
            line.prepend(
                QByteArrayLiteral("tallibox: %1 lines were not shown here (the output was not read); "
                                  "the reports they showed were kept.\n")
                    .replace("%1", QByteArray::number(shared->notNoted)));
            shared->notNoted = 0;
        }
        shared->writing = true;
        lock.unlock();
        const bool written = shared->broken || writeAll(shared->fd, line);
        lock.lock();
        shared->writing = false;
        shared->broken = !written || shared->broken;
        shared->changed.notify_all();
    }
}
} // namespace

OutputQueue::OutputQueue(int fd, qsizetype maxBytes) : m_shared(std::make_shared<Shared>())
{
    m_shared->fd = fd;
    m_shared->maxBytes = maxBytes;
    std::thread(run, m_shared).detach();
}

OutputQueue::~OutputQueue()
{
    {
        // Lines dropped at the very end are noted too: the thread writes the note before a line,
        // here an empty one.
        const std::lock_guard lock(m_shared->mutex);
        if (m_shared->notNoted > 0) {
            m_shared->lines.emplace_back();
            m_shared->changed.notify_all();
        }
    }
    drain(1000);
    const std::lock_guard lock(m_shared->mutex);
    m_shared->closing = true;
    m_shared->changed.notify_all();
}

void OutputQueue::write(const QByteArray &line)
{
    const std::lock_guard lock(m_shared->mutex);
    if (m_shared->queuedBytes + line.size() > m_shared->maxBytes) {
        ++m_shared->dropped;
        ++m_shared->notNoted;
        return;
    }
    m_shared->lines.push_back(line);
    m_shared->queuedBytes += line.size();
    m_shared->changed.notify_all();
}

qint64 OutputQueue::dropped() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->dropped;
}

bool OutputQueue::drain(int timeoutMs)
{
    std::unique_lock lock(m_shared->mutex);
    return m_shared->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                      [&] { return m_shared->lines.empty() && !m_shared->writing; });
}
