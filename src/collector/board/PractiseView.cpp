#include "collector/board/PractiseView.h"

#include "collector/board/BoardTables.h"
#include "collector/board/BoardText.h"
#include "collector/board/RangeChooser.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

using Fact = ClassQueries::Fact;

namespace
{
QString factText(int divisor, int quotient)
{
    return QStringLiteral("%1 ÷ %2 = %3").arg(qint64(divisor) * quotient).arg(divisor).arg(quotient);
}

double missedPercent(const Fact &f)
{
    return f.asked > 0 ? 100.0 * f.missed / f.asked : 0;
}

QString factSaid(const Fact &f)
{
    if (f.asked == 0)
        return QStringLiteral("%1: not asked").arg(factText(f.divisor, f.quotient));
    return QStringLiteral("%1: missed %2 of %3 times (%4)")
        .arg(factText(f.divisor, f.quotient))
        .arg(f.missed)
        .arg(f.asked)
        .arg(BoardText::percent(missedPercent(f)));
}

const PractiseView::Band notAsked{-1, QColor(0xee, 0xee, 0xee), QColor(0x55, 0x55, 0x55),
                                  QStringLiteral("– not asked")};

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

const QStringList longSteps = {QStringLiteral("quotient"), QStringLiteral("product"),
                               QStringLiteral("difference"), QStringLiteral("remainder")};
} // namespace

const QList<PractiseView::Band> &PractiseView::bands()
{
    // One hue from pale yellow to dark brown: lighter is better for every kind of colour vision
    // and in grey print; the count in each cell says it in words as well.
    static const QList<Band> all = {
        {0, QColor(0xff, 0xff, 0xff), QColor(0, 0, 0), QStringLiteral("never missed")},
        {10, QColor(0xff, 0xf0, 0xa8), QColor(0, 0, 0), QStringLiteral("missed up to 10 %")},
        {25, QColor(0xfd, 0xbf, 0x6f), QColor(0, 0, 0), QStringLiteral("11 to 25 %")},
        {50, QColor(0xe8, 0x74, 0x2a), QColor(0, 0, 0), QStringLiteral("26 to 50 %")},
        {100, QColor(0x7f, 0x27, 0x04), QColor(0xff, 0xff, 0xff), QStringLiteral("over 50 %")},
    };
    return all;
}

// The grid: a row for each divisor, a column for each quotient; a cell says "missed/asked".
class FactModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : PractiseView::highestDivisor - PractiseView::lowestDivisor + 1;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : PractiseView::highestQuotient + 1;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::DisplayRole)
            return orientation == Qt::Horizontal
                       ? QStringLiteral("= %1").arg(section)
                       : QStringLiteral("÷ %1").arg(section + PractiseView::lowestDivisor);
        // In a spreadsheet "= 7" would be a formula: the words instead.
        if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole || role == BoardText::ExportRole)
            return orientation == Qt::Horizontal
                       ? QStringLiteral("quotient %1").arg(section)
                       : QStringLiteral("divisor %1").arg(section + PractiseView::lowestDivisor);
        return {};
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const Fact &f = fact(index);
        const PractiseView::Band &band = bandOf(f);
        switch (role) {
        case Qt::DisplayRole:
        case BoardText::ExportRole:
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
        return mCells.at(index.row() * columnCount() + index.column());
    }

    // Keeps the facts of the grid; returns the others.
    QList<Fact> setFacts(const QList<Fact> &facts)
    {
        beginResetModel();
        mCells.clear();
        for (int d = PractiseView::lowestDivisor; d <= PractiseView::highestDivisor; ++d)
            for (int q = 0; q <= PractiseView::highestQuotient; ++q)
                mCells << Fact{d, q, 0, 0};
        QList<Fact> others;
        for (const Fact &f : facts) {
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
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(mFacts.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const char *const names[] = {"Fact", "Missed", "Asked", "Missed share"};
        return QString::fromLatin1(names[section]);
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
                return BoardText::percent(missedPercent(f));
            }
        }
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
        static const char *const names[] = {"First wrong step", "Problems", "Share of wrong"};
        return QString::fromLatin1(names[section]);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const ClassQueries::Step &s = mSteps.at(index.row());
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
        if (role == Qt::UserRole) // the bar's length, 0 to 1
            return mWrong > 0 ? double(s.count) / mWrong : 0.0;
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return QStringLiteral("%1 was the first wrong step in %2 of %3 problems answered wrong (%4)")
                .arg(BoardText::stepName(s.step))
                .arg(s.count)
                .arg(mWrong)
                .arg(BoardText::percent(share));
        if (role == Qt::TextAlignmentRole && index.column() > 0)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    void setSteps(const QList<ClassQueries::Step> &found)
    {
        beginResetModel();
        mSteps.clear();
        mWrong = 0;
        mRight = 0;
        for (const QString &step : longSteps)
            mSteps << ClassQueries::Step{step, 0};
        for (const ClassQueries::Step &s : found) {
            if (s.step.isEmpty()) {
                mRight = s.count;
                continue;
            }
            mWrong += s.count;
            const qsizetype at = longSteps.indexOf(s.step);
            if (at >= 0)
                mSteps[at].count = s.count;
            else
                mSteps << s;
        }
        endResetModel();
    }
    QString step(int row) const { return row >= 0 && row < mSteps.size() ? mSteps.at(row).step : QString(); }
    qint64 count(int row) const { return row >= 0 && row < mSteps.size() ? mSteps.at(row).count : 0; }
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
        static const char *const names[] = {"When", "Pupil", "Problem", "Typed", "Right answer"};
        return QString::fromLatin1(names[section]);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const ClassQueries::Missed &m = mRows.at(index.row());
        if (role == Qt::DisplayRole || role == BoardText::ExportRole) {
            const int longest = role == BoardText::ExportRole ? 4096 : 60;
            switch (index.column()) {
            case 0:
                return m.received.toLocalTime().toString(QStringLiteral("d MMM yyyy HH:mm"));
            case 1:
                return BoardText::shown(m.pupil, longest);
            case 2:
                return QStringLiteral("%1 ÷ %2").arg(m.dividend).arg(m.divisor);
            case 3: {
                QStringList typed;
                for (const QString &blank : m.answer)
                    typed << BoardText::shown(blank, 16);
                return typed.join(QStringLiteral(" · "));
            }
            default:
                return m.kind == QLatin1String("longwremainders")
                           ? QStringLiteral("%1 r %2").arg(m.quotient).arg(m.remainder)
                           : QString::number(m.quotient);
            }
        }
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

QLabel *makeText(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}
} // namespace

PractiseView::PractiseView(QWidget *parent)
    : QWidget(parent), mWho(new QComboBox(this)),
      mRange(new RangeChooser(QStringLiteral("Practise"), QStringLiteral("the rounds counted"), this))
{
    mWho->setObjectName(QStringLiteral("PractiseWho"));
    mWho->setAccessibleName(QStringLiteral("Whose rounds are counted"));
    mWho->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    mWho->setMinimumContentsLength(24);
    mWho->addItem(QStringLiteral("The whole class"), QString());
    auto *whoLabel = new QLabel(QStringLiteral("&Whose rounds:"), this);
    whoLabel->setBuddy(mWho);
    auto *top = new QHBoxLayout;
    top->addWidget(whoLabel);
    top->addWidget(mWho, 1);
    top->addStretch(1);

    // Simple division: the grid, its legend, and the facts beyond it.
    mSimpleHeading = makeText(this, "SimpleHeading");
    mFacts = new FactModel(this);
    mFacts->setFacts({});
    mGrid = new QTableView(this);
    mGrid->setObjectName(QStringLiteral("FactGrid"));
    mGrid->setAccessibleName(QStringLiteral("Simple division facts missed"));
    mGrid->setAccessibleDescription(QStringLiteral("A row for each divisor from 1 to 12, a column for each "
                                                   "quotient from 0 to 12; each cell says how often the "
                                                   "fact was missed and how often it was asked"));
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
    cell->setAccessibleName(QStringLiteral("The fact in focus"));
    cell->setText(QStringLiteral("Point at a cell, or move to it with the arrow keys, to see its fact."));
    connect(mGrid->selectionModel(), &QItemSelectionModel::currentChanged, cell,
            [cell](const QModelIndex &current) { cell->setText(current.data(Qt::ToolTipRole).toString()); });
    connect(mGrid, &QTableView::entered, cell,
            [cell](const QModelIndex &index) { cell->setText(index.data(Qt::ToolTipRole).toString()); });

    auto *legend = new QVBoxLayout;
    legend->setSpacing(2);
    auto *legendTitle = new QLabel(QStringLiteral("Cells: missed/asked. Colour: the share missed"), this);
    legendTitle->setObjectName(QStringLiteral("LegendTitle"));
    legendTitle->setWordWrap(true);
    legend->addWidget(legendTitle);
    QList<Band> shownBands = bands();
    shownBands << notAsked;
    for (const Band &band : shownBands) {
        auto *swatch = new QLabel(band.name, this);
        swatch->setObjectName(QStringLiteral("Legend"));
        swatch->setTextFormat(Qt::PlainText);
        swatch->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        swatch->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid #888;"
                                             " padding: 1px 6px; }")
                                  .arg(band.colour.name(), band.text.name()));
        legend->addWidget(swatch);
    }

    mOtherModel = new OtherFactsModel(this);
    mOther = makeBoardTable(this, "OtherFacts", QStringLiteral("Facts beyond the grid"));
    mOther->setModel(mOtherModel);
    // As high as the grid leaves it beside the legend, never higher.
    mOther->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    mOther->setMinimumHeight(mOther->fontMetrics().height() * 4);
    auto *otherLabel = makeText(this, "OtherFactsLabel");
    otherLabel->setText(QStringLiteral("Facts beyond the grid, most missed first:"));

    auto *simpleBox = new QGroupBox(QStringLiteral("Simple division: facts missed"), this);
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
    mStepsModel->setSteps({});
    mSteps = makeBoardTable(this, "StepsTable", QStringLiteral("First wrong steps of long division"));
    mSteps->setModel(mStepsModel);
    mSteps->setSelectionMode(QAbstractItemView::SingleSelection);
    mSteps->setItemDelegateForColumn(2, new BarDelegate(mSteps));
    mMissedHeading = makeText(this, "MissedHeading");
    mMissedModel = new MissedModel(this);
    mMissed = makeBoardTable(this, "StepProblems", QStringLiteral("Problems behind the chosen step"));
    mMissed->setModel(mMissedModel);
    connect(mSteps->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        QString problem;
        refreshMissed(&problem);
    });

    auto *longBox =
        new QGroupBox(QStringLiteral("Long division: where a wrong answer first went wrong"), this);
    auto *longLayout = new QVBoxLayout(longBox);
    longLayout->addWidget(mLongHeading);
    auto *longRow = new QHBoxLayout;
    mSteps->horizontalHeader()->setStretchLastSection(false);
    mSteps->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    mSteps->horizontalHeader()->resizeSection(2, 140);
    mSteps->setMinimumWidth(
        mSteps->fontMetrics().horizontalAdvance(QStringLiteral("First wrong step  Problems")) + 140 + 48);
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

    connect(mWho, &QComboBox::currentIndexChanged, this, &PractiseView::changed);
    connect(mRange, &RangeChooser::changed, this, &PractiseView::changed);
}

void PractiseView::setPupils(const QStringList &pupils)
{
    QStringList before;
    for (int i = 1; i < mWho->count(); ++i)
        before << mWho->itemData(i).toString();
    if (before == pupils)
        return;
    const QString chosen = pupil();
    const QSignalBlocker quiet(mWho);
    while (mWho->count() > 1)
        mWho->removeItem(1);
    for (const QString &name : pupils) {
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
    const int at = pupil.isEmpty() ? 0 : mWho->findData(pupil);
    if (at >= 0)
        mWho->setCurrentIndex(at);
}

bool PractiseView::refresh(ClassQueries &queries, QString *problem)
{
    mQueries = &queries;
    const ClassQueries::Range range = mRange->range();
    const std::optional<QString> who = pupil().isEmpty() ? std::nullopt : std::optional<QString>(pupil());
    const auto facts = queries.facts(range, who, problem);
    if (!facts)
        return false;
    const auto steps = queries.firstWrongSteps(range, who, problem);
    if (!steps)
        return false;

    const QList<Fact> others = mFacts->setFacts(*facts);
    mOtherModel->setFacts(others);
    qint64 asked = 0, missed = 0;
    for (const Fact &f : *facts) {
        asked += f.asked;
        missed += f.missed;
    }
    const QString whose = who ? BoardText::shown(*who, 60) : QStringLiteral("the class");
    // Rounds known from their score report alone have no problems to count here.
    const auto reportsOnly = queries.reportsOnly(range, who, problem);
    if (!reportsOnly)
        return false;
    const QString without =
        *reportsOnly == 0 ? QString()
                          : QStringLiteral(" %1 came as a score report alone, without the problems asked.")
                                .arg(BoardText::count(*reportsOnly, "round", "rounds"));
    mSimpleHeading->setText(
        (asked == 0 ? QStringLiteral("No simple division for %1 in these days.").arg(whose)
                    : QStringLiteral("%1 for %2, %3 missed (%4).")
                          .arg(BoardText::count(asked, "simple problem", "simple problems"), whose)
                          .arg(missed)
                          .arg(BoardText::percent(100.0 * missed / asked))) +
        without);

    const QString chosenStep = mStepsModel->step(mSteps->currentIndex().row());
    mStepsModel->setSteps(*steps);
    const qint64 longAsked = mStepsModel->wrong() + mStepsModel->right();
    mLongHeading->setText(
        (longAsked == 0
             ? QStringLiteral("No long division for %1 in these days.").arg(whose)
             : QStringLiteral("%1 for %2, %3 answered wrong.")
                   .arg(BoardText::count(longAsked, "long division problem", "long division problems"), whose)
                   .arg(mStepsModel->wrong())) +
        without);
    // The step chosen stays chosen; at first, the one most often first wrong.
    int row = -1;
    for (int r = 0; r < mStepsModel->rowCount(); ++r) {
        if (!chosenStep.isEmpty() && mStepsModel->step(r) == chosenStep)
            row = r;
        if (chosenStep.isEmpty() && mStepsModel->count(r) > 0 &&
            (row < 0 || mStepsModel->count(r) > mStepsModel->count(row)))
            row = r;
    }
    {
        const QSignalBlocker quiet(mSteps->selectionModel());
        if (row >= 0)
            mSteps->selectRow(row);
        else
            mSteps->clearSelection();
        mSteps->setCurrentIndex(row >= 0 ? mStepsModel->index(row, 0) : QModelIndex());
    }
    return refreshMissed(problem);
}

bool PractiseView::refreshMissed(QString *problem)
{
    const int row = mSteps->currentIndex().row();
    const QString step = mStepsModel->step(row);
    if (!mQueries || step.isEmpty() || mStepsModel->count(row) == 0) {
        mMissedModel->setRows({});
        mMissedHeading->setText(QStringLiteral("Choose a step to see the problems behind its count."));
        return true;
    }
    const std::optional<QString> who = pupil().isEmpty() ? std::nullopt : std::optional<QString>(pupil());
    const auto found = mQueries->missedAt(step, mRange->range(), who, missedShown, problem);
    if (!found)
        return false;
    mMissedModel->setRows(*found);
    const qint64 count = mStepsModel->count(row);
    mMissedHeading->setText(
        count > found->size()
            ? QStringLiteral("The %1 newest of the %2 problems first wrong at the %3:")
                  .arg(found->size())
                  .arg(count)
                  .arg(BoardText::stepName(step))
            : QStringLiteral("The %1 first wrong at the %2:")
                  .arg(BoardText::count(count, "problem", "problems"), BoardText::stepName(step)));
    return true;
}
