#pragma once

#include "collector/RoundSink.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The collector's CSV file (--csv): one row per report, added at the end.
//
// Only a regular file is taken (never a FIFO, which would hold the collector before it starts, nor
// a device), and only by one collector at a time (a lock on the file). A row is written whole or
// not at all: one write, and on a short one (a full disk) the file is cut back to its last whole
// row. A half row left by a crash or an older collector is ended before the first new row, so
// that no row is glued to it.
class CsvFile : public RoundSink
{
public:
    // Opens the file at path for adding rows, making it with a header row (the three columns,
    // and those of a round detail when roundColumns) if it is new or empty. Null, with the
    // reason in problem, when it is not a regular file, cannot be opened or written, or another
    // collector writes to it.
    static std::unique_ptr<CsvFile> open(const QString &path, bool roundColumns, QString *problem);
    ~CsvFile() override;

    // A round's row: received at, sender, record, and the round's cells. A plain report's row has
    // the first three cells only.
    Outcome storeRound(const RoundDetail &round, const Arrival &arrival, QString *problem) override;
    Outcome storeReport(const QString &record, const Arrival &arrival, QString *problem) override;
    QString describe() const override;

private:
    CsvFile(int fd, const QString &path);
    // Adds bytes at the end of the file whole, or leaves the file as it was.
    bool append(const QByteArray &bytes, QString *problem);
    bool endHalfRow(QString *problem);

    int m_fd;
    QString m_path;
};
