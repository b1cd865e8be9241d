/*
 * Builds the Today table from the store. refresh reads today's rounds and the totals of the 28
 * days before, folds the rounds into one Row per pupil, computes each trend, and hands the rows to
 * TodayModel::replace. The model compares each row's markedUntil with its own clock, mNow, to
 * decide highlight and MarkedRole, and a QSortFilterProxyModel sorts it by SortRole for the table.
 * When replace marks pupils anew, refresh emits arrived, which restarts a single-shot timer; on
 * timeout, expire moves mNow forward and the timer is armed again for the next mark that ends.
 */
#include "collector/board/TodayView.h"

#include "collector/board/BoardTables.h"
#include "collector/board/BoardText.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

using Entry = ClassQueries::Entry;

namespace
{
// Today's mean against the four weeks before: a change smaller than this many points is "about
// the same".
constexpr double steadyPoints = 5.0;
// The trend's comparison window, in days counted back from the start of today, so today's own
// rounds are never part of it.
constexpr int trendDays = 28;

// One pupil's line: rounds, score and total sum all of today's rounds, last is the entry read
// last, and trend is today's percent right minus the window's percent right.
struct Row {
    QString pupil;
    QString computer;
    int rounds = 0;
    qint64 score = 0; // today, all rounds
    qint64 total = 0;
    Entry last;
    double trend = std::numeric_limits<double>::quiet_NaN(); // points; NaN: no rounds before today
    qint64 markedUntil = 0;                                  // ms since the epoch
};

// The model's column order. Columns is the count, so a new column goes before it and needs a
// header name, a text case and a sort case.
enum Column { Pupil, Computer, Rounds, LastKind, LastScore, Time, Trend, Columns };
} // namespace

class TodayModel : public QAbstractTableModel
{
    // Texts are translated in the TodayView context, so the model and the view share one context.
    Q_DECLARE_TR_FUNCTIONS(TodayView)

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat table: only the invisible root has rows.
        return parent.isValid() ? 0 : int(mRows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : Columns; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Only horizontal display headers get text. section indexes names directly, so it must
        // stay below Columns.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        //: The columns of Today: the pupil's name, the computer played on, today's rounds, the kind of
        //: problems and the score of the last round, the time it arrived, and today against before.
        static const char *const names[] = {
            QT_TR_NOOP("Pupil"),      QT_TR_NOOP("Computer"), QT_TR_NOOP("Rounds"), QT_TR_NOOP("Last kind"),
            QT_TR_NOOP("Last score"), QT_TR_NOOP("Time"),     QT_TR_NOOP("Trend")};
        return tr(names[section]);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Indexes past the current rows give nothing.
        if (!index.isValid() || index.row() >= mRows.size())
            return {};
        const Row &row = mRows.at(index.row());
        // Marks are judged against mNow, the time given to the last replace or expire, not the
        // wall clock. A mark therefore disappears on screen only when expire runs.
        const bool marked = row.markedUntil > mNow;
        switch (role) {
        case Qt::DisplayRole:
            return text(row, index.column(), false);
        // Export gets names up to 4096 characters, where the screen shows them shortened.
        case BoardText::ExportRole:
            return text(row, index.column(), true);
        case Qt::ToolTipRole:
            if (index.column() == Pupil)
                return BoardText::toolTip(row.pupil);
            if (index.column() == Computer)
                return BoardText::toolTip(row.computer);
            if (index.column() == Trend)
                return trendSaid(row);
            return {};
        case Qt::AccessibleTextRole:
            // Screen readers hear the trend in words instead of the arrow glyph.
            return index.column() == Trend ? trendSaid(row) : text(row, index.column(), false);
        case BoardText::SortRole:
            return sortKey(row, index.column());
        case BoardText::MarkedRole:
            return marked;
        case Qt::BackgroundRole:
            // Marked rows get a fixed background colour and, below, a bold font.
            return marked ? QVariant(QColor(0xff, 0xe0, 0x8a)) : QVariant();
        case Qt::FontRole:
            if (marked) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::TextAlignmentRole:
            // Text columns align left; number, time and trend columns align right.
            return index.column() == Pupil || index.column() == Computer || index.column() == LastKind
                       ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    // The rows as read now; rows whose last round is new are marked until markedUntil. Returns
    // the pupils that are marked anew.
    QList<const Row *> replace(QList<Row> rows, qint64 now, bool markNew)
    {
        // Pointers into the current mRows, keyed by pupil. They are valid only until mRows is
        // assigned further down, so every use comes before that.
        QHash<QString, const Row *> before;
        for (const Row &row : mRows)
            before.insert(row.pupil, &row);
        QList<QString> fresh;
        for (Row &row : rows) {
            const Row *old = before.value(row.pupil);
            // A pupil seen before keeps its running mark, so rereading does not end a mark early.
            if (old)
                row.markedUntil = old->markedUntil;
            // A pupil is marked anew when it is new, or when its round count or last arrival time
            // changed. Example: 3 rounds before and 4 now gives markedUntil = now + 5000 ms.
            if (markNew && (!old || old->rounds != row.rounds || old->last.received != row.last.received)) {
                row.markedUntil = now + TodayView::markMs;
                fresh << row.pupil;
            }
        }
        mNow = now;
        // If the same pupils stand in the same order, only cells changed, and dataChanged keeps
        // the view's selection. Any other difference resets the model.
        bool sameRows = rows.size() == mRows.size();
        for (qsizetype i = 0; sameRows && i < rows.size(); ++i)
            sameRows = rows.at(i).pupil == mRows.at(i).pupil;
        if (sameRows) {
            mRows = std::move(rows);
            if (!mRows.isEmpty())
                emit dataChanged(index(0, 0), index(int(mRows.size()) - 1, Columns - 1));
        } else {
            beginResetModel();
            mRows = std::move(rows);
            endResetModel();
        }
        // The returned pointers point into mRows and stay valid until the next replace.
        QList<const Row *> marked;
        for (const Row &row : mRows)
            if (fresh.contains(row.pupil))
                marked << &row;
        return marked;
    }

    // Unmarks rows whose time is up; the next time a mark ends, or 0.
    qint64 expire(qint64 now)
    {
        mNow = now;
        // Looks for the soonest markedUntil still ahead of now; 0 means no mark remains. Example:
        // marks ending at now+1200 and now+4000 give now+1200.
        qint64 next = 0;
        for (const Row &row : mRows)
            if (row.markedUntil > now && (next == 0 || row.markedUntil < next))
                next = row.markedUntil;
        // Every cell is signalled, because moving mNow can change any row's background, font and
        // MarkedRole.
        if (!mRows.isEmpty())
            emit dataChanged(index(0, 0), index(int(mRows.size()) - 1, Columns - 1));
        return next;
    }

    int roundsToday() const
    {
        int count = 0;
        for (const Row &row : mRows)
            count += row.rounds;
        return count;
    }

private:
    static QString trendSaid(const Row &row)
    {
        // NaN means the pupil had no usable earlier totals.
        if (std::isnan(row.trend))
            return tr("no rounds in the four weeks before today");
        // The sign comes from the rounded points and the steady band from the raw trend. Example:
        // 3.6 reads "about the same (+4 points)", and −7.2 reads "down 7 points".
        const int points = qRound(row.trend);
        const QString number = QString::number(std::abs(points));
        if (std::abs(row.trend) < steadyPoints)
            //: The trend said: today's right answers against the four weeks before, within 5 points;
            //: %1 is the sign ("+" or "−") and %2 the points, written together ("+3").
            return tr("about the same as the four weeks before (%1%2 points)")
                .arg(points >= 0 ? QStringLiteral("+") : QStringLiteral("−"), number);
        return points > 0
                   //: The trend said: today's right answers are %1 percentage points better than in the
                   //: four weeks before.
                   ? tr("up %1 points on the four weeks before").arg(number)
                   //: The trend said: today's right answers are %1 percentage points worse.
                   : tr("down %1 points on the four weeks before").arg(number);
    }

    static QString text(const Row &row, int column, bool whole)
    {
        switch (column) {
        case Pupil:
            // The display text uses BoardText::shown's default limit; only export asks for 4096
            // characters.
            return whole ? BoardText::shown(row.pupil, 4096) : BoardText::shown(row.pupil);
        case Computer:
            return whole ? BoardText::shown(row.computer, 4096) : BoardText::shown(row.computer, 64);
        case Rounds:
            return QString::number(row.rounds);
        case LastKind:
            return row.last.practice
                       //: The last round's kind (%1, "simple division") when it practised the problems
                       //: missed before.
                       ? tr("%1, practice").arg(BoardText::kindName(row.last.kind))
                       : BoardText::kindName(row.last.kind);
        case LastScore:
            //: The last round's score: %1 right of %2 problems, %3 in percent ("8 of 10 (80 %)").
            return tr("%1 of %2 (%3)")
                .arg(QString::number(row.last.score),
                     QString::number(row.last.ended && row.last.answered > 0 ? row.last.answered
                                                                             : row.last.total),
                     BoardText::percent(row.last.percent()));
        case Time:
            // Arrival time in the computer's local zone, as hours and minutes.
            return row.last.received.toLocalTime().toString(QStringLiteral("HH:mm"));
        case Trend: {
            if (std::isnan(row.trend))
                //: The trend of a pupil without rounds in the four weeks before today.
                return tr("new");
            const int points = qRound(row.trend);
            // The arrow uses the raw trend, the number the rounded one. Example: 5.0 gives "▲ +5",
            // −4.6 gives "▬ −5", and 2.3 gives "▬ +2".
            const QString arrow = row.trend >= steadyPoints    ? QStringLiteral("▲")
                                  : row.trend <= -steadyPoints ? QStringLiteral("▼")
                                                               : QStringLiteral("▬");
            return QStringLiteral("%1 %2%3").arg(arrow, points >= 0 ? "+" : "−").arg(std::abs(points));
        }
        default:
            return {};
        }
    }

    static QVariant sortKey(const Row &row, int column)
    {
        switch (column) {
        case Pupil:
            // Names are case-folded, so sorting ignores case.
            return row.pupil.toCaseFolded();
        case Computer:
            return row.computer;
        case Rounds:
            return row.rounds;
        case LastKind:
            return row.last.kind;
        case LastScore:
            return row.last.percent();
        case Time:
            return row.last.received.toMSecsSinceEpoch();
        case Trend:
            // Pupils without a trend sort as −1000, so they gather at the low end of ascending
            // order.
            return std::isnan(row.trend) ? -1000.0 : row.trend;
        default:
            return {};
        }
    }

    QList<Row> mRows;
    // Time of the last replace or expire in ms since the epoch; data compares markedUntil against
    // it.
    qint64 mNow = 0;
};

TodayView::TodayView(QWidget *parent)
    : QWidget(parent), mModel(new TodayModel(this)),
      mTable(makeBoardTable(this, "TodayTable", tr("Pupils seen today")))
{
    auto *proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(mModel);
    // Sorting goes through SortRole, so numbers, times and trends sort by value rather than by
    // their display text.
    proxy->setSortRole(BoardText::SortRole);
    mTable->setAccessibleDescription(
        tr("One row for each pupil: computer, rounds today, the last round and the trend"));
    mTable->setModel(proxy);
    mTable->setSortingEnabled(true);
    mTable->sortByColumn(Pupil, Qt::AscendingOrder);
    mTable->horizontalHeader()->setStretchLastSection(false);
    mTable->horizontalHeader()->setSectionResizeMode(Pupil, QHeaderView::Stretch);
    mTable->horizontalHeader()->setMinimumSectionSize(60);

    // Shown while the model has no rows; refresh switches it on and off after each reading.
    mEmpty =
        new QLabel(tr("No rounds yet today. A pupil's row appears here as soon as a round arrives."), this);
    mEmpty->setObjectName(QStringLiteral("TodayEmpty"));
    mEmpty->setTextFormat(Qt::PlainText);
    mEmpty->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mEmpty);
    layout->addWidget(mTable, 1);

    // One single-shot timer ends every mark. arrived restarts it for a full markMs; on timeout,
    // expire repaints and returns the next ending, and the timer is armed for that gap, clamped to
    // 10..markMs ms. Example: an ending 1200 ms away arms 1200; one 3 ms away arms 10.
    auto *unmark = new QTimer(this);
    unmark->setSingleShot(true);
    unmark->setObjectName(QStringLiteral("TodayUnmark"));
    connect(unmark, &QTimer::timeout, this, [this, unmark] {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (const qint64 next = mModel->expire(now))
            unmark->start(int(std::clamp<qint64>(next - now, 10, markMs)));
    });
    connect(this, &TodayView::arrived, unmark, [unmark] { unmark->start(markMs); });
}

bool TodayView::refresh(ClassQueries &queries, const QDateTime &now, QString *problem)
{
    // Today runs from the start of now's calendar day to the start of the next; the trend window
    // is the 28 days ending where today starts.
    const QDateTime dayStart = now.date().startOfDay();
    const std::optional<QList<Entry>> today =
        queries.entries({dayStart, dayStart.addDays(1)}, std::nullopt, problem, ClassQueries::Times::Left);
    // If either query fails, the model is left as it was, and false is returned with problem as
    // the query filled it.
    if (!today)
        return false;
    const std::optional<QList<ClassQueries::Totals>> before =
        queries.totals({dayStart.addDays(-trendDays), dayStart}, problem);
    if (!before)
        return false;
    QHash<QString, ClassQueries::Totals> earlier;
    for (const ClassQueries::Totals &t : *before)
        earlier.insert(t.pupil, t);

    QList<Row> rows;
    // Position of each pupil's row, so rows keep the order in which pupils first appear among
    // today's entries.
    QHash<QString, qsizetype> at;
    for (const Entry &e : *today) {
        qsizetype i = at.value(e.pupil, -1);
        if (i < 0) {
            i = rows.size();
            at.insert(e.pupil, i);
            rows.append(Row{});
            rows.last().pupil = e.pupil;
        }
        Row &row = rows[i];
        row.rounds += 1;
        row.score += e.score;
        row.total += e.total;
        row.last = e; // in order of arrival: the last one stays
        // The computer shown is the one of the entry read last.
        row.computer = e.computer;
    }
    for (Row &row : rows) {
        const ClassQueries::Totals t = earlier.value(row.pupil);
        // A trend is set only when both today's and the earlier total are positive, which also
        // avoids dividing by zero. Example: 18 of 20 today (90) against 140 of 200 before (70)
        // gives +20.
        if (t.total > 0 && row.total > 0)
            row.trend = 100.0 * row.score / row.total - 100.0 * t.score / t.total;
    }

    // The dynamic property "read" is absent before the first refresh, so the first reading marks
    // nothing; each later one compares with the rows before it.
    const bool first = mModel->property("read").isNull();
    mModel->setProperty("read", true);
    const QList<const Row *> marked =
        mModel->replace(std::move(rows), QDateTime::currentMSecsSinceEpoch(), !first);
    mEmpty->setVisible(mModel->rowCount() == 0);
    // Each spoken line gives the last round's score against its total, even where the table shows
    // answered problems.
    if (!marked.isEmpty()) {
        QStringList lines;
        for (const Row *row : marked)
            //: Said when a round arrives: %1 is the pupil, %2 the kind of problems ("long division"),
            //: %3 right of %4 problems.
            lines << tr("%1 finished a round of %2: %3 of %4")
                         .arg(BoardText::shown(row->pupil, 60), BoardText::kindName(row->last.kind),
                              QString::number(row->last.score), QString::number(row->last.total));
        emit arrived(lines);
    }
    return true;
}

int TodayView::roundsToday() const
{
    // The sum of the rounds of all rows read at the last refresh.
    return mModel->roundsToday();
}
