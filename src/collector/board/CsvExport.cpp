#include "collector/board/CsvExport.h"

#include "collector/ReportFormat.h"
#include "collector/board/BoardText.h"

#include <QAbstractItemModel>
#include <QSaveFile>

namespace CsvExport
{

QString text(const QList<Table> &tables)
{
    QString csv;
    for (qsizetype t = 0; t < tables.size(); ++t) {
        const Table &table = tables.at(t);
        const QAbstractItemModel &model = *table.model;
        if (t > 0)
            csv += QStringLiteral("\r\n");
        csv += ReportFormat::csvRow({table.title});
        QStringList header;
        if (table.rowNames)
            header << QString();
        for (int c = 0; c < model.columnCount(); ++c)
            header << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        csv += ReportFormat::csvRow(header);
        for (int r = 0; r < model.rowCount(); ++r) {
            QStringList cells;
            if (table.rowNames)
                cells << model.headerData(r, Qt::Vertical, Qt::DisplayRole).toString();
            for (int c = 0; c < model.columnCount(); ++c) {
                const QModelIndex index = model.index(r, c);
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
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        *problem = QStringLiteral("cannot write %1: %2").arg(file, out.errorString());
        return false;
    }
    return true;
}

} // namespace CsvExport
