#pragma once

#include <QList>
#include <QString>

class QAbstractItemModel;

// The tables of a view as one CSV file (RFC 4180, as tallibox writes its own): for each table a
// row with its title, a row with its column names, then its rows as shown (sorted as shown),
// and an empty row between tables. A cell holds the whole text, made safe as on screen, and a
// cell a spreadsheet would take for a formula is kept as text (ReportFormat::csvCell).
namespace CsvExport
{

struct Table {
    QString title;
    const QAbstractItemModel *model;
    bool rowNames = false; // the rows' own names (the grid's divisors) go first
};

QString text(const QList<Table> &tables);
// Writes the file whole or not at all; false with the reason.
bool write(const QString &file, const QList<Table> &tables, QString *problem);

} // namespace CsvExport
