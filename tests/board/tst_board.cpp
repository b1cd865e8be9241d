/*
 * Qt Test cases for the class board window, run offscreen against a store filled by ClassFixture.
 * Each case starts in init(), which restores every Seam, fixes Clock::now, turns any informational
 * dialog into a failure and opens a fresh SQLite store. open() then builds a BoardListener and a
 * BoardWindow over that store, and cleanup() destroys them in reverse order. Rounds reach the
 * board through BoardListener::takeRound or through its collector's feedDatagram, with no socket.
 * Controls are found by object name, and tables are read back through their models.
 */
#include "ClassFixture.h"
#include "collector/ClassQueries.h"
#include "collector/Collector.h"
#include "collector/ReportFormat.h"
#include "collector/board/BoardDialogs.h"
#include "collector/board/BoardListener.h"
#include "collector/board/BoardText.h"
#include "collector/board/BoardWindow.h"
#include "collector/board/ClassSummary.h"
#include "collector/board/PractiseView.h"
#include "collector/board/RangeChooser.h"
#include "core/platform/Clock.h"
#include "core/report/ScoreReport.h"
#include "net/EasyUDPSocket.h"
#include "seal/ClassKey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPdfWriter>
#include <QProcess>
#include <QScatterSeries>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QXYSeries>

using namespace ClassFixture;

// The class board's window, offscreen, driven by its controls' names against the small class of
// ClassFixture.h. Rounds arrive through the board's listener and its collector, fed without a
// socket; "now" is 5 May 2026, 13:00, so that Today is the day of round D and report R1.
class tst_board : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void todayShowsWhatArrives();
    void sealedDetailsOpenedWithThePassphrase();
    void todaySorts_data();
    void todaySorts();
    void pupilOverTime();
    void practiseGrid();
    void practiseSteps();
    void mergeAndRename();
    void csvExport_data();
    void csvExport();
    void summaryOnPaper_data();
    void summaryOnPaper();
    void hostileNamesShownLiterally_data();
    void hostileNamesShownLiterally();
    void secondBoardReadsOnly();
    void everyControlNamedAndKeyboard();
    void countsInWords_data();
    void countsInWords();

private:
    // Needs the store that init() opened.
    void open();
    // Searches the whole window, including views made only when first shown. qFatal ends the
    // entire run, not just the current case.
    template <class T> T *find(const char *name)
    {
        T *found = mWindow->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s named %s", T::staticMetaObject.className(), name);
        return found;
    }
    // The rows of a table as shown, each as its cells' texts.
    static QList<QStringList> rows(const QTableView *table, int role = Qt::DisplayRole);
    // Returns the first row whose column 0 display text equals FIRST, or -1 when there is none.
    static int rowOf(const QTableView *table, const QString &first);
    void storeToday(const QString &pupil, int score, const QDateTime &at);

    // One temporary folder for the whole run; each case's store and export files go inside it.
    QTemporaryDir mDir;
    // Numbers each case's store file and its export files, so no case opens another case's file.
    int mCount = 0;
    QString mLocation;
    // The window takes the listener, and both take the store. Members are destroyed in reverse
    // order, window first, and cleanup() resets them in that same order.
    std::unique_ptr<Store> mStore;
    std::unique_ptr<BoardListener> mListener;
    std::unique_ptr<BoardWindow> mWindow;
};

void tst_board::initTestCase()
{
    // Times are shown on this computer's clock; the expected ones are in UTC.
    QCOMPARE(QDateTime(QDate(2026, 5, 5), QTime(12, 0)).offsetFromUtc(), 0);
    QVERIFY(mDir.isValid());
    // Test mode points QStandardPaths at test locations instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_board::init()
{
    // Every Seam starts at its real behaviour before this case replaces any of them.
    Seams::restoreAll();
    // This fixed "now" is what the Today view and the status counts are relative to.
    Clock::now.replace([] { return day(5, 13); });
    // No dialog ever waits in a test: a question nobody answered fails the case.
    BoardDialogs::tell.replace([](QWidget *, const QString &text) { QFAIL(qPrintable("told: " + text)); });
    // ++mCount gives board1.sqlite, board2.sqlite and so on, one per case and data row.
    mLocation = mDir.filePath(QStringLiteral("board%1.sqlite").arg(++mCount));
    QString problem;
    mStore = Store::open(mLocation, &problem);
    QVERIFY2(mStore, qPrintable(problem));
    // fill() loads the fixture's class into the empty store; on failure its problem text is
    // reported.
    QVERIFY2(fill(*mStore, &problem), qPrintable(problem));
}

void tst_board::cleanup()
{
    // Window, then listener, then store: each is reset before the objects it was built on.
    mWindow.reset();
    mListener.reset();
    mStore.reset();
    Seams::restoreAll();
}

void tst_board::open()
{
    // No passphrase here; sealedDetailsOpenedWithThePassphrase builds its own listener with one.
    mListener = std::make_unique<BoardListener>(*mStore, group, std::nullopt, quint16(reportPort));
    // The last argument is the text the window gives for why it is not listening. start() is never
    // called here, so the report port is never bound.
    mWindow = std::make_unique<BoardWindow>(*mStore, group, mListener.get(),
                                            QStringLiteral("a test does not listen"));
    mWindow->show();
}

QList<QStringList> tst_board::rows(const QTableView *table, int role)
{
    // Reads the model cell by cell, not the painted widget. ROLE lets the same helper read another
    // role than the displayed text. todaySorts relies on the rows coming out in sorted order.
    QList<QStringList> all;
    const QAbstractItemModel *model = table->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->data(model->index(r, c), role).toString();
        all << cells;
    }
    return all;
}

int tst_board::rowOf(const QTableView *table, const QString &first)
{
    const QAbstractItemModel *model = table->model();
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->data(model->index(r, 0)).toString() == first)
            return r;
    return -1;
}

void tst_board::storeToday(const QString &pupil, int score, const QDateTime &at)
{
    // Starts from the fixture's round A and gives it a fresh id, so each call is a round of its
    // own.
    RoundDetail r = roundA();
    r.id = QUuid::createUuid();
    r.pupil = pupil;
    r.score = score;
    // takeRound takes a round detail that has already been read, with its arrival time, sender
    // address and group.
    mListener->takeRound(r, {at, QStringLiteral("192.168.1.30"), group});
}

// ---------------------------------------------------------------------------------------------
// Today

// Rounds arriving through the listener (a round detail, and a score report as a datagram through
// the collector) show at once: a new row, marked, with its score; the counts in the status line.
void tst_board::todayShowsWhatArrives()
{
    open();
    auto *today = find<QTableView>("TodayTable");
    // Before anything arrives, the table holds the fixture's two rounds for today, none marked.
    // The last column is the trend; "new" means there is nothing earlier to compare with.
    QCOMPARE(rows(today),
             (QList<QStringList>{
                 {"Ben", "pc-D", "1", "long division with remainders", "1 of 2 (50 %)", "07:00", "▲ +25"},
                 {"Cy", "192.168.1.7", "1", "simple division", "7 of 10 (70 %)", "10:00", "new"}}));
    QVERIFY(find<QLabel>("StatusText")->text().contains("2 rounds today"));
    for (int r = 0; r < 2; ++r)
        QVERIFY(!today->model()->index(r, 0).data(BoardText::MarkedRole).toBool());

    // A round detail: Ann's third round, better than her first (40 %, two days before).
    storeToday(QStringLiteral("Ann"), 4, day(5, 12, 30));
    // 4 of the 5 problems is 80 %, 40 points above the earlier 40 %, hence "▲ +40" and the tooltip
    // below.
    int ann = rowOf(today, "Ann");
    QVERIFY(ann >= 0);
    QCOMPARE(rows(today).at(ann),
             (QStringList{"Ann", "pc-A", "1", "simple division", "4 of 5 (80 %)", "10:30", "▲ +40"}));
    // Only the row that just changed is marked.
    QVERIFY(today->model()->index(ann, 0).data(BoardText::MarkedRole).toBool());
    QVERIFY(!today->model()->index(rowOf(today, "Ben"), 0).data(BoardText::MarkedRole).toBool());
    QCOMPARE(today->model()->index(ann, 6).data(Qt::ToolTipRole).toString(),
             QString("up 40 points on the four weeks before"));

    // A score report, as the network brings it: scrambled, framed, through the collector.
    const QString record =
        QStringLiteral("Dee,Zorvadi 3.3,You scored 8 out of 10 questions practicing long division "
                       "with no remainders. Your time was 2:05., 05/05/26  12:58");
    // The report goes in as a packet framed with reportCommand, its text passed through
    // mEncodeWordReverse, just as it arrives from the network.
    mListener->collector().feedDatagram(
        QStringLiteral("192.168.1.44"),
        EasyUDPSocket::CreatePacket(reportCommand, mEncodeWordReverse(record).toUtf8()));
    const int dee = rowOf(today, "Dee");
    QVERIFY(dee >= 0);
    const QStringList row = rows(today).at(dee);
    // Only the first five cells are compared. "long division with no remainders" in the report
    // shows as "long division".
    QCOMPARE(row.mid(0, 5), (QStringList{"Dee", "192.168.1.44", "1", "long division", "8 of 10 (80 %)"}));
    QVERIFY(today->model()->index(dee, 0).data(BoardText::MarkedRole).toBool());
    // A message the collector does not read is refused and counted.
    mListener->collector().feedDatagram(QStringLiteral("192.168.1.45"),
                                        EasyUDPSocket::CreatePacket(511, "sealed"));
    const QString status = find<QLabel>("StatusText")->text();
    // 4 rounds today: the fixture's 2, plus the round detail and the score report.
    QVERIFY2(status.contains("4 rounds today") && status.contains("1 message refused") &&
                 status.contains("Dee finished a round of long division: 8 of 10"),
             qPrintable(status));
    // Both are in the store, as they arrived.
    QString problem;
    ClassQueries queries(*mStore, group);
    // Entries from 12:20 on, with no end: the detail stored at 12:30 and the report. The fixture's
    // own rounds fall before that.
    const auto stored = queries.entries({day(5, 12, 20), {}}, std::nullopt, &problem);
    QVERIFY2(stored, qPrintable(problem));
    QCOMPARE(stored->size(), 2);
}

// With the key file's class passphrase the board reads sealed round details as tallibox does: a
// detail sealed with the class key shows and is stored once however often it is sent; one sealed
// with another key, or changed on the way, is refused and counted, and nothing of it is kept.
void tst_board::sealedDetailsOpenedWithThePassphrase()
{
    const QString passphrase = QStringLiteral("our class passphrase");
    // With a passphrase, the listener opens sealed round details, using the passphrase together
    // with the group.
    mListener = std::make_unique<BoardListener>(*mStore, group, passphrase, quint16(reportPort));
    mWindow = std::make_unique<BoardWindow>(*mStore, group, mListener.get(),
                                            QStringLiteral("a test does not listen"));
    mWindow->show();
    auto *today = find<QTableView>("TodayTable");

    RoundDetail round = roundA();
    round.id = QUuid::createUuid();
    round.pupil = QStringLiteral("Eve");
    // Seals the way a sender would: a ClassKey made from the same passphrase and group.
    ClassKey classKey(passphrase, group);
    const QByteArray sealed = classKey.seal(RoundDetailBody::encode(round));
    QVERIFY(!sealed.isEmpty());
    // The same sealed bytes are sent three times; the row still counts 1 round, and the store
    // below holds one entry.
    for (int send = 0; send < 3; ++send)
        mListener->collector().feedDatagram(QStringLiteral("192.168.1.50"),
                                            EasyUDPSocket::CreatePacket(RoundDetailBody::command, sealed));
    const int eve = rowOf(today, "Eve");
    QVERIFY(eve >= 0);
    QCOMPARE(rows(today).at(eve).at(2), QString("1"));

    // Sealed under another passphrase, so it fails to open.
    ClassKey otherKey(QStringLiteral("another class's passphrase"), group);
    RoundDetail forged = round;
    forged.id = QUuid::createUuid();
    forged.pupil = QStringLiteral("Mallory");
    mListener->collector().feedDatagram(
        QStringLiteral("192.168.1.66"),
        EasyUDPSocket::CreatePacket(RoundDetailBody::command,
                                    otherKey.seal(RoundDetailBody::encode(forged))));
    // Sealed with the right key, then the last byte has one bit flipped; that change alone gets it
    // refused.
    QByteArray changed = classKey.seal(RoundDetailBody::encode(forged));
    changed[changed.size() - 1] = char(changed.at(changed.size() - 1) ^ 1);
    mListener->collector().feedDatagram(QStringLiteral("192.168.1.66"),
                                        EasyUDPSocket::CreatePacket(RoundDetailBody::command, changed));
    QCOMPARE(rowOf(today, "Mallory"), -1);
    // Both bad messages are counted: 2.
    QCOMPARE(mListener->refused(), 2);
    QVERIFY2(find<QLabel>("StatusText")->text().contains("2 messages refused"),
             qPrintable(find<QLabel>("StatusText")->text()));

    QString problem;
    ClassQueries queries(*mStore, group);
    // Only this pupil's entries since 12:20: one, with the score and computer taken from the
    // detail.
    const auto stored = queries.entries({day(5, 12, 20), {}}, QStringLiteral("Eve"), &problem);
    QVERIFY2(stored, qPrintable(problem));
    QCOMPARE(stored->size(), 1);
    QCOMPARE(stored->first().score, round.score);
    QCOMPARE(stored->first().computer, round.host);
}

void tst_board::todaySorts_data()
{
    // Columns: 0 pupil, 2 rounds, 4 last score, 5 time.
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("pupils");
    // Names compare without regard to case: by code point "ann" would sort above "Cy", yet
    // descending order puts it last.
    QTest::newRow("pupil, down") << 0 << Qt::DescendingOrder << QStringList{"Cy", "Ben", "ann"};
    // The two 0 scores added for "ann" put her below 50 % and 70 %.
    QTest::newRow("score") << 4 << Qt::AscendingOrder << QStringList{"ann", "Ben", "Cy"};
    // The added rounds at 12:50 and 12:55 are the newest.
    QTest::newRow("time, newest first") << 5 << Qt::DescendingOrder << QStringList{"ann", "Cy", "Ben"};
    // The two added rounds give "ann" the highest round count.
    QTest::newRow("rounds") << 2 << Qt::DescendingOrder << QStringList{"ann", "Ben", "Cy"};
}

// Numbers sort as numbers (a 100 % after a 70 %), times as times, not as texts.
void tst_board::todaySorts()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    open();
    // Two rounds for the same spelling, both scoring 0.
    storeToday(QStringLiteral("ann"), 0, day(5, 12, 50));
    storeToday(QStringLiteral("ann"), 0, day(5, 12, 55));
    auto *today = find<QTableView>("TodayTable");
    today->sortByColumn(column, order);
    QStringList pupils;
    for (const QStringList &row : rows(today))
        pupils << row.first();
    QTEST(pupils, "pupils");
}

// ---------------------------------------------------------------------------------------------
// One pupil over time

void tst_board::pupilOverTime()
{
    open();
    mWindow->showView(BoardWindow::Pupil);
    auto *chooser = find<QComboBox>("PupilChooser");
    QStringList names;
    for (int i = 0; i < chooser->count(); ++i)
        names << chooser->itemText(i);
    // Spellings are listed separately: "Ann" and "ann" are two pupils until they are merged.
    QCOMPARE(QSet<QString>(names.cbegin(), names.cend()), QSet<QString>({"Ann", "ann", "Ben", "Cy"}));
    // Item data holds the stored name, which can differ from the item's text;
    // hostileNamesShownLiterally relies on this.
    chooser->setCurrentIndex(chooser->findData("Ben"));
    find<QDateEdit>("PupilFrom")->setDate(QDate(2026, 5, 1));
    find<QDateEdit>("PupilTo")->setDate(QDate(2026, 5, 31));

    auto *table = find<QTableView>("PupilRounds");
    const QList<QStringList> shown = rows(table);
    QCOMPARE(shown.size(), 2);
    // Columns 1 to 4: kind, score, percent and seconds per problem. Column 0 is not compared.
    QCOMPARE(shown.at(0).mid(1, 4), (QStringList{"long division", "1 of 4", "25 %", "4.0 s"}));
    QCOMPARE(shown.at(1).mid(1, 4),
             (QStringList{"long division with remainders", "1 of 2", "50 %", "4.0 s"}));
    QVERIFY(find<QLabel>("PupilHeading")->text().contains("Ben: 2 rounds from 2026-05-01 to 2026-05-31"));

    // The chart: one series a kind in percent, and the seconds per problem, at the rounds' times.
    const QChart *chart = find<QChartView>("PupilChart")->chart();
    QMap<QString, QList<QPointF>> series;
    for (QAbstractSeries *s : chart->series())
        series.insert(s->name(), static_cast<QXYSeries *>(s)->points());
    // The chart's x values are each round's time in milliseconds since the epoch, as qreal.
    const qreal c = qreal(day(4, 11).toMSecsSinceEpoch());
    const qreal d = qreal(day(5, 9).toMSecsSinceEpoch());
    QCOMPARE(series.value("Right, simple division (%)"), QList<QPointF>{});
    QCOMPARE(series.value("Right, long division (%)"), QList<QPointF>{QPointF(c, 25)});
    QCOMPARE(series.value("Right, long division with remainders (%)"), QList<QPointF>{QPointF(d, 50)});
    QCOMPARE(series.value("Seconds per problem"), (QList<QPointF>{QPointF(c, 4), QPointF(d, 4)}));

    // A shorter range leaves out what is outside it.
    find<QDateEdit>("PupilFrom")->setDate(QDate(2026, 5, 5));
    QCOMPARE(rows(table).size(), 1);
    for (QAbstractSeries *s : chart->series())
        if (s->name() == "Right, long division (%)")
            QCOMPARE(static_cast<QXYSeries *>(s)->count(), 0);
}

// ---------------------------------------------------------------------------------------------
// What to practise

void tst_board::practiseGrid()
{
    open();
    mWindow->showView(BoardWindow::Practise);
    find<QDateEdit>("PractiseFrom")->setDate(QDate(2026, 5, 1));
    auto *grid = find<QTableView>("FactGrid");
    const QAbstractItemModel *cells = grid->model();
    // 12 rows for divisors 1 to 12 and 13 columns for quotients 0 to 12, so cell(d, q) is row d-1,
    // column q.
    QCOMPARE(cells->rowCount(), 12);
    QCOMPARE(cells->columnCount(), 13);
    const auto cell = [cells](int divisor, int quotient) { return cells->index(divisor - 1, quotient); };
    // A cell reads missed/asked: 2/3 is two misses in three askings, 67 %, which falls in the last
    // colour band.
    QCOMPARE(cell(8, 7).data().toString(), QString("2/3"));
    QCOMPARE(cell(8, 7).data(Qt::ToolTipRole).toString(), QString("56 ÷ 8 = 7: missed 2 of 3 times (67 %)"));
    QCOMPARE(cell(8, 7).data(Qt::BackgroundRole).value<QColor>(), PractiseView::bands().last().colour);
    QCOMPARE(cell(9, 8).data().toString(), QString("1/1"));
    // 0/1 means asked once and never missed, which falls in the first band.
    QCOMPARE(cell(3, 0).data().toString(), QString("0/1"));
    QCOMPARE(cell(3, 0).data(Qt::BackgroundRole).value<QColor>(), PractiseView::bands().first().colour);
    // A dash and "not asked" mark a fact that was never asked.
    QCOMPARE(cell(12, 12).data().toString(), QString("–"));
    QCOMPARE(cell(12, 12).data(Qt::ToolTipRole).toString(), QString("144 ÷ 12 = 12: not asked"));
    // 4 of 6 is 67 %. The round that came only as a score report is counted apart, since it holds
    // no problems.
    QCOMPARE(
        find<QLabel>("SimpleHeading")->text(),
        QString(
            "6 simple problems for the class, 4 missed (67 %). 1 round came as a score report alone, without "
            "the problems asked."));
    // The fact beyond the grid.
    QCOMPARE(rows(find<QTableView>("OtherFacts")), (QList<QStringList>{{"100 ÷ 50 = 2", "1", "1", "100 %"}}));
    // Keyboard: the fact in focus is said in words.
    grid->setCurrentIndex(cell(9, 8));
    QCOMPARE(find<QLabel>("FactDetail")->text(), QString("72 ÷ 9 = 8: missed 1 of 1 times (100 %)"));

    // One pupil, and a range.
    auto *who = find<QComboBox>("PractiseWho");
    // For one pupil the cells count only that pupil's answers: 1/2 for 56 ÷ 8.
    who->setCurrentIndex(who->findData("Ann"));
    QCOMPARE(cell(8, 7).data().toString(), QString("1/2"));
    QVERIFY(find<QLabel>("SimpleHeading")->text().startsWith("5 simple problems for Ann, 3 missed"));
    // Index 0 is the whole class again. With From moved later, 72 ÷ 9's only asking drops out and
    // 56 ÷ 8 keeps 1 of 1.
    who->setCurrentIndex(0);
    find<QDateEdit>("PractiseFrom")->setDate(QDate(2026, 5, 4));
    QCOMPARE(cell(8, 7).data().toString(), QString("1/1"));
    QCOMPARE(cell(9, 8).data().toString(), QString("–"));
}

void tst_board::practiseSteps()
{
    open();
    mWindow->showView(BoardWindow::Practise);
    find<QDateEdit>("PractiseFrom")->setDate(QDate(2026, 5, 1));
    auto *steps = find<QTableView>("StepsTable");
    // Each wrong long division problem is counted once, at its first wrong step. The 4 wrong ones
    // split 1, 2, 0 and 1, so product's 2 is 50 %.
    QCOMPARE(rows(steps), (QList<QStringList>{{"quotient digit", "1", "25 %"},
                                              {"product", "2", "50 %"},
                                              {"difference", "0", "0 %"},
                                              {"remainder", "1", "25 %"}}));
    QVERIFY(find<QLabel>("LongHeading")
                ->text()
                .startsWith("6 long division problems for the class, 4 answered wrong"));
    // At first the step most often first wrong is chosen, with the problems behind it.
    auto *problems = find<QTableView>("StepProblems");
    // Row 1, product, has the most first-wrong problems (2), so it is chosen at first.
    QCOMPARE(steps->currentIndex().row(), 1);
    QList<QStringList> behind = rows(problems);
    QCOMPARE(behind.size(), 2);
    // mid(1) leaves column 0 out of the comparison.
    QCOMPARE(behind.at(0).mid(1), (QStringList{"Ben", "84 ÷ 4", "2 · 9 · 0 · 4 · 4", "21"}));
    QCOMPARE(behind.at(1).mid(1, 2), (QStringList{"Ben", "96 ÷ 8"}));
    // Choosing row 3, remainder, refills StepProblems with its one problem.
    steps->setCurrentIndex(steps->model()->index(3, 0));
    behind = rows(problems);
    QCOMPARE(behind.size(), 1);
    QCOMPARE(behind.at(0).mid(2), (QStringList{"47 ÷ 3", "1 · 3 · 1 · 5 · 15 · 3", "15 r 2"}));
    QVERIFY(find<QLabel>("MissedHeading")->text().contains("The 1 problem first wrong at the remainder"));
}

// ---------------------------------------------------------------------------------------------
// Names

void tst_board::mergeAndRename()
{
    open();
    mWindow->showView(BoardWindow::Pupil);
    auto *chooser = find<QComboBox>("PupilChooser");
    chooser->setCurrentIndex(chooser->findData("ann"));
    QStringList offered;
    // The choice dialog is replaced: it records the names offered and answers with the index of
    // "Ann".
    BoardDialogs::askChoice.replace(
        [&offered](QWidget *, const QString &, const QString &, const QStringList &choices) {
            offered = choices;
            return std::optional<int>(int(choices.indexOf("Ann")));
        });
    // Merging "ann" offers every other pupil, but not "ann" itself.
    find<QAbstractButton>("MergePupil")->click();
    QCOMPARE(QSet<QString>(offered.cbegin(), offered.cend()), QSet<QString>({"Ann", "Ben", "Cy"}));
    // After the merge the chooser moves to the kept name, and the merged spelling leaves the list.
    QCOMPARE(chooser->currentData().toString(), QString("Ann"));
    QCOMPARE(chooser->findData("ann"), -1);
    // The last four weeks: 3 and 4 May are in.
    const QList<QStringList> rounds = rows(find<QTableView>("PupilRounds"));
    QCOMPARE(rounds.size(), 2);
    // A merged round keeps a note of the spelling it was typed with.
    QVERIFY(rounds.at(1).last().contains("typed as \"ann\""));

    QString asked;
    BoardDialogs::askText.replace(
        [&asked](QWidget *, const QString &, const QString &label, const QString &text) {
            asked = label + " [" + text + "]";
            // The answer has spaces around it; the name that is kept has them trimmed.
            return std::optional<QString>(QStringLiteral("  Annie  "));
        });
    find<QAbstractButton>("RenamePupil")->click();
    // The text dialog comes filled in with the current name.
    QCOMPARE(asked, QString("New name for \"Ann\": [Ann]"));
    QCOMPARE(chooser->currentData().toString(), QString("Annie"));
    QCOMPARE(rows(find<QTableView>("PupilRounds")).size(), 2);
    // Every view knows the new name at once: a round typed "ann" today is Annie's.
    storeToday(QStringLiteral("ann"), 5, day(5, 12, 40));
    QVERIFY(rowOf(find<QTableView>("TodayTable"), "Annie") >= 0);
    mWindow->showView(BoardWindow::Practise);
    auto *who = find<QComboBox>("PractiseWho");
    // Above 0 because index 0 is the whole class.
    QVERIFY(who->findData("Annie") > 0);
    QCOMPARE(who->findData("Ann"), -1);

    // One spelling becomes a pupil of its own again.
    BoardDialogs::askChoice.replace(
        [&offered](QWidget *, const QString &, const QString &, const QStringList &choices) {
            offered = choices;
            return std::optional<int>(int(choices.indexOf("ann")));
        });
    mWindow->showView(BoardWindow::Pupil);
    find<QAbstractButton>("KeepApart")->click();
    // Keep Apart offers only the spellings merged into the current pupil.
    QCOMPARE(QSet<QString>(offered.cbegin(), offered.cend()), QSet<QString>({"Ann", "ann"}));
    QVERIFY(chooser->findData("ann") >= 0);
    QVERIFY(rowOf(find<QTableView>("TodayTable"), "ann") >= 0);
    QCOMPARE(rowOf(find<QTableView>("TodayTable"), "Annie"), -1);
}

// ---------------------------------------------------------------------------------------------
// Out of the window

void tst_board::csvExport_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("lines");
    // A formula is written with a leading quote so a spreadsheet reads it as text, and its inner
    // quotes are doubled as CSV needs.
    QTest::newRow("today")
        << int(BoardWindow::Today)
        << QStringList{"\"Today, 2026-05-05\"", "Pupil,Computer,Rounds,Last kind,Last score,Time,Trend",
                       "\"'=HYPERLINK(\"\"http://x\"\")\",pc-A,1,simple division,2 of 5 (40 %),10:30,new",
                       "Ann\\x1b[2J\\u{202E}live,pc-A,1,simple division,2 of 5 (40 %),10:40,new",
                       "Ben,pc-D,1,long division with remainders,1 of 2 (50 %),07:00,▲ +25"};
    // The practise view's lines: the grid header, divisor 8's row, the table of other facts and
    // the steps table. Only these lines are checked, in any order.
    QTest::newRow("practise") << int(BoardWindow::Practise)
                              << QStringList{",quotient 0,quotient 1,quotient 2,quotient 3,quotient "
                                             "4,quotient 5,quotient 6,quotient 7,quotient 8,"
                                             "quotient 9,quotient 10,quotient 11,quotient 12",
                                             "divisor 8,–,–,–,–,–,–,–,4/7,–,–,–,–,–",
                                             "Fact,Missed,Asked,Missed share",
                                             "100 ÷ 50 = 2,3,3,100 %",
                                             "product,2,50 %",
                                             "First wrong step,Problems,Share of wrong"};
}

// The view as a CSV file: a formula stays text, a control character and a reordering mark are
// shown escaped, as on screen.
void tst_board::csvExport()
{
    QFETCH(int, view);
    open();
    storeToday(QStringLiteral("=HYPERLINK(\"http://x\")"), 2, day(5, 12, 30));
    storeToday(QStringLiteral("Ann\x1b[2J\u202Elive"), 2, day(5, 12, 40));
    mWindow->showView(BoardWindow::View(view));
    if (view == BoardWindow::Practise)
        find<QDateEdit>("PractiseFrom")->setDate(QDate(2026, 5, 1));
    // mCount is this data row's number, so each row writes its own file.
    const QString file = mDir.filePath(QStringLiteral("view%1.csv").arg(mCount));
    QString suggested;
    // The save dialog is replaced: it keeps the suggested name and returns a file in the temporary
    // folder.
    BoardDialogs::saveFileName.replace([&](QWidget *, const QString &, const QString &name, const QString &) {
        suggested = name;
        return file;
    });
    mWindow->exportCsv();
    QVERIFY2(suggested.endsWith(".csv"), qPrintable(suggested));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Neither the raw escape byte nor the raw reordering mark may appear anywhere in the file.
    QVERIFY2(!bytes.contains('\x1b'), bytes.constData());
    QVERIFY(!QString::fromUtf8(bytes).contains(QChar(0x202E)));
    // Lines are split at CRLF; each expected line must be present, in any order.
    const QStringList got = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    QFETCH(QStringList, lines);
    for (const QString &line : lines)
        QVERIFY2(got.contains(line), qPrintable("missing: " + line + "\nin:\n" + QString::fromUtf8(bytes)));
}

void tst_board::summaryOnPaper_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("texts");
    // Class table texts: the heading with its range, a pupil's percent and round count for each
    // kind, the markup name as plain characters, and the fact that name missed.
    const QStringList table{"Class summary", "Group classroom12, 1 May 2026 to 5 May 2026",
                            "Ben",           "25 % (1)",
                            "50 % (1)",      "<img src=x>",
                            "72 ÷ 9 = 8"};
    const QStringList pages{"Ben",
                            "quotient digit: 1 problem",
                            "product: 2 problems",
                            "<img src=x>",
                            "56 ÷ 8 = 7: missed 1 of 2",
                            "100 ÷ 50 = 2: missed 1 of 1",
                            "Seconds per problem: 4.0 s"};
    QTest::newRow("class table, printed") << 0 << false << 1 << table;
    QTest::newRow("class table, PDF") << 0 << true << 1 << table;
    // Layout index 1 gives a page for each pupil: 5 pages for the four fixture spellings plus the
    // added name.
    QTest::newRow("a page for each pupil, printed") << 1 << false << 5 << pages;
    QTest::newRow("a page for each pupil, PDF") << 1 << true << 5 << pages;
}

// The summary through the print path (a PDF writer in the printer's place, as for the
// certificate) and as a PDF file; its text read back with pdftotext.
void tst_board::summaryOnPaper()
{
    QFETCH(int, layout);
    QFETCH(bool, pdf);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdftotext and pdfinfo are not installed (Debian: poppler-utils)");
    // A round under a name that is markup, with one wrong answer, 72 ÷ 9.
    RoundDetail hostile = roundA();
    hostile.id = QUuid::createUuid();
    hostile.pupil = QStringLiteral("<img src=x>");
    hostile.problems = {problem(72, 9, 0, false, "answer")};
    QString problem;
    QCOMPARE(mStore->storeRound(hostile, {day(5, 10), "192.168.1.9", group}, &problem),
             Store::Outcome::Stored);
    open();
    mWindow->showView(BoardWindow::Summary);
    find<QDateEdit>("SummaryFrom")->setDate(QDate(2026, 5, 1));
    find<QComboBox>("SummaryLayout")->setCurrentIndex(layout);
    const QString file = mDir.filePath(QStringLiteral("summary%1.pdf").arg(mCount));
    // The PDF path: the save dialog returns the name without ".pdf", and the board adds the ending
    // so the file lands at FILE.
    if (pdf) {
        BoardDialogs::saveFileName.replace([&](QWidget *, const QString &, const QString &, const QString &) {
            return file.chopped(4); // the ending is added
        });
        find<QAbstractButton>("SaveSummaryPdf")->click();
    } else {
        // The print path: the printer seam hands out a QPdfWriter at FILE, so the same checks read
        // what would have been printed.
        ClassSummary::printer.replace(
            [&] { return std::unique_ptr<QPagedPaintDevice>(new QPdfWriter(file)); });
        find<QAbstractButton>("PrintSummary")->click();
    }
    QProcess info;
    info.start("pdfinfo", {file});
    QVERIFY(info.waitForFinished(20000));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    QFETCH(int, pages);
    // The Pages line must show exactly the expected count, followed by a newline.
    QVERIFY2(infoText.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
             qPrintable(infoText));
    QProcess text;
    // -layout keeps the text where it was placed; "-" sends it to standard output.
    text.start("pdftotext", {"-layout", file, "-"});
    QVERIFY(text.waitForFinished(20000));
    const QString got = QString::fromUtf8(text.readAllStandardOutput());
    QFETCH(QStringList, texts);
    for (const QString &expected : texts)
        QVERIFY2(got.contains(expected), qPrintable("missing: " + expected + "\nin:\n" + got));
}

// ---------------------------------------------------------------------------------------------
// Hostile data

void tst_board::hostileNamesShownLiterally_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // Markup and entities show as their own characters, unchanged.
    QTest::newRow("a picture") << "<img src=\"http://x/y.png\">"
                               << "<img src=\"http://x/y.png\">";
    QTest::newRow("a link") << "<a href='http://x'>Ann</a>"
                            << "<a href='http://x'>Ann</a>";
    QTest::newRow("rich text") << "<qt><b>Ann</b></qt>"
                               << "<qt><b>Ann</b></qt>";
    QTest::newRow("entities") << "Ann &amp; &lt;Ben&gt;"
                              << "Ann &amp; &lt;Ben&gt;";
    QTest::newRow("reordering") << "Ann\u202Eevil\u2066x"
                                << "Ann\\u{202E}evil\\u{2066}x";
    QTest::newRow("control characters and lines") << "Ann\x1b[31m\r\nBen\u2028"
                                                  << "Ann\\x1b[31m\\x0d\\x0aBen\\u{2028}";
    // A backslash is doubled, so a name cannot pass for escape text.
    QTest::newRow("a backslash") << "Ann\\x1b"
                                 << "Ann\\\\x1b";
    // 3000 characters are cut to 120 plus an ellipsis.
    QTest::newRow("a long name") << QString(3000, u'M') << QString(120, u'M') + u'…';
}

// A name from the network shows as the characters it is made of, wherever it shows: in the table,
// its tooltip, the list of pupils and the pupil's heading.
void tst_board::hostileNamesShownLiterally()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    open();
    storeToday(name, 3, day(5, 12, 30));
    auto *today = find<QTableView>("TodayTable");
    // The added round is found by its computer, because its name shows changed.
    int row = -1;
    for (int r = 0; r < today->model()->rowCount(); ++r)
        if (today->model()->index(r, 1).data().toString() == "pc-A")
            row = r;
    QVERIFY(row >= 0);
    QCOMPARE(today->model()->index(row, 0).data().toString(), shown);
    // The tooltip holds the whole name, escaped into the markup a tooltip reads.
    QTextDocument tip;
    tip.setHtml(today->model()->index(row, 0).data(Qt::ToolTipRole).toString());
    // Read as HTML, the tooltip's plain text equals ReportFormat::screenSafe of the name.
    QCOMPARE(tip.toPlainText(), ReportFormat::screenSafe(name));

    mWindow->showView(BoardWindow::Pupil);
    auto *chooser = find<QComboBox>("PupilChooser");
    const int at = chooser->findData(name);
    QVERIFY(at >= 0);
    // Only the first 80 characters are compared for the chooser and the heading.
    QCOMPARE(chooser->itemText(at).left(80), shown.left(80));
    chooser->setCurrentIndex(at);
    auto *heading = find<QLabel>("PupilHeading");
    QCOMPARE(heading->textFormat(), Qt::PlainText);
    QVERIFY2(heading->text().startsWith(shown.left(80)), qPrintable(heading->text()));
    // Every label that can show a text from the network shows plain text.
    mWindow->showView(BoardWindow::Practise);
    mWindow->showView(BoardWindow::Summary);
    for (const char *label : {"StatusText", "PupilHeading", "SimpleHeading", "LongHeading", "MissedHeading",
                              "FactDetail", "SummaryHeading", "TodayEmpty"})
        QCOMPARE(find<QLabel>(label)->textFormat(), Qt::PlainText);
    QVERIFY(!find<QLabel>("StatusText")->text().contains(QChar(0x1b)));
}

// A second board beside the one that stores reads the same store, does not listen, says so,
// and shows what the first stores when it looks again.
void tst_board::secondBoardReadsOnly()
{
    QString problem;
    // A second Store on the same file, though it asks for write access, is not the writer while
    // mStore has the file.
    const std::unique_ptr<Store> second = Store::open(mLocation, &problem, Store::Access::Write);
    QVERIFY2(second, qPrintable(problem));
    QVERIFY(!second->isWriter());
    BoardListener listener(*second, group, std::nullopt, quint16(reportPort));
    QString why;
    // start() fails and writes why; the window shows that text in its status line.
    QVERIFY(!listener.start(&why));
    BoardWindow board(*second, group, &listener, why);
    const QString status = board.statusText();
    QVERIFY2(status.contains("reading only (another tallibox is storing into") &&
                 status.contains("2 rounds today") && !status.contains("listening"),
             qPrintable(status));
    // Names are kept by the board that stores.
    QStringList nameCommands;
    // The three name commands are found by their texts; on the reading board each must be
    // disabled.
    for (const QAction *action : board.findChildren<QAction *>())
        if (action->text().startsWith("&Rename") || action->text().startsWith("&Merge") ||
            action->text().startsWith("&Keep"))
            nameCommands << action->text() + (action->isEnabled() ? " on" : " off");
    QCOMPARE(nameCommands.size(), 3);
    for (const QString &command : nameCommands)
        QVERIFY2(command.endsWith(" off"), qPrintable(command));

    RoundDetail late = roundA();
    late.id = QUuid::createUuid();
    late.pupil = QStringLiteral("Eve");
    // The storing board adds a round. The reading board shows it only after poll(), marked, and
    // then counts 3 rounds today.
    QCOMPARE(mStore->storeRound(late, {day(5, 12, 45), "192.168.1.9", group}, &problem),
             Store::Outcome::Stored);
    auto *today = board.findChild<QTableView *>("TodayTable");
    QCOMPARE(rowOf(today, "Eve"), -1);
    board.poll();
    const int eve = rowOf(today, "Eve");
    QVERIFY(eve >= 0);
    QVERIFY(today->model()->index(eve, 0).data(BoardText::MarkedRole).toBool());
    QVERIFY(board.statusText().contains("3 rounds today"));
}

// The views are reached from the keyboard; every control has a name a screen reader speaks.
void tst_board::everyControlNamedAndKeyboard()
{
    open();
    QVERIFY(QTest::qWaitForWindowActive(mWindow.get()));
    // Every view, reached from the keyboard (each is made when first shown).
    for (int view = BoardWindow::Summary; view >= BoardWindow::Today; --view) {
        QTest::keyClick(mWindow.get(), Qt::Key(Qt::Key_1 + view), Qt::ControlModifier);
        QCOMPARE(int(mWindow->currentView()), view);
    }
    QStringList unnamed;
    for (QWidget *w : mWindow->findChildren<QWidget *>()) {
        // Controls checked: buttons, combo boxes, spin boxes (date edits among them), tables, tab
        // widgets and chart views.
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) ||
                             qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QTableView *>(w) ||
                             qobject_cast<QTabWidget *>(w) || qobject_cast<QChartView *>(w);
        // Qt's own parts of a control (a header's corner button) are named by it.
        if (control && w->accessibleName().isEmpty() && !w->inherits("QTableCornerButton") &&
            !w->objectName().startsWith("qt_") && !w->parentWidget()->inherits("QAbstractSpinBox"))
            unnamed << QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()),
                                                   w->objectName());
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
}

namespace
{
// A catalogue of one counted text, in a language that says its one form for 0 and 1.
class OneCount : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int n) const override
    {
        // Answers only this one source in the BoardWindow context. Every other lookup gets an
        // empty string, which QCoreApplication treats as no translation.
        if (qstrcmp(context, "BoardWindow") != 0 || qstrcmp(source, "%n rounds today") != 0)
            return {};
        // n ≤ 1 takes the one form, so 0 reads like 1.
        return n <= 1 ? QStringLiteral("%n manche aujourd'hui") : QStringLiteral("%n manches aujourd'hui");
    }
    bool isEmpty() const override { return false; }
};
} // namespace

void tst_board::countsInWords_data()
{
    QTest::addColumn<bool>("catalogue");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("said");
    // English, with no catalogue loaded: its own singular for 1 only.
    QTest::newRow("English 0") << false << qint64(0) << "0 rounds today";
    QTest::newRow("English 1") << false << qint64(1) << "1 round today";
    QTest::newRow("English 2") << false << qint64(2) << "2 rounds today";
    // A count beyond int's range is clamped to the largest int.
    QTest::newRow("English beyond int") << false << qint64(5'000'000'000) << "2147483647 rounds today";
    // A catalogue's plural forms win, for 1 as well; the digits stay 0 to 9.
    QTest::newRow("catalogue 0") << true << qint64(0) << "0 manche aujourd'hui";
    QTest::newRow("catalogue 1") << true << qint64(1) << "1 manche aujourd'hui";
    QTest::newRow("catalogue 12") << true << qint64(12) << "12 manches aujourd'hui";
}

void tst_board::countsInWords()
{
    QFETCH(bool, catalogue);
    QFETCH(qint64, n);
    QFETCH(QString, said);
    OneCount words;
    if (catalogue)
        QVERIFY(QCoreApplication::installTranslator(&words));
    // The last argument is the English singular, used for 1 only when no catalogue translates.
    const QString text = BoardText::counted("BoardWindow", "%n rounds today", n, "1 round today");
    // Removed before the compare, so a failing row does not leave the catalogue installed for the
    // next row.
    QCoreApplication::removeTranslator(&words);
    QCOMPARE(text, said);
}

// With QtWidgets in use, QTEST_MAIN builds a QApplication, which the board window needs.
QTEST_MAIN(tst_board)
#include "tst_board.moc"
