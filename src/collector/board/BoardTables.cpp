/*
 * Builds the board's tables with one look (named, read-only, selected by whole rows, no row
 * header) and sets their row height from the font.
 */
#include "collector/board/BoardTables.h"

#include <QHeaderView>
#include <QTableView>

void setLineHeight(QTableView *table)
{
    // Rows are sized from the font: with a font 16 pixels high they are 24 pixels by default and
    // never less than 20.
    table->verticalHeader()->setMinimumSectionSize(table->fontMetrics().height() + 4);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
}

QTableView *makeBoardTable(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *table = new QTableView(parent);
    table->setObjectName(QLatin1String(name));
    table->setAccessibleName(accessibleName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Columns sized by the first rows, not all of them: a pupil's year is 900 rounds.
    table->horizontalHeader()->setResizeContentsPrecision(50);
    table->horizontalHeader()->setStretchLastSection(true);
    setLineHeight(table);
    return table;
}
