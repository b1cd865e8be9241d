#include "collector/CsvFile.h"

#include "collector/ReportFormat.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>

namespace
{
// Why a CSV file cannot be written, in the language of the teacher's desktop.
struct CsvFileText {
    Q_DECLARE_TR_FUNCTIONS(CsvFile)
};
} // namespace

namespace
{
QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString kindOfFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return CsvFileText::tr("a folder");
    if (S_ISFIFO(mode))
        return CsvFileText::tr("a FIFO");
    if (S_ISSOCK(mode))
        return CsvFileText::tr("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return CsvFileText::tr("a device");
    return CsvFileText::tr("not a regular file");
}

bool fail(QString *problem, const QString &text)
{
    if (problem)
        *problem = text;
    return false;
}
} // namespace

std::unique_ptr<CsvFile> CsvFile::open(const QString &path, bool roundColumns, QString *problem)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a FIFO waits for a reader.
    struct stat info = {};
    if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        fail(problem, CsvFileText::tr("it is %1, not a regular file").arg(kindOfFile(info.st_mode)));
        return nullptr;
    }
    // Without waiting, should it have become a FIFO since: then the open fails (no reader).
    const int fd =
        ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        fail(problem, errorText(errno));
        return nullptr;
    }
    std::unique_ptr<CsvFile> file(new CsvFile(fd, path));
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        fail(problem, CsvFileText::tr("it is %1, not a regular file").arg(kindOfFile(info.st_mode)));
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        fail(problem, errno == EWOULDBLOCK ? CsvFileText::tr("another tallibox already writes to it")
                                           : errorText(errno));
        return nullptr;
    }
    const QString header = roundColumns ? ReportFormat::csvRoundHeader() : ReportFormat::csvHeader();
    if (info.st_size == 0 ? !file->append(header.toUtf8(), problem) : !file->endHalfRow(problem))
        return nullptr;
    return file;
}

CsvFile::CsvFile(int fd, const QString &path) : m_fd(fd), m_path(path) {}

CsvFile::~CsvFile()
{
    ::close(m_fd);
}

QString CsvFile::describe() const
{
    return m_path;
}

bool CsvFile::endHalfRow(QString *problem)
{
    // Inside a quoted cell when the file holds an odd number of quotes (a doubled quote inside a
    // cell counts two); the file is read once, when the collector starts.
    qint64 quotes = 0;
    char last = '\n';
    char buffer[1 << 16];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(m_fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(problem, errorText(errno));
        if (got == 0)
            break;
        quotes += std::count(buffer, buffer + got, '"');
        last = buffer[got - 1];
        at += got;
    }
    QByteArray end;
    if (quotes % 2 != 0)
        end += '"';
    if (last != '\n' || quotes % 2 != 0)
        end += last == '\r' && quotes % 2 == 0 ? "\n" : "\r\n";
    return end.isEmpty() || append(end, problem);
}

bool CsvFile::append(const QByteArray &bytes, QString *problem)
{
    struct stat info = {};
    if (::fstat(m_fd, &info) != 0)
        return fail(problem, errorText(errno));
    // One write puts a row of any length; the loop only goes on after a signal cut it short.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : EIO;
            // Cut back what a short write left: the file ends with a whole row.
            [[maybe_unused]] const int cut = ::ftruncate(m_fd, info.st_size);
            return fail(problem, errorText(error));
        }
        done += written;
    }
    return true;
}

RoundSink::Outcome CsvFile::storeRound(const RoundDetail &round, const Arrival &arrival, QString *problem)
{
    const QStringList cells =
        QStringList{ReportFormat::receivedAt(arrival.at), arrival.sender, round.record} +
        ReportFormat::roundCells(round);
    return append(ReportFormat::csvRow(cells).toUtf8(), problem) ? Outcome::Stored : Outcome::Failed;
}

RoundSink::Outcome CsvFile::storeReport(const QString &record, const Arrival &arrival, QString *problem)
{
    const QString row = ReportFormat::csvRow({ReportFormat::receivedAt(arrival.at), arrival.sender, record});
    return append(row.toUtf8(), problem) ? Outcome::Stored : Outcome::Failed;
}
