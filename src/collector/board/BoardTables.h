#pragma once

class QString;
class QTableView;
class QWidget;

// The board's tables made alike: named for tests and screen readers, read-only, whole rows
// chosen, rows as high as one line of text.
QTableView *makeBoardTable(QWidget *parent, const char *name, const QString &accessibleName);
// Rows one line of text high, for a table made otherwise.
void setLineHeight(QTableView *table);
