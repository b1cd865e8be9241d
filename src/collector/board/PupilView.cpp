#include "collector/board/PupilView.h"

#include "collector/board/BoardTables.h"
#include "collector/board/BoardText.h"
#include "collector/board/RangeChooser.h"

#include <QAbstractTableModel>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

using Entry = ClassQueries::Entry;

namespace
{
const char *const kinds[] = {"simple", "long", "longwremainders"};
// Colours that stay apart for every kind of colour vision (blue, orange, bluish green), with
// lines of different dashes besides.
const QColor kindColours[] = {QColor(0x00, 0x72, 0xb2), QColor(0xe6, 0x9f, 0x00), QColor(0x00, 0x9e, 0x73)};
const Qt::PenStyle kindDashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DashDotLine};
enum Column { When, Kind, Score, Right, Seconds, Computer, Note, Columns };
} // namespace

class PupilRoundsModel : public QAbstractTableModel
{
    Q_DECLARE_TR_FUNCTIONS(PupilView)

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(mRows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : Columns; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        //: The columns of a pupil's rounds: when the round arrived, its kind of problems, its score,
        //: the right answers in percent, the seconds per problem, the computer, and notes on it.
        static const char *const names[] = {QT_TR_NOOP("When"),
                                            QT_TR_NOOP("Kind"),
                                            QT_TR_NOOP("Score"),
                                            QT_TR_NOOP("Right"),
                                            QT_TR_NOOP("Seconds per problem"),
                                            QT_TR_NOOP("Computer"),
                                            QT_TR_NOOP("Note")};
        return tr(names[section]);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= mRows.size())
            return {};
        const Entry &e = mRows.at(index.row());
        if (role == Qt::DisplayRole || role == BoardText::ExportRole) {
            switch (index.column()) {
            case When:
                return BoardText::dateLocale().toString(e.received.toLocalTime(),
                                                        QStringLiteral("ddd d MMM yyyy HH:mm"));
            case Kind:
                return BoardText::kindName(e.kind);
            case Score:
                //: A round's score: %1 right of %2 problems.
                return tr("%1 of %2")
                    .arg(QString::number(e.score),
                         QString::number(e.ended && e.answered > 0 ? e.answered : e.total));
            case Right:
                return BoardText::percent(e.percent());
            case Seconds:
                return BoardText::secondsPerProblem(e.secondsPerProblem());
            case Computer:
                return BoardText::shown(e.computer, role == BoardText::ExportRole ? 4096 : 64);
            case Note: {
                QStringList notes;
                // The notes are joined by "; ".
                if (e.practice)
                    //: A note on a round that practised the problems the pupil missed before.
                    notes << tr("practice of missed problems");
                if (e.ended)
                    //: A note on a round the pupil ended before its last problem.
                    notes << tr("ended early");
                if (!e.detail())
                    //: A note on a round known only from its short score report, without its problems.
                    notes << tr("score report only");
                if (e.typed != e.pupil)
                    //: A note on a round whose name, %1, the teacher keeps as another pupil's spelling.
                    notes << tr("typed as \"%1\"").arg(BoardText::shown(e.typed, 40));
                return notes.join(QStringLiteral("; "));
            }
            }
        }
        if (role == Qt::ToolTipRole && index.column() == Computer)
            return BoardText::toolTip(e.computer);
        if (role == Qt::ToolTipRole && index.column() == Note && e.typed != e.pupil)
            return BoardText::toolTip(e.typed);
        if (role == Qt::TextAlignmentRole)
            return index.column() == Score || index.column() == Right || index.column() == Seconds
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        return {};
    }

    void setRows(QList<Entry> rows)
    {
        beginResetModel();
        mRows = std::move(rows);
        endResetModel();
    }
    const QList<Entry> &rows() const { return mRows; }

private:
    QList<Entry> mRows;
};

PupilView::PupilView(QWidget *parent)
    : QWidget(parent), mPupil(new QComboBox(this)),
      //: What the period chosen counts, in "Period of %1", "First day of %1" (accessible names).
      mRange(new RangeChooser(QStringLiteral("Pupil"), tr("the pupil's rounds"), this)),
      mHeading(new QLabel(this)), mModel(new PupilRoundsModel(this)),
      mTable(makeBoardTable(this, "PupilRounds", tr("The pupil's rounds"))), mChart(new QChart),
      mChartView(new QChartView(mChart, this))
{
    mPupil->setObjectName(QStringLiteral("PupilChooser"));
    mPupil->setAccessibleName(tr("Pupil"));
    mPupil->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    mPupil->setMinimumContentsLength(24);
    auto *pupilLabel = new QLabel(tr("P&upil:"), this);
    pupilLabel->setBuddy(mPupil);

    mRename = new QPushButton(tr("&Rename…"), this);
    mRename->setObjectName(QStringLiteral("RenamePupil"));
    mRename->setAccessibleName(tr("Rename the pupil"));
    mMerge = new QPushButton(tr("&Merge into…"), this);
    mMerge->setObjectName(QStringLiteral("MergePupil"));
    mMerge->setAccessibleName(tr("Merge the pupil into another"));
    mKeepApart = new QPushButton(tr("&Spellings…"), this);
    mKeepApart->setObjectName(QStringLiteral("KeepApart"));
    mKeepApart->setAccessibleName(tr("Keep one spelling of the name apart"));
    connect(mRename, &QPushButton::clicked, this, &PupilView::renameRequested);
    connect(mMerge, &QPushButton::clicked, this, &PupilView::mergeRequested);
    connect(mKeepApart, &QPushButton::clicked, this, &PupilView::keepApartRequested);

    auto *top = new QHBoxLayout;
    top->addWidget(pupilLabel);
    top->addWidget(mPupil, 1);
    top->addWidget(mRename);
    top->addWidget(mMerge);
    top->addWidget(mKeepApart);

    mHeading->setObjectName(QStringLiteral("PupilHeading"));
    mHeading->setTextFormat(Qt::PlainText);
    mHeading->setAccessibleName(tr("Summary of the pupil's rounds"));

    mTable->setModel(mModel);

    // The chart: right answers in percent on the left axis, seconds per problem on the right.
    mChartView->setObjectName(QStringLiteral("PupilChart"));
    mChartView->setAccessibleName(tr("Chart of the pupil's rounds"));
    mChartView->setAccessibleDescription(
        tr("Right answers in percent for each round, by kind, and seconds per problem"));
    mChartView->setRenderHint(QPainter::Antialiasing);
    mChartView->setFocusPolicy(Qt::NoFocus);
    mChartView->setMinimumHeight(220);
    mChart->legend()->setAlignment(Qt::AlignBottom);
    mChart->setMargins(QMargins(4, 4, 4, 4));
    // The months on the time axis in the language in use, the digits 0 to 9.
    mChart->setLocale(BoardText::dateLocale());
    mTime = new QDateTimeAxis;
    mTime->setFormat(QStringLiteral("d MMM"));
    //: The chart's axes: the days along the bottom, right answers in percent on the left, seconds
    //: per problem on the right.
    mTime->setTitleText(tr("Day"));
    mPercentAxis = new QValueAxis;
    mPercentAxis->setRange(0, 100);
    mPercentAxis->setLabelFormat(QStringLiteral("%d %%"));
    mPercentAxis->setTitleText(tr("Right answers"));
    mSecondsAxis = new QValueAxis;
    //: The labels of the chart's seconds axis: keep "%.0f" as it is; "s" for seconds.
    mSecondsAxis->setLabelFormat(tr("%.0f s"));
    mSecondsAxis->setTitleText(tr("Seconds per problem"));
    mChart->addAxis(mTime, Qt::AlignBottom);
    mChart->addAxis(mPercentAxis, Qt::AlignLeft);
    mChart->addAxis(mSecondsAxis, Qt::AlignRight);
    for (int k = 0; k < 3; ++k) {
        auto *series = new QLineSeries;
        //: A line of the chart's legend: the right answers in percent of the rounds of a kind (%1).
        series->setName(tr("Right, %1 (%)").arg(BoardText::kindName(QLatin1String(kinds[k]))));
        QPen pen(kindColours[k], 2.5, kindDashes[k]);
        series->setPen(pen);
        series->setPointsVisible(true);
        mChart->addSeries(series);
        series->attachAxis(mTime);
        series->attachAxis(mPercentAxis);
        mKinds << series;
    }
    // Seconds per problem differ by kind as much as from day to day: points, not a line.
    mSeconds = new QScatterSeries;
    mSeconds->setName(tr("Seconds per problem"));
    mSeconds->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    mSeconds->setMarkerSize(6);
    mSeconds->setColor(QColor(0x55, 0x55, 0x55));
    mSeconds->setBorderColor(QColor(0x55, 0x55, 0x55));
    mChart->addSeries(mSeconds);
    mSeconds->attachAxis(mTime);
    mSeconds->attachAxis(mSecondsAxis);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(mChartView);
    split->addWidget(mTable);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mRange);
    layout->addWidget(mHeading);
    layout->addWidget(split, 1);

    connect(mPupil, &QComboBox::currentIndexChanged, this, &PupilView::changed);
    connect(mRange, &RangeChooser::changed, this, &PupilView::changed);
}

void PupilView::setPupils(const QStringList &pupils)
{
    const QString chosen = pupil();
    QStringList before;
    for (int i = 0; i < mPupil->count(); ++i)
        before << mPupil->itemData(i).toString();
    if (before == pupils)
        return;
    const QSignalBlocker quiet(mPupil);
    mPupil->clear();
    for (const QString &name : pupils) {
        mPupil->addItem(BoardText::shown(name, 80), name);
        mPupil->setItemData(mPupil->count() - 1, BoardText::toolTip(name), Qt::ToolTipRole);
    }
    const int at = pupils.indexOf(chosen);
    mPupil->setCurrentIndex(at >= 0 ? at : (pupils.isEmpty() ? -1 : 0));
    for (QPushButton *button : {mRename, mMerge, mKeepApart})
        button->setEnabled(!pupils.isEmpty());
    if (pupil() != chosen)
        emit changed();
}

QString PupilView::pupil() const
{
    return mPupil->currentIndex() >= 0 ? mPupil->currentData().toString() : QString();
}

void PupilView::choose(const QString &pupil)
{
    const int at = mPupil->findData(pupil);
    if (at >= 0)
        mPupil->setCurrentIndex(at);
}

bool PupilView::refresh(ClassQueries &queries, QString *problem)
{
    QList<Entry> rows;
    const ClassQueries::Range range = mRange->range();
    if (mPupil->currentIndex() >= 0) {
        const std::optional<QList<Entry>> found = queries.entries(range, pupil(), problem);
        if (!found)
            return false;
        rows = *found;
    }
    QList<QPointF> byKind[3];
    QList<QPointF> seconds;
    double slowest = 0;
    qint64 score = 0, total = 0;
    for (const Entry &e : rows) {
        const qreal x = qreal(e.received.toMSecsSinceEpoch());
        for (int k = 0; k < 3; ++k)
            if (e.kind == QLatin1String(kinds[k]))
                byKind[k] << QPointF(x, e.percent());
        if (const double s = e.secondsPerProblem(); s >= 0) {
            seconds << QPointF(x, s);
            slowest = std::max(slowest, s);
        }
        score += e.score;
        total += e.total;
    }
    for (int k = 0; k < 3; ++k)
        mKinds[k]->replace(byKind[k]);
    mSeconds->replace(seconds);
    mTime->setRange(range.from, range.to);
    mTime->setFormat(range.from.daysTo(range.to) > 200 ? QStringLiteral("MMM yyyy")
                                                       : QStringLiteral("d MMM"));
    // Five steps of whole seconds.
    mSecondsAxis->setRange(0, std::max(10.0, std::ceil(slowest * 1.1 / 5) * 5));
    mSecondsAxis->setTickCount(6);
    mModel->setRows(rows);

    if (mPupil->currentIndex() < 0)
        mHeading->setText(tr("No pupil has played a round yet."));
    else if (rows.isEmpty())
        //: %1 is the pupil, %2 and %3 the first and last day.
        mHeading->setText(tr("%1: no rounds from %2 to %3.")
                              .arg(BoardText::shown(pupil(), 80), mRange->from().toString(Qt::ISODate),
                                   mRange->to().toString(Qt::ISODate)));
    else
        //: %1 is the pupil, %n the rounds, %2 and %3 the first and last day, %4 the right answers in
        //: percent ("Ann: 3 rounds from 2026-04-08 to 2026-05-05, 75 % of the answers right.").
        mHeading->setText(
            BoardText::counted(
                "PupilView",
                QT_TRANSLATE_N_NOOP("PupilView", "%1: %n rounds from %2 to %3, %4 of the answers right."),
                rows.size(), "%1: 1 round from %2 to %3, %4 of the answers right.")
                .arg(BoardText::shown(pupil(), 80), mRange->from().toString(Qt::ISODate),
                     mRange->to().toString(Qt::ISODate),
                     BoardText::percent(total > 0 ? 100.0 * score / total : 0)));
    mHeading->setToolTip(BoardText::toolTip(pupil()));
    mChartView->setAccessibleDescription(mHeading->text());
    return true;
}
