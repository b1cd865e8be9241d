/*
 * Shows per-pupil totals for a range of days as a six-column table with a heading that counts the
 * pupils. refresh asks ClassQueries for the totals of the RangeChooser's range and replaces every
 * row of the SummaryModel at once. The print and PDF buttons only emit signals; whoever handles
 * them reads layout() to pick between one class table and a page per pupil. Only a change of range
 * emits changed, which tells the owner to call refresh again.
 */
#include "collector/board/SummaryView.h"

#include "collector/board/BoardTables.h"
#include "collector/board/BoardText.h"
#include "collector/board/RangeChooser.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

class SummaryModel : public QAbstractTableModel
{
    // Translations are looked up under the SummaryView context, the same as the view's own
    // strings.
    Q_DECLARE_TR_FUNCTIONS(SummaryView)

public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat table: only the invisible root has rows.
        return parent.isValid() ? 0 : int(mRows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 6; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        //: The columns of the class summary: the pupil, the rounds, then the right answers of each
        //: kind of problems and of all of them together.
        static const char *const names[] = {QT_TR_NOOP("Pupil"),           QT_TR_NOOP("Rounds"),
                                            QT_TR_NOOP("Simple division"), QT_TR_NOOP("Long division"),
                                            QT_TR_NOOP("With remainders"), QT_TR_NOOP("All kinds")};
        // Only horizontal headers reach this point, and columnCount makes section 0 to 5, which
        // matches the six names.
        return tr(names[section]);
    }
    // Right answers in percent, and the rounds they come from.
    static QString right(const ClassQueries::Counts &c)
    {
        // With no rounds the cell shows a dash, not 0 %, so a kind never played is not confused
        // with one where every answer was wrong.
        if (c.rounds == 0)
            return QStringLiteral("–");
        //: A cell of the class summary: %1 the right answers in percent, %2 the rounds they come from
        //: ("75 % right (4)").
        return tr("%1 right (%2)")
            .arg(BoardText::percent(c.total > 0 ? 100.0 * c.score / c.total : 0), QString::number(c.rounds));
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const ClassQueries::Totals &t = mRows.at(index.row());
        if (role == Qt::DisplayRole || role == BoardText::ExportRole) {
            switch (index.column()) {
            case 0:
                // Exports get up to 4096 characters of the name, the screen 120. The full name is
                // in the tool tip.
                return BoardText::shown(t.pupil, role == BoardText::ExportRole ? 4096 : 120);
            case 1:
                return QString::number(t.rounds);
            case 2:
            case 3:
            case 4:
                // Columns 2 to 4 take kinds[0] to kinds[2], in the header's order: simple, long,
                // with remainders.
                return right(t.kinds[index.column() - 2]);
            default:
                // The last column puts the pupil's overall rounds, score and total into a Counts,
                // in that field order, so right() treats them like one kind.
                return right({t.rounds, t.score, t.total});
            }
        }
        if (role == Qt::ToolTipRole && index.column() == 0)
            return BoardText::toolTip(t.pupil);
        // Numbers sit to the right; the pupil column keeps the default alignment.
        if (role == Qt::TextAlignmentRole && index.column() > 0)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    void setRows(QList<ClassQueries::Totals> rows)
    {
        // A reset, not row inserts, since the number and order of rows can change entirely between
        // two refreshes.
        beginResetModel();
        mRows = std::move(rows);
        endResetModel();
    }

private:
    QList<ClassQueries::Totals> mRows;
};

SummaryView::SummaryView(QWidget *parent)
    : QWidget(parent),
      //: What the period chosen counts, in "Period of %1", "First day of %1" (accessible names).
      mRange(new RangeChooser(QStringLiteral("Summary"), tr("the summary"), this)),
      mLayout(new QComboBox(this)), mHeading(new QLabel(this)), mModel(new SummaryModel(this)),
      mTable(makeBoardTable(this, "SummaryTable", tr("Pupils in the summary")))
{
    mLayout->setObjectName(QStringLiteral("SummaryLayout"));
    mLayout->setAccessibleName(tr("Layout of the summary"));
    //: The layouts of the printed summary.
    mLayout->addItems({tr("One table for the class"), tr("One page for each pupil")});
    auto *layoutLabel = new QLabel(tr("&Layout:"), this);
    layoutLabel->setBuddy(mLayout);
    auto *print = new QPushButton(tr("&Print…"), this);
    print->setObjectName(QStringLiteral("PrintSummary"));
    print->setAccessibleName(tr("Print the summary"));
    auto *pdf = new QPushButton(tr("Save as P&DF…"), this);
    pdf->setObjectName(QStringLiteral("SaveSummaryPdf"));
    pdf->setAccessibleName(tr("Save the summary as a PDF file"));
    connect(print, &QPushButton::clicked, this, &SummaryView::printRequested);
    connect(pdf, &QPushButton::clicked, this, &SummaryView::pdfRequested);

    auto *top = new QHBoxLayout;
    top->addWidget(layoutLabel);
    top->addWidget(mLayout);
    top->addStretch(1);
    top->addWidget(print);
    top->addWidget(pdf);

    mHeading->setObjectName(QStringLiteral("SummaryHeading"));
    mHeading->setTextFormat(Qt::PlainText);
    mTable->setModel(mModel);
    // The pupil column takes the spare width instead of the last column.
    mTable->horizontalHeader()->setStretchLastSection(false);
    mTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mRange);
    layout->addLayout(top);
    layout->addWidget(mHeading);
    layout->addWidget(mTable, 1);
    // The layout list emits nothing, because it only affects printing and not the rows shown.
    connect(mRange, &RangeChooser::changed, this, &SummaryView::changed);
}

ClassSummary::Layout SummaryView::layout() const
{
    // Index 1 gives a page per pupil; any other index, including -1 for an empty list, gives the
    // class table.
    return mLayout->currentIndex() == 1 ? ClassSummary::Layout::PagePerPupil
                                        : ClassSummary::Layout::ClassTable;
}

bool SummaryView::refresh(ClassQueries &queries, QString *problem)
{
    const auto totals = queries.totals(mRange->range(), problem);
    // On failure the table and heading keep what the last successful refresh showed.
    if (!totals)
        return false;
    mModel->setRows(*totals);
    //: %n pupils played; %1 and %2 are the first and last day.
    mHeading->setText(
        BoardText::counted("SummaryView",
                           QT_TRANSLATE_N_NOOP("SummaryView", "%n pupils played from %1 to %2."),
                           totals->size(), "1 pupil played from %1 to %2.")
            .arg(mRange->from().toString(Qt::ISODate), mRange->to().toString(Qt::ISODate)));
    return true;
}
