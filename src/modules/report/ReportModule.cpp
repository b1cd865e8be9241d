// The sending side of the reports, built as a module of its own (zorvadi_report) that the program
// loads with its first report or class key: the network libraries and libsodium are needed only
// then, and only when a teacher's key file turned reporting on.
#include "core/modules/ReportOutput.h"
#include "net/GroupReport.h"
#include "seal/ClassKey.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <memory>

namespace
{
// When the second and third copies of a round detail go out, after the first. A datagram can be
// lost on the way; the collector keeps a round once, however many copies arrive.
constexpr int secondCopyMs = 300;
constexpr int thirdCopyMs = 1000;
} // namespace

class ReportModule : public QObject, public ReportOutput
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZorvadiReportOutput_iid)
    Q_INTERFACES(ReportOutput)

public:
    ReportModule() { m_thread.setObjectName(QStringLiteral("zorvadi report")); }

    ~ReportModule() override
    {
        m_thread.quit();
        m_thread.wait();
        delete m_worker;
    }

    void sendReport(const QString &group, const QString &scrambled) override
    {
        sendReportToGroup(group, scrambled);
    }

    void makeClassKey(const QString &group, const QString &passphrase) override
    {
        if (m_keyAsked)
            return;
        m_keyAsked = true;
        start();
        QMetaObject::invokeMethod(
            m_worker,
            [this, group, passphrase] {
                // Only this thread touches the key: made here, then sealing with it.
                m_key = std::make_unique<ClassKey>(passphrase, group);
                m_keyGroup = group;
                m_key->derive();
            },
            Qt::QueuedConnection);
    }

    void sendDetail(const QString &group, const QByteArray &body) override
    {
        start();
        {
            QMutexLocker lock(&m_mutex);
            ++m_pending;
        }
        QMetaObject::invokeMethod(
            m_worker,
            [this, group, body] {
                // Queued behind the key's making, so that sealing finds the key made.
                const QByteArray sealed = m_key && group == m_keyGroup ? m_key->seal(body) : QByteArray();
                if (sealed.isEmpty()) {
                    oneDone();
                    return;
                }
                // The same sealed bytes each time: the collector knows the copies by the round's id.
                sendDetailToGroup(group, sealed);
                QTimer::singleShot(secondCopyMs, m_worker,
                                   [group, sealed] { sendDetailToGroup(group, sealed); });
                QTimer::singleShot(thirdCopyMs, m_worker, [this, group, sealed] {
                    sendDetailToGroup(group, sealed);
                    oneDone();
                });
            },
            Qt::QueuedConnection);
    }

    bool finishSending(QDeadlineTimer deadline) override
    {
        {
            QMutexLocker lock(&m_mutex);
            while (m_pending > 0)
                if (!m_allSent.wait(&m_mutex, deadline))
                    return false;
        }
        // Nothing left to send: the thread ends now, while the program still runs, rather than
        // in the C library's exit handlers (a later detail starts it again).
        m_thread.quit();
        return m_thread.wait(deadline);
    }

private:
    // The thread that makes the key and sends the details, started with the first of them.
    void start()
    {
        if (m_worker->thread() != &m_thread)
            m_worker->moveToThread(&m_thread);
        if (!m_thread.isRunning())
            m_thread.start();
    }

    void oneDone()
    {
        QMutexLocker lock(&m_mutex);
        --m_pending;
        m_allSent.wakeAll();
    }

    QThread m_thread;
    // The context of the thread's work and timers; lives in m_thread once it has started.
    QObject *m_worker = new QObject;
    bool m_keyAsked = false;
    // Made and used on m_thread only.
    std::unique_ptr<ClassKey> m_key;
    QString m_keyGroup;
    // Details taken and not yet sent three times.
    QMutex m_mutex;
    QWaitCondition m_allSent;
    int m_pending = 0;
};

#include "ReportModule.moc"
