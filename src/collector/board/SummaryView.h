#pragma once

#include "collector/ClassQueries.h"
#include "collector/board/ClassSummary.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class SummaryModel;
class RangeChooser;

// The class summary of a range of days: a table of the pupils on screen, and the summary to
// print or save as PDF, as one table for the class or one page for each pupil.
class SummaryView : public QWidget
{
    Q_OBJECT
public:
    explicit SummaryView(QWidget *parent = nullptr);

    RangeChooser *rangeChooser() const { return mRange; }
    ClassSummary::Layout layout() const;
    bool refresh(ClassQueries &queries, QString *problem);
    QTableView *table() const { return mTable; }

signals:
    void changed();
    void printRequested();
    void pdfRequested();

private:
    RangeChooser *mRange;
    QComboBox *mLayout;
    QLabel *mHeading;
    SummaryModel *mModel;
    QTableView *mTable;
};
