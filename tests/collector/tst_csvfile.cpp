#include "collector/CsvFile.h"
#include "collector/ReportFormat.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

// The collector's CSV file on its own: whole rows only, a half row ended, one writer at a time,
// and nothing but a regular file.

namespace
{

const RoundSink::Arrival arrival{QDateTime(QDate(2026, 5, 3), QTime(10, 16, 50), QTimeZone(7200)),
                                 QStringLiteral("10.0.0.5"), QStringLiteral("classroom12")};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QByteArray row = "2026-05-03T10:16:50+02:00,10.0.0.5,Ann\r\n";

} // namespace

class tst_csvfile : public QObject
{
    Q_OBJECT
private slots:
    void aNewFileGetsItsHeader_data();
    void aNewFileGetsItsHeader();
    void aHalfRowIsEndedFirst_data();
    void aHalfRowIsEndedFirst();
    void oneCollectorAtATime();
    void aRowIsWrittenWholeOrNotAtAll();
    void onlyARegularFile_data();
    void onlyARegularFile();

private:
    QTemporaryDir m_dir;
};

void tst_csvfile::aNewFileGetsItsHeader_data()
{
    QTest::addColumn<bool>("roundColumns");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("plain reports") << false << QByteArray("received at,sender,record\r\n");
    QTest::newRow("round details") << true << ReportFormat::csvRoundHeader().toUtf8();
}

void tst_csvfile::aNewFileGetsItsHeader()
{
    QFETCH(bool, roundColumns);
    QFETCH(QByteArray, header);
    const QString path = m_dir.filePath(QStringLiteral("new-%1.csv").arg(roundColumns));
    QString problem;
    {
        const std::unique_ptr<CsvFile> file = CsvFile::open(path, roundColumns, &problem);
        QVERIFY2(file, qPrintable(problem));
        QCOMPARE(file->storeReport("Ann", arrival, &problem), RoundSink::Outcome::Stored);
    }
    QCOMPARE(contents(path), header + row);
    // Opened again, the header is not written again.
    {
        const std::unique_ptr<CsvFile> file = CsvFile::open(path, roundColumns, &problem);
        QVERIFY2(file, qPrintable(problem));
        QCOMPARE(file->storeReport("Ann", arrival, &problem), RoundSink::Outcome::Stored);
    }
    QCOMPARE(contents(path), header + row + row);
}

void tst_csvfile::aHalfRowIsEndedFirst_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("ending");
    const QByteArray header = "received at,sender,record\r\n";
    QTest::newRow("whole rows") << header + row << QByteArray();
    QTest::newRow("the header alone") << header << QByteArray();
    QTest::newRow("cut in a cell") << header + "2026-05-03T10:16:50+02:00,10.0.0.5,An" << QByteArray("\r\n");
    QTest::newRow("cut after a cell") << header + "2026-05-03T10:16:50+02:00," << QByteArray("\r\n");
    QTest::newRow("cut between CR and LF") << header + row.chopped(1) << QByteArray("\n");
    QTest::newRow("cut in a quoted cell")
        << header + "2026-05-03T10:16:50+02:00,10.0.0.5,\"Ann,Zorv" << QByteArray("\"\r\n");
    QTest::newRow("cut in a quoted cell after its line break")
        << header + "2026-05-03T10:16:50+02:00,10.0.0.5,\"Ann\r\n"
        << QByteArray("\"\r\n");
    // Read as a closed cell: a reader takes "say " and then the line end.
    QTest::newRow("cut right after a quote that may close its cell")
        << header + "2026-05-03T10:16:50+02:00,10.0.0.5,\"say \"" << QByteArray("\r\n");
    QTest::newRow("doubled quotes in whole rows")
        << header + "2026-05-03T10:16:50+02:00,10.0.0.5,\"say \"\"hi\"\"\"\r\n"
        << QByteArray();
    QTest::newRow("LF line ends") << QByteArray("received at,sender,record\nx,y,z\n") << QByteArray();
    QTest::newRow("a file of 300 KiB cut in a quoted cell")
        << header + row.repeated(8000) + "x,y,\"z" << QByteArray("\"\r\n");
}

// A crash, or an older collector on a full disk, may have left a half row: it is ended before the
// first new row, so that the new row is a row of its own.
void tst_csvfile::aHalfRowIsEndedFirst()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, ending);
    const QString path = m_dir.filePath("half.csv");
    QVERIFY(write(path, before));
    QString problem;
    {
        const std::unique_ptr<CsvFile> file = CsvFile::open(path, false, &problem);
        QVERIFY2(file, qPrintable(problem));
        QCOMPARE(contents(path), before + ending);
        QCOMPARE(file->storeReport("Ann", arrival, &problem), RoundSink::Outcome::Stored);
    }
    QCOMPARE(contents(path), before + ending + row);
    QVERIFY(QFile::remove(path));
}

void tst_csvfile::oneCollectorAtATime()
{
    const QString path = m_dir.filePath("one.csv");
    QString problem;
    std::unique_ptr<CsvFile> first = CsvFile::open(path, false, &problem);
    QVERIFY2(first, qPrintable(problem));
    QVERIFY(!CsvFile::open(path, false, &problem));
    QCOMPARE(problem, QString("another tallibox already writes to it"));
    first.reset();
    QVERIFY2(CsvFile::open(path, false, &problem), qPrintable(problem));
}

// A short write (here the process's limit on file sizes; a full disk does the same) leaves the
// file as it was, never half a row; once there is room, the same row is written whole.
void tst_csvfile::aRowIsWrittenWholeOrNotAtAll()
{
    const QString path = m_dir.filePath("whole.csv");
    QString problem;
    const std::unique_ptr<CsvFile> file = CsvFile::open(path, false, &problem);
    QVERIFY2(file, qPrintable(problem));
    const QByteArray header = contents(path);
    const QString record = QString(300, u'r');

    rlimit before = {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = rlim_t(header.size() + 100);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const RoundSink::Outcome refused = file->storeReport(record, arrival, &problem);
    const QByteArray after = contents(path);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &before), 0);
    std::signal(SIGXFSZ, previous);

    QCOMPARE(refused, RoundSink::Outcome::Failed);
    QCOMPARE(problem, QString("File too large"));
    QCOMPARE(after, header);
    QCOMPARE(file->storeReport(record, arrival, &problem), RoundSink::Outcome::Stored);
    QCOMPARE(contents(path), header + "2026-05-03T10:16:50+02:00,10.0.0.5," + record.toUtf8() + "\r\n");
}

void tst_csvfile::onlyARegularFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("says");
    QVERIFY(::mkfifo(QFile::encodeName(m_dir.filePath("fifo")).constData(), 0600) == 0);
    QVERIFY(QFile::link(m_dir.filePath("fifo"), m_dir.filePath("link-to-fifo")));
    QTest::newRow("a FIFO") << m_dir.filePath("fifo") << "it is a FIFO, not a regular file";
    QTest::newRow("a link to a FIFO") << m_dir.filePath("link-to-fifo") << "it is a FIFO, not a regular file";
    QTest::newRow("a folder") << m_dir.path() << "it is a folder, not a regular file";
    QTest::newRow("a device") << "/dev/null"
                              << "it is a device, not a regular file";
}

// Anything but a regular file is refused at once: opening a FIFO would wait for a reader for good.
void tst_csvfile::onlyARegularFile()
{
    QFETCH(QString, path);
    QFETCH(QString, says);
    QString problem;
    QVERIFY(!CsvFile::open(path, false, &problem));
    QCOMPARE(problem, says);
}

QTEST_GUILESS_MAIN(tst_csvfile)
#include "tst_csvfile.moc"
