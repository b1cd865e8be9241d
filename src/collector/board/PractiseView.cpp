/*
 * Shows how often simple division facts and long division steps went wrong, for the whole class or
 * one pupil, over a chosen range of days. refresh() reads the facts, the first wrong steps and the
 * count of report-only rounds from ClassQueries. It fills FactModel, the divisor by quotient grid,
 * and passes the facts left over to OtherFactsModel. Then it fills StepsModel and calls
 * refreshMissed(), which loads MissedModel with the problems behind the current step. refresh()
 * keeps a pointer to the queries, so refreshMissed(), which also runs when the step selection
 * changes, only clears the table until refresh() has run once. Changing the pupil or the range
 * only emits changed(); the view does not re-read anything itself.
 */
#include "collector/board/PractiseView.h"

#include "collector/board/BoardTables.h"
#include "collector/board/BoardText.h"
#include "collector/board/RangeChooser.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

using Fact = ClassQueries::Fact;

namespace
{
// Gives the free functions of this namespace a tr() that translates in the PractiseView context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(PractiseView)
};

// The dividend is multiplied in qint64, so a large divisor times quotient cannot overflow int. For
// example, divisor 9 and quotient 8 give "72 ÷ 9 = 8".
QString factText(int divisor, int quotient)
{
    return QStringLiteral("%1 ÷ %2 = %3").arg(qint64(divisor) * quotient).arg(divisor).arg(quotient);
}

// A fact never asked counts as 0 % rather than dividing by zero. For example, 3 missed of 12 asked
// gives 25.
double missedPercent(const Fact &f)
{
    return f.asked > 0 ? 100.0 * f.missed / f.asked : 0;
}

// This one sentence serves as the tooltip, the accessible text, the status tip and the detail
// label's text for a fact.
QString factSaid(const Fact &f)
{
    if (f.asked == 0)
        //: %1 is a fact of simple division ("72 ÷ 9 = 8").
        return Words::tr("%1: not asked").arg(factText(f.divisor, f.quotient));
    //: %1 is a fact of simple division ("72 ÷ 9 = 8"), missed %2 of the %3 times it was asked; %4
    //: is the share in percent.
    return Words::tr("%1: missed %2 of %3 times (%4)")
        .arg(factText(f.divisor, f.quotient), QString::number(f.missed), QString::number(f.asked),
             BoardText::percent(missedPercent(f)));
}

//: The colour bands of the grid's legend: how often the facts of a cell were missed.
const PractiseView::Band notAsked{-1, QColor(0xee, 0xee, 0xee), QColor(0x55, 0x55, 0x55),
                                  QT_TRANSLATE_NOOP("PractiseView", "– not asked")};

// A fact never asked always gets notAsked, which is not part of bands(). Any other fact gets the
// first band whose upTo is at least its share, so the bands must ascend. A share of 0 lands in
// "never missed", 8 in "up to 10 %", 25 in "11 to 25 %" and 30 in "26 to 50 %". The final return
// covers a share above the last band's upTo.
const PractiseView::Band &bandOf(const Fact &f)
{
    if (f.asked == 0)
        return notAsked;
    const double missed = missedPercent(f);
    for (const PractiseView::Band &band : PractiseView::bands())
        if (missed <= band.upTo)
            return band;
    return PractiseView::bands().last();
}

// The long division steps in the order StepsModel always lists them, even with a count of zero.
// Steps from the store are matched against these by exact text, and any other name is appended
// after them.
const QStringList longSteps = {QStringLiteral("quotient"), QStringLiteral("product"),
                               QStringLiteral("difference"), QStringLiteral("remainder")};
} // namespace

// bandOf() takes the first band that fits, so each upTo must be larger than the one before. The
// list is a function-local static, built once, and callers hold references into it.
const QList<PractiseView::Band> &PractiseView::bands()
{
    // One hue from pale yellow to dark brown: lighter is better for every kind of colour vision
    // and in grey print; the count in each cell says it in words as well.
    static const QList<Band> all = {
        {0, QColor(0xff, 0xff, 0xff), QColor(0, 0, 0), QT_TRANSLATE_NOOP("PractiseView", "never missed")},
        {10, QColor(0xff, 0xf0, 0xa8), QColor(0, 0, 0),
         QT_TRANSLATE_NOOP("PractiseView", "missed up to 10 %")},
        {25, QColor(0xfd, 0xbf, 0x6f), QColor(0, 0, 0), QT_TRANSLATE_NOOP("PractiseView", "11 to 25 %")},
        {50, QColor(0xe8, 0x74, 0x2a), QColor(0, 0, 0), QT_TRANSLATE_NOOP("PractiseView", "26 to 50 %")},
        {100, QColor(0x7f, 0x27, 0x04), QColor(0xff, 0xff, 0xff),
         QT_TRANSLATE_NOOP("PractiseView", "over 50 %")},
    };
    return all;
}

// The grid: a row for each divisor, a column for each quotient; a cell says "missed/asked".
class FactModel : public QAbstractTableModel
{
    Q_DECLARE_TR_FUNCTIONS(PractiseView)

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat table: a valid parent has no children. Row r stands for divisor r +
        // lowestDivisor.
        return parent.isValid() ? 0 : PractiseView::highestDivisor - PractiseView::lowestDivisor + 1;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        // Quotients start at 0, so there is one more column than highestQuotient.
        return parent.isValid() ? 0 : PractiseView::highestQuotient + 1;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The screen headers are the short "= q" and "÷ d". Tooltips, accessibility and export get
        // the words instead.
        if (role == Qt::DisplayRole)
            return orientation == Qt::Horizontal
                       ? QStringLiteral("= %1").arg(section)
                       : QStringLiteral("÷ %1").arg(section + PractiseView::lowestDivisor);
        // In a spreadsheet "= 7" would be a formula: the words instead.
        if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole || role == BoardText::ExportRole)
            return orientation == Qt::Horizontal
                       //: The grid's column for the quotient %1, and its row for the divisor %1.
                       ? tr("quotient %1").arg(QString::number(section))
                       : tr("divisor %1").arg(QString::number(section + PractiseView::lowestDivisor));
        return {};
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        // fact() reads mCells without a bounds check, so the cells must be filled before any
        // data() call. The constructor does this by calling setFacts({}).
        const Fact &f = fact(index);
        const PractiseView::Band &band = bandOf(f);
        switch (role) {
        case Qt::DisplayRole:
        case BoardText::ExportRole:
            // The screen and the CSV show the same text: an en dash for a fact never asked,
            // otherwise "missed/asked", such as "3/12".
            return f.asked == 0 ? QStringLiteral("–") : QStringLiteral("%1/%2").arg(f.missed).arg(f.asked);
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
        case Qt::StatusTipRole:
            return factSaid(f);
        case Qt::BackgroundRole:
            return band.colour;
        case Qt::ForegroundRole:
            return band.text;
        case Qt::FontRole:
            // Bold starts above 25 %, the top of the "11 to 25 %" band, so it marks the two
            // darkest bands. That is also why the column width is measured in bold.
            if (f.asked > 0 && missedPercent(f) > 25) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::TextAlignmentRole:
            return Qt::AlignCenter;
        default:
            return {};
        }
    }

    const Fact &fact(const QModelIndex &index) const
    {
        // The cells are row-major: with C columns, cell (r, c) is element r·C + c. This is the
        // same formula setFacts() uses to place facts.
        return mCells.at(index.row() * columnCount() + index.column());
    }

    // Keeps the facts of the grid; returns the others.
    QList<Fact> setFacts(const QList<Fact> &facts)
    {
        // The reset tells attached views to drop every index they hold before the cells are
        // rebuilt.
        beginResetModel();
        mCells.clear();
        // Every cell first gets a zero placeholder. Facts never asked still have a cell then, and
        // fact() never reads past the end of the list.
        for (int d = PractiseView::lowestDivisor; d <= PractiseView::highestDivisor; ++d)
            for (int q = 0; q <= PractiseView::highestQuotient; ++q)
                mCells << Fact{d, q, 0, 0};
        QList<Fact> others;
        for (const Fact &f : facts) {
            // A fact inside the grid's bounds replaces its placeholder, and a later duplicate for
            // the same cell overwrites an earlier one. Facts outside the bounds, including
            // negative quotients, are returned for OtherFactsModel.
            if (f.divisor >= PractiseView::lowestDivisor && f.divisor <= PractiseView::highestDivisor &&
                f.quotient >= 0 && f.quotient <= PractiseView::highestQuotient)
                mCells[(f.divisor - PractiseView::lowestDivisor) * columnCount() + f.quotient] = f;
            else
                others << f;
        }
        endResetModel();
        return others;
    }

private:
    QList<Fact> mCells;
};

// Facts beyond the grid (100 ÷ 50 and the like), most missed first.
class OtherFactsModel : public QAbstractTableModel
{
    Q_DECLARE_TR_FUNCTIONS(PractiseView)

public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(mFacts.size());
    }
    // Four columns: the fact, times missed, times asked, and the share missed.
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        //: The columns of the facts beyond the grid: the fact, how often it was missed and asked, and
        //: the share missed in percent.
        static const char *const names[] = {QT_TR_NOOP("Fact"), QT_TR_NOOP("Missed"), QT_TR_NOOP("Asked"),
                                            QT_TR_NOOP("Missed share")};
        // Only horizontal DisplayRole requests reach this line, and section picks the column's
        // name.
        return tr(names[section]);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const Fact &f = mFacts.at(index.row());
        if (role == Qt::DisplayRole || role == BoardText::ExportRole) {
            switch (index.column()) {
            case 0:
                return factText(f.divisor, f.quotient);
            case 1:
                return QString::number(f.missed);
            case 2:
                return QString::number(f.asked);
            default:
                // The share column, the last of the four.
                return BoardText::percent(missedPercent(f));
            }
        }
        // Only the share column is coloured, with the same band the grid would give that fact.
        if (role == Qt::BackgroundRole && index.column() == 3)
            return bandOf(f).colour;
        if (role == Qt::ForegroundRole && index.column() == 3)
            return bandOf(f).text;
        if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
            return factSaid(f);
        return {};
    }
    void setFacts(QList<Fact> facts)
    {
        // Facts sort by missed count, highest first, then by times asked, highest first. The order
        // follows the raw count, not the share. std::sort is not stable, so facts equal in both
        // counts may appear in any order.
        std::sort(facts.begin(), facts.end(), [](const Fact &a, const Fact &b) {
            return a.missed != b.missed ? a.missed > b.missed : a.asked > b.asked;
        });
        beginResetModel();
        mFacts = std::move(facts);
        endResetModel();
    }

private:
    QList<Fact> mFacts;
};

// How often each step of long division was the first wrong one.
class StepsModel : public QAbstractTableModel
{
    Q_DECLARE_TR_FUNCTIONS(PractiseView)

public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(mSteps.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        //: The columns of the steps of long division: the step a wrong answer first went wrong in, the
        //: problems that did, and their share of all answered wrong.
        static const char *const names[] = {QT_TR_NOOP("First wrong step"), QT_TR_NOOP("Problems"),
                                            QT_TR_NOOP("Share of wrong")};
        return tr(names[section]);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const ClassQueries::Step &s = mSteps.at(index.row());
        // The share is a percentage of all wrong long division answers, and 0 when none were
        // wrong. For example, 6 of 24 wrong gives 25.
        const double share = mWrong > 0 ? 100.0 * s.count / mWrong : 0;
        if (role == Qt::DisplayRole || role == BoardText::ExportRole) {
            switch (index.column()) {
            case 0:
                return BoardText::stepName(s.step);
            case 1:
                return QString::number(s.count);
            default:
                return BoardText::percent(share);
            }
        }
        // BarDelegate reads this fraction. For example, 6 of 24 gives 0.25, a bar a quarter as
        // wide as the cell.
        if (role == Qt::UserRole) // the bar's length, 0 to 1
            return mWrong > 0 ? double(s.count) / mWrong : 0.0;
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            //: %1 is a step of long division ("quotient digit"), %2 and %3 counts, %4 a share in percent.
            return tr("%1 was the first wrong step in %2 of %3 problems answered wrong (%4)")
                .arg(BoardText::stepName(s.step), QString::number(s.count), QString::number(mWrong),
                     BoardText::percent(share));
        if (role == Qt::TextAlignmentRole && index.column() > 0)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    void setSteps(const QList<ClassQueries::Step> &found)
    {
        // The rebuild always starts with the known steps at zero, so the table keeps its rows even
        // when nothing went wrong.
        beginResetModel();
        mSteps.clear();
        mWrong = 0;
        mRight = 0;
        for (const QString &step : longSteps)
            mSteps << ClassQueries::Step{step, 0};
        for (const ClassQueries::Step &s : found) {
            // An entry with an empty step name counts the problems answered right. It becomes
            // mRight, not a row, and is left out of mWrong.
            if (s.step.isEmpty()) {
                mRight = s.count;
                continue;
            }
            // Every named entry adds to mWrong, including names outside longSteps, which become
            // extra rows. The shares therefore add up over all rows.
            mWrong += s.count;
            const qsizetype at = longSteps.indexOf(s.step);
            if (at >= 0)
                mSteps[at].count = s.count;
            else
                mSteps << s;
        }
        endResetModel();
    }
    // Rows out of range, such as the -1 of an invalid current index, give an empty step and a zero
    // count. refresh() and refreshMissed() rely on this to mean "no step chosen".
    QString step(int row) const { return row >= 0 && row < mSteps.size() ? mSteps.at(row).step : QString(); }
    qint64 count(int row) const { return row >= 0 && row < mSteps.size() ? mSteps.at(row).count : 0; }
    // wrong() plus right() is the number of long division problems counted, which the long heading
    // uses.
    qint64 wrong() const { return mWrong; }
    qint64 right() const { return mRight; }

private:
    QList<ClassQueries::Step> mSteps;
    qint64 mWrong = 0;
    qint64 mRight = 0;
};

// The problems behind a step's count.
class MissedModel : public QAbstractTableModel
{
    Q_DECLARE_TR_FUNCTIONS(PractiseView)

public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(mRows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 5; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        //: The columns of the problems behind a step: when the round arrived, the pupil, the problem,
        //: what the pupil typed, and the right answer.
        static const char *const names[] = {QT_TR_NOOP("When"), QT_TR_NOOP("Pupil"), QT_TR_NOOP("Problem"),
                                            QT_TR_NOOP("Typed"), QT_TR_NOOP("Right answer")};
        return tr(names[section]);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const ClassQueries::Missed &m = mRows.at(index.row());
        if (role == Qt::DisplayRole || role == BoardText::ExportRole) {
            // Export allows a much longer text than the screen before BoardText::shown cuts a
            // pupil's name.
            const int longest = role == BoardText::ExportRole ? 4096 : 60;
            switch (index.column()) {
            case 0:
                // The arrival time is shown in local time, formatted with BoardText's date locale.
                return BoardText::dateLocale().toString(m.received.toLocalTime(),
                                                        QStringLiteral("d MMM yyyy HH:mm"));
            case 1:
                return BoardText::shown(m.pupil, longest);
            case 2:
                return QStringLiteral("%1 ÷ %2").arg(m.dividend).arg(m.divisor);
            case 3: {
                QStringList typed;
                // Each blank the pupil typed is cut on its own before the blanks are joined with a
                // middle dot. The tooltip on this column gives the untouched text.
                for (const QString &blank : m.answer)
                    typed << BoardText::shown(blank, 16);
                return typed.join(QStringLiteral(" · "));
            }
            default:
                // Only the "longwremainders" kind shows a remainder, such as "8 r 3"; every other
                // kind shows the quotient alone.
                return m.kind == QLatin1String("longwremainders")
                           //: A right answer with its remainder: %1 the quotient, %2 the remainder ("8 r 3").
                           ? tr("%1 r %2").arg(QString::number(m.quotient), QString::number(m.remainder))
                           : QString::number(m.quotient);
            }
        }
        // Tooltips carry the full pupil name and answer for the columns whose screen text may be
        // cut.
        if (role == Qt::ToolTipRole && index.column() == 1)
            return BoardText::toolTip(m.pupil);
        if (role == Qt::ToolTipRole && index.column() == 3)
            return BoardText::toolTip(m.answer.join(QStringLiteral(" · ")));
        return {};
    }
    void setRows(QList<ClassQueries::Missed> rows)
    {
        beginResetModel();
        mRows = std::move(rows);
        endResetModel();
    }

private:
    QList<ClassQueries::Missed> mRows;
};

namespace
{
// The share column of the steps: a bar behind the text, as long as the share.
class BarDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The bar is filled first and the default painting is drawn over it, so the text stays on top.
    // The bar is the cell inset by 2 pixels each side, times the share. In the fixed 140-pixel
    // column, a share of 0.25 gives 136 × 0.25 = 34 pixels. A share of zero draws no bar.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const double share = index.data(Qt::UserRole).toDouble();
        if (share > 0) {
            QRectF bar = QRectF(option.rect).adjusted(2, 3, -2, -3);
            bar.setWidth(bar.width() * share);
            painter->fillRect(bar, QColor(0x9e, 0xc5, 0xe8));
        }
        QStyledItemDelegate::paint(painter, option, index);
    }
};

// Plain text keeps pupil names and translated text from ever being read as rich text.
QLabel *makeText(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}
} // namespace

// Builds the three parts of the view: the chooser of whose rounds and the range at the top, the
// simple division box, and the long division box. The two boxes sit inside a scroll area. Nothing
// is read from the store here; the models start empty.
PractiseView::PractiseView(QWidget *parent)
    : QWidget(parent), mWho(new QComboBox(this)),
      //: What the period chosen counts, in "Period of %1", "First day of %1" (accessible names).
      mRange(new RangeChooser(QStringLiteral("Practise"), tr("the rounds counted"), this))
{
    mWho->setObjectName(QStringLiteral("PractiseWho"));
    mWho->setAccessibleName(tr("Whose rounds are counted"));
    mWho->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    mWho->setMinimumContentsLength(24);
    //: The first choice of whose rounds are counted, before the pupils' names.
    mWho->addItem(tr("The whole class"), QString());
    auto *whoLabel = new QLabel(tr("&Whose rounds:"), this);
    whoLabel->setBuddy(mWho);
    auto *top = new QHBoxLayout;
    top->addWidget(whoLabel);
    top->addWidget(mWho, 1);
    top->addStretch(1);

    // Simple division: the grid, its legend, and the facts beyond it.
    mSimpleHeading = makeText(this, "SimpleHeading");
    mFacts = new FactModel(this);
    // Filling the grid with placeholders before the view gets the model keeps fact() from reading
    // an empty list.
    mFacts->setFacts({});
    mGrid = new QTableView(this);
    mGrid->setObjectName(QStringLiteral("FactGrid"));
    mGrid->setAccessibleName(tr("Simple division facts missed"));
    mGrid->setAccessibleDescription(tr("A row for each divisor from 1 to 12, a column for each quotient from "
                                       "0 to 12; each cell says how often the fact was missed and how often "
                                       "it was asked"));
    mGrid->setModel(mFacts);
    mGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    mGrid->setMouseTracking(true);
    mGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every cell whole, "123/456" in bold included, and the grid exactly as large as its cells.
    QFont bold = mGrid->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    mGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mGrid->horizontalHeader()->setDefaultSectionSize(
        boldMetrics.horizontalAdvance(QStringLiteral("000/000")) + 12);
    mGrid->verticalHeader()->setDefaultSectionSize(boldMetrics.height() + 8);
    mGrid->setFixedSize(mGrid->verticalHeader()->sizeHint().width() + mGrid->horizontalHeader()->length() +
                            2 * mGrid->frameWidth(),
                        mGrid->horizontalHeader()->sizeHint().height() + mGrid->verticalHeader()->length() +
                            2 * mGrid->frameWidth());
    auto *cell = makeText(this, "FactDetail");
    cell->setAccessibleName(tr("The fact in focus"));
    cell->setText(tr("Point at a cell, or move to it with the arrow keys, to see its fact."));
    // The detail label follows both the keyboard's current cell and the cell under the mouse.
    // entered is only emitted because mouse tracking was switched on above.
    connect(mGrid->selectionModel(), &QItemSelectionModel::currentChanged, cell,
            [cell](const QModelIndex &current) { cell->setText(current.data(Qt::ToolTipRole).toString()); });
    connect(mGrid, &QTableView::entered, cell,
            [cell](const QModelIndex &index) { cell->setText(index.data(Qt::ToolTipRole).toString()); });

    auto *legend = new QVBoxLayout;
    legend->setSpacing(2);
    //: The title of the grid's legend: each cell says "missed/asked" ("3/12").
    auto *legendTitle = new QLabel(tr("Cells: missed/asked. Colour: the share missed"), this);
    legendTitle->setObjectName(QStringLiteral("LegendTitle"));
    legendTitle->setWordWrap(true);
    legend->addWidget(legendTitle);
    // The legend lists the bands in order and then notAsked. tr() translates their names, which
    // were only marked with QT_TRANSLATE_NOOP in the PractiseView context.
    QList<Band> shownBands = bands();
    shownBands << notAsked;
    for (const Band &band : shownBands) {
        auto *swatch = new QLabel(tr(band.name), this);
        swatch->setObjectName(QStringLiteral("Legend"));
        swatch->setTextFormat(Qt::PlainText);
        swatch->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        swatch->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid #888;"
                                             " padding: 1px 6px; }")
                                  .arg(band.colour.name(), band.text.name()));
        legend->addWidget(swatch);
    }

    mOtherModel = new OtherFactsModel(this);
    mOther = makeBoardTable(this, "OtherFacts", tr("Facts beyond the grid"));
    mOther->setModel(mOtherModel);
    // As high as the grid leaves it beside the legend, never higher.
    mOther->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // Because the height policy is Ignored, this minimum is what keeps about four lines of the
    // table visible.
    mOther->setMinimumHeight(mOther->fontMetrics().height() * 4);
    auto *otherLabel = makeText(this, "OtherFactsLabel");
    otherLabel->setText(tr("Facts beyond the grid, most missed first:"));

    auto *simpleBox = new QGroupBox(tr("Simple division: facts missed"), this);
    auto *simple = new QGridLayout(simpleBox);
    simple->addWidget(mSimpleHeading, 0, 0, 1, 2);
    simple->addWidget(mGrid, 1, 0, Qt::AlignTop | Qt::AlignLeft);
    auto *side = new QVBoxLayout;
    side->addLayout(legend);
    side->addSpacing(4);
    side->addWidget(cell);
    side->addSpacing(4);
    side->addWidget(otherLabel);
    side->addWidget(mOther, 1);
    simple->addLayout(side, 1, 1);
    simple->setColumnStretch(1, 1);

    // Long division: the first wrong steps, and the problems behind one of them.
    mLongHeading = makeText(this, "LongHeading");
    mStepsModel = new StepsModel(this);
    // setSteps({}) shows the known steps at zero before anything is loaded.
    mStepsModel->setSteps({});
    mSteps = makeBoardTable(this, "StepsTable", tr("First wrong steps of long division"));
    mSteps->setModel(mStepsModel);
    mSteps->setSelectionMode(QAbstractItemView::SingleSelection);
    // The delegate is parented to the table, which takes it for the share column only.
    mSteps->setItemDelegateForColumn(2, new BarDelegate(mSteps));
    mMissedHeading = makeText(this, "MissedHeading");
    mMissedModel = new MissedModel(this);
    mMissed = makeBoardTable(this, "StepProblems", tr("Problems behind the chosen step"));
    mMissed->setModel(mMissedModel);
    // Choosing another step loads its problems. The error text is dropped, since the signal has no
    // way to report it.
    connect(mSteps->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        QString problem;
        refreshMissed(&problem);
    });

    auto *longBox = new QGroupBox(tr("Long division: where a wrong answer first went wrong"), this);
    auto *longLayout = new QVBoxLayout(longBox);
    longLayout->addWidget(mLongHeading);
    auto *longRow = new QHBoxLayout;
    mSteps->horizontalHeader()->setStretchLastSection(false);
    mSteps->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    // The share column has a fixed 140 pixels for its bar, and the minimum width below adds those
    // 140 plus 48 pixels of margin to the first two column names.
    mSteps->horizontalHeader()->resizeSection(2, 140);
    // As wide as the first two column names need.
    mSteps->setMinimumWidth(mSteps->fontMetrics().horizontalAdvance(
                                mStepsModel->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString() +
                                QStringLiteral("  ") +
                                mStepsModel->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString()) +
                            140 + 48);
    mSteps->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    longRow->addWidget(mSteps);
    auto *missedLayout = new QVBoxLayout;
    missedLayout->addWidget(mMissedHeading);
    missedLayout->addWidget(mMissed, 1);
    longRow->addLayout(missedLayout, 1);
    longLayout->addLayout(longRow, 1);

    // On a small screen the view scrolls rather than squeeze the grid.
    auto *content = new QWidget;
    auto *inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(simpleBox);
    inner->addWidget(longBox, 1);
    longBox->setMinimumHeight(220);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mRange);
    layout->addWidget(scroll, 1);

    // Both choosers only emit changed(); refresh() has to be called to read the new choice.
    connect(mWho, &QComboBox::currentIndexChanged, this, &PractiseView::changed);
    connect(mRange, &RangeChooser::changed, this, &PractiseView::changed);
}

void PractiseView::setPupils(const QStringList &pupils)
{
    QStringList before;
    // Counting starts at 1 to skip the whole class entry. If the full names held as item data
    // equal the new list, nothing is rebuilt and nothing is emitted.
    for (int i = 1; i < mWho->count(); ++i)
        before << mWho->itemData(i).toString();
    if (before == pupils)
        return;
    const QString chosen = pupil();
    // With signals blocked, removing and adding items fires no currentIndexChanged for states in
    // between. changed() is emitted once, and only if the choice really moved, for example when
    // the chosen pupil is not in the new list and the view falls back to the whole class.
    const QSignalBlocker quiet(mWho);
    while (mWho->count() > 1)
        mWho->removeItem(1);
    for (const QString &name : pupils) {
        // The shown text is cut for the combo box, while the item data and tooltip keep the full
        // name that findData() and pupil() use.
        mWho->addItem(BoardText::shown(name, 80), name);
        mWho->setItemData(mWho->count() - 1, BoardText::toolTip(name), Qt::ToolTipRole);
    }
    const int at = chosen.isEmpty() ? 0 : mWho->findData(chosen);
    mWho->setCurrentIndex(at >= 0 ? at : 0);
    if (pupil() != chosen)
        emit changed();
}

QString PractiseView::pupil() const
{
    return mWho->currentData().toString();
}

void PractiseView::choose(const QString &pupil)
{
    // An empty name picks the whole class. A name not in the list leaves the current choice as it
    // is. A new index emits changed() through currentIndexChanged.
    const int at = pupil.isEmpty() ? 0 : mWho->findData(pupil);
    if (at >= 0)
        mWho->setCurrentIndex(at);
}

bool PractiseView::refresh(ClassQueries &queries, QString *problem)
{
    // The pointer is kept for refreshMissed(), so the queries must stay alive as long as the step
    // selection can change.
    mQueries = &queries;
    const ClassQueries::Range range = mRange->range();
    const std::optional<QString> who = pupil().isEmpty() ? std::nullopt : std::optional<QString>(pupil());
    // Facts and steps are both read before any model changes, so if either query fails the view
    // stays as it was.
    const auto facts = queries.facts(range, who, problem);
    if (!facts)
        return false;
    const auto steps = queries.firstWrongSteps(range, who, problem);
    if (!steps)
        return false;

    const QList<Fact> others = mFacts->setFacts(*facts);
    mOtherModel->setFacts(others);
    // The totals cover every fact, those beyond the grid included.
    qint64 asked = 0, missed = 0;
    for (const Fact &f : *facts) {
        asked += f.asked;
        missed += f.missed;
    }
    //: Whose rounds the headings count, as their %1: all pupils.
    const QString whose = who ? BoardText::shown(*who, 60) : tr("the class");
    // Rounds known from their score report alone have no problems to count here.
    const auto reportsOnly = queries.reportsOnly(range, who, problem);
    // If this query fails, the grid and the other facts are already filled, but the headings and
    // the steps are not.
    if (!reportsOnly)
        return false;
    //: Follows the headings below, after a space: rounds known only from their short score report.
    const QString without =
        *reportsOnly == 0
            ? QString()
            : u' ' + BoardText::counted("PractiseView",
                                        QT_TRANSLATE_N_NOOP("PractiseView",
                                                            "%n rounds came as a score report "
                                                            "alone, without the problems asked."),
                                        *reportsOnly,
                                        "1 round came as a score report alone, without the "
                                        "problems asked.");
    // The percent is only computed when asked is above zero. For example, 6 missed of 40 asked
    // gives 15.
    mSimpleHeading->setText(
        (asked == 0
             //: %1 is "the class" or a pupil.
             ? tr("No simple division for %1 in these days.").arg(whose)
             //: %n simple division problems asked of %1 ("the class" or a pupil), %2 of them missed, %3
             //: that share in percent.
             : BoardText::counted(
                   "PractiseView",
                   QT_TRANSLATE_N_NOOP("PractiseView", "%n simple problems for %1, %2 missed (%3)."), asked,
                   "1 simple problem for %1, %2 missed (%3).")
                   .arg(whose, QString::number(missed), BoardText::percent(100.0 * missed / asked))) +
        without);

    // The current step's name is read before the reset, because the reset makes the current index
    // meaningless. It is matched again by name below.
    const QString chosenStep = mStepsModel->step(mSteps->currentIndex().row());
    mStepsModel->setSteps(*steps);
    // Problems answered right and wrong together give the long division total. When it is zero,
    // the "no long division" heading is shown.
    const qint64 longAsked = mStepsModel->wrong() + mStepsModel->right();
    mLongHeading->setText(
        (longAsked == 0
             //: %1 is "the class" or a pupil.
             ? tr("No long division for %1 in these days.").arg(whose)
             //: %n long division problems asked of %1 ("the class" or a pupil), %2 of them answered wrong.
             : BoardText::counted("PractiseView",
                                  QT_TRANSLATE_N_NOOP("PractiseView",
                                                      "%n long division problems for %1, %2 answered wrong."),
                                  longAsked, "1 long division problem for %1, %2 answered wrong.")
                   .arg(whose, QString::number(mStepsModel->wrong()))) +
        without);
    // The step chosen stays chosen; at first, the one most often first wrong.
    int row = -1;
    // If a step was chosen, the row with that name is taken. Otherwise the row with the highest
    // count is taken, the first one on a tie because the test is strict. A row with a zero count
    // is never picked by count, so row stays -1 when nothing went wrong, or when the chosen name
    // is gone.
    for (int r = 0; r < mStepsModel->rowCount(); ++r) {
        if (!chosenStep.isEmpty() && mStepsModel->step(r) == chosenStep)
            row = r;
        if (chosenStep.isEmpty() && mStepsModel->count(r) > 0 &&
            (row < 0 || mStepsModel->count(r) > mStepsModel->count(row)))
            row = r;
    }
    {
        // With the selection model's signals blocked, currentRowChanged does not run
        // refreshMissed() in the middle of the update. refreshMissed() is called once at the end
        // instead.
        const QSignalBlocker quiet(mSteps->selectionModel());
        if (row >= 0)
            mSteps->selectRow(row);
        else
            mSteps->clearSelection();
        mSteps->setCurrentIndex(row >= 0 ? mStepsModel->index(row, 0) : QModelIndex());
    }
    // refresh() returns whatever refreshMissed() returns.
    return refreshMissed(problem);
}

bool PractiseView::refreshMissed(QString *problem)
{
    const int row = mSteps->currentIndex().row();
    const QString step = mStepsModel->step(row);
    // No queries yet, no current step, or a step with no wrong problems all clear the table and
    // show the hint. These cases return true, as they are not errors.
    if (!mQueries || step.isEmpty() || mStepsModel->count(row) == 0) {
        mMissedModel->setRows({});
        mMissedHeading->setText(tr("Choose a step to see the problems behind its count."));
        return true;
    }
    const std::optional<QString> who = pupil().isEmpty() ? std::nullopt : std::optional<QString>(pupil());
    // missedShown caps how many problems are fetched. The step's count can be larger than that.
    const auto found = mQueries->missedAt(step, mRange->range(), who, missedShown, problem);
    if (!found)
        return false;
    mMissedModel->setRows(*found);
    const qint64 count = mStepsModel->count(row);
    // When the count is larger than the rows returned, the heading says how many are shown. For
    // example, 20 rows for a step counted 50 times give "The 20 newest of the 50 problems first
    // wrong at the …".
    mMissedHeading->setText(
        count > found->size()
            //: The heading of the problems behind a step when there are more than shown: %1 shown of
            //: %2; %3 is the step ("quotient digit").
            ? tr("The %1 newest of the %2 problems first wrong at the %3:")
                  .arg(QString::number(found->size()), QString::number(count), BoardText::stepName(step))
            //: The heading of the problems behind a step: %n problems; %1 is the step ("quotient digit").
            : BoardText::counted(
                  "PractiseView",
                  QT_TRANSLATE_N_NOOP("PractiseView", "The %n problems first wrong at the %1:"), count,
                  "The 1 problem first wrong at the %1:")
                  .arg(BoardText::stepName(step)));
    return true;
}
