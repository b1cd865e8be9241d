/*
 * Turns item models into CSV text and writes that text to a file. text() walks the tables in
 * order. For each one it emits a title row, a header row and one row per model row, taking every
 * header and cell from BoardText::ExportRole where the model answers it and from Qt::DisplayRole
 * otherwise. write() encodes the result as UTF-8 and saves it through QSaveFile.
 */
#include "collector/board/CsvExport.h"

#include "collector/ReportFormat.h"
#include "collector/board/BoardText.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QSaveFile>

namespace
{
// A column's or row's name as a spreadsheet should have it, where it differs from the screen's.
QString name(const QAbstractItemModel &model, int section, Qt::Orientation orientation)
{
    // An invalid QVariant means the model has no separate export text for this section, so the
    // screen text is used. A model therefore only needs to answer ExportRole where the screen text
    // would mislead a spreadsheet.
    const QVariant whole = model.headerData(section, orientation, BoardText::ExportRole);
    return (whole.isValid() ? whole : model.headerData(section, orientation, Qt::DisplayRole)).toString();
}
} // namespace

namespace CsvExport
{

QString text(const QList<Table> &tables)
{
    QString csv;
    for (qsizetype t = 0; t < tables.size(); ++t) {
        const Table &table = tables.at(t);
        const QAbstractItemModel &model = *table.model;
        // The blank line goes before every table except the first, so the text never ends with an
        // empty row. An empty list of tables gives an empty string.
        if (t > 0)
            csv += QStringLiteral("\r\n");
        csv += ReportFormat::csvRow({table.title});
        QStringList header;
        // The empty cell stands above the column of row names, so the header stays aligned with
        // the data rows below it.
        if (table.rowNames)
            header << QString();
        for (int c = 0; c < model.columnCount(); ++c)
            header << name(model, c, Qt::Horizontal);
        csv += ReportFormat::csvRow(header);
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList cells;
            if (table.rowNames)
                cells << name(model, r, Qt::Vertical);
            for (int c = 0; c < model.columnCount(); ++c) {
                const QModelIndex index = model.index(r, c);
                // Cells use the same fallback as name(): the export text if the model gives one,
                // else what the view displays.
                const QVariant whole = model.data(index, BoardText::ExportRole);
                cells << (whole.isValid() ? whole : model.data(index, Qt::DisplayRole)).toString();
            }
            csv += ReportFormat::csvRow(cells);
        }
    }
    return csv;
}

bool write(const QString &file, const QList<Table> &tables, QString *problem)
{
    QSaveFile out(file);
    const QByteArray bytes = text(tables).toUtf8();
    // QSaveFile writes to a temporary file and only commit() replaces the target. A failed open, a
    // short write or a failed commit therefore leaves any existing file untouched. On failure
    // problem is written without a check, so it must not be null.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        //: %1 is a file, %2 why it cannot be written (from the system).
        *problem =
            QCoreApplication::translate("CsvExport", "cannot write %1: %2").arg(file, out.errorString());
        return false;
    }
    return true;
}

} // namespace CsvExport
