/*
 * The class board's main window holds a tab per view (Today, Pupil, What to practise, Summary),
 * the menus and a status line. Today is built at once; the other three tabs start as empty pages
 * whose views are made on first use by pupilView(), practiseView() and summaryView(). All reading
 * goes through mQueries. refresh() marks every view stale, reads the store's marker, then reloads
 * Today and the current tab, while a tab switch reloads only a stale view. A timer compares the
 * marker and refreshes on change, so a board that only reads still sees rounds stored by another
 * collector.
 */
#include "collector/board/BoardWindow.h"

#include "collector/board/BoardDialogs.h"
#include "collector/board/BoardListener.h"
#include "collector/board/BoardText.h"
#include "collector/board/ClassSummary.h"
#include "collector/board/CsvExport.h"
#include "collector/board/PractiseView.h"
#include "collector/board/PupilView.h"
#include "collector/board/RangeChooser.h"
#include "collector/board/SummaryView.h"
#include "collector/board/TodayView.h"
#include "core/platform/BuildConfig.h"
#include "core/platform/Clock.h"
#include "core/report/KeyFile.h"
#include "gui/kit/Accessibility.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

// listener may be null. No listener signals are then connected, the status shows the group without
// an address, and notListening gives the reason when the store may write.
BoardWindow::BoardWindow(Store &store, const QString &group, BoardListener *listener,
                         const QString &notListening, QWidget *parent)
    : QMainWindow(parent), mStore(store), mQueries(store, group), mListener(listener),
      mNotListening(notListening), mTabs(new QTabWidget(this)), mToday(new TodayView),
      mStatus(new QLabel(this)), mPoll(new QTimer(this))
{
    setObjectName(QStringLiteral("BoardWindow"));
    //: The window's title; %1 is the class's group, from its key file.
    setWindowTitle(tr("Tallibox Class Board: %1").arg(BoardText::shown(group, 40)));
    mTabs->setObjectName(QStringLiteral("Views"));
    mTabs->setAccessibleName(tr("Views of the class"));
    //: A tab: the pupils seen today.
    mTabs->addTab(mToday, tr("&Today"));
    mToday->setAccessibleName(tr("Today"));
    // The other views are made when first shown: the board opens on Today, at once.
    //: Tabs: one pupil over time; what the class should practise; the class summary.
    const QString names[] = {tr("&Pupil"), tr("What to pr&actise"), tr("&Summary")};
    const QString spoken[] = {tr("Pupil"), tr("What to practise"), tr("Summary")};
    // Tabs are added in View order, Today first, so a tab's index equals its View value. mPages[v]
    // therefore holds the page of view v + 1, with Pupil at index 0.
    for (int v = 0; v < 3; ++v) {
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        // The spoken names leave out the "&" of the mnemonic, so screen readers do not read it
        // aloud.
        page->setAccessibleName(spoken[v]);
        mPages[v] = page;
        mTabs->addTab(page, names[v]);
    }
    setCentralWidget(mTabs);

    mStatus->setObjectName(QStringLiteral("StatusText"));
    mStatus->setTextFormat(Qt::PlainText);
    mStatus->setAccessibleName(tr("Status"));
    statusBar()->addWidget(mStatus, 1);
    statusBar()->setSizeGripEnabled(true);
    buildMenus();

    connect(mTabs, &QTabWidget::currentChanged, this, [this](int index) {
        // Calling viewWidget() creates the view if needed, before it may be reloaded below.
        viewWidget(View(index)); // made now if it was not yet
        // The view is reloaded when it is stale, or for any tab but Today when the pupil list is
        // stale. A view left current since the last refresh is not read again.
        if (mStale[index] || (index != Today && mPupilsStale)) {
            QString problem;
            if (!refreshView(View(index), &problem))
                failed(problem);
        }
    });
    // Today tells the window which rounds have just arrived; arrived() announces them and puts the
    // last into the status.
    connect(mToday, &TodayView::arrived, this, &BoardWindow::arrived);

    if (mListener) {
        // A stored round refreshes at once, without waiting for the next poll.
        connect(mListener, &BoardListener::stored, this, &BoardWindow::refresh);
        connect(mListener, &BoardListener::refusedChanged, this, &BoardWindow::updateStatus);
        connect(mListener, &BoardListener::storeFailed, this, &BoardWindow::failed);
    }
    mPoll->setObjectName(QStringLiteral("StorePoll"));
    connect(mPoll, &QTimer::timeout, this, &BoardWindow::poll);
    // The timer runs whether or not the board listens; for a board that only reads it is the only
    // way new rounds appear.
    mPoll->start(pollMs);

    resize(1180, 760);
    // Today is on screen from the first moment.
    refresh();
}

BoardWindow::~BoardWindow() = default;

void BoardWindow::buildMenus()
{
    // The slot is generic so that both member functions of BoardWindow and QWidget::close can be
    // connected through one helper.
    const auto add = [this](QMenu *menu, const QString &text, const QKeySequence &keys, auto slot) {
        QAction *action = menu->addAction(text);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu *file = menuBar()->addMenu(tr("&File"));
    add(file, tr("&Export View as CSV…"), QKeySequence(Qt::CTRL | Qt::Key_E), &BoardWindow::exportCsv);
    add(file, tr("&Print Class Summary…"), QKeySequence::Print, &BoardWindow::printSummary);
    add(file, tr("Save Class Summary as P&DF…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
        &BoardWindow::saveSummaryPdf);
    file->addSeparator();
    add(file, tr("Choose &Key File…"), QKeySequence(), &BoardWindow::chooseKeyFile);
    file->addSeparator();
    add(file, tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), &QWidget::close);

    QMenu *view = menuBar()->addMenu(tr("&View"));
    //: The View menu's entries, one for each tab.
    const QString names[] = {tr("&Today", "menu"), tr("&Pupil", "menu"), tr("What to Pr&actise"),
                             tr("&Summary", "menu")};
    // Shortcuts run from Ctrl+1 for Today to Ctrl+4 for Summary. This relies on Today being 0,
    // because v also indexes names.
    for (int v = Today; v <= Summary; ++v) {
        QAction *action = view->addAction(names[v]);
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + v)));
        connect(action, &QAction::triggered, this, [this, v] { showView(View(v)); });
    }
    view->addSeparator();
    add(view, tr("&Refresh"), QKeySequence::Refresh, &BoardWindow::refresh);

    QMenu *pupil = menuBar()->addMenu(tr("P&upil"));
    // Renaming, merging and keeping apart write to the store, so a store that may only read
    // disables them and gives the reason as a tooltip.
    const bool names_kept = mStore.isWriter();
    for (QAction *action :
         {add(pupil, tr("&Rename…"), QKeySequence(Qt::Key_F2), &BoardWindow::renamePupil),
          add(pupil, tr("&Merge Into…"), QKeySequence(), &BoardWindow::mergePupil),
          add(pupil, tr("&Keep a Spelling Apart…"), QKeySequence(), &BoardWindow::keepSpellingApart)}) {
        action->setEnabled(names_kept);
        if (!names_kept)
            action->setToolTip(mStore.notWriterReason());
    }
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    QAction *about = help->addAction(tr("&About Tallibox Class Board"));
    connect(about, &QAction::triggered, this, [this] {
        //: The About box: %1 is the version, %2 the store (a file or a database), %3 the copyright.
        BoardDialogs::tell(this,
                           tr("Tallibox Class Board %1\n\nShows the rounds Zorvadi's pupils play: who has "
                              "finished today, each pupil over the weeks, and which facts and steps the "
                              "class should practise. It listens on the local network like tallibox and "
                              "keeps every round in the store %2. It never sends anything.\n\n%3")
                               .arg(QString::fromLatin1(BuildConfig::version), mStore.describe(),
                                    QString::fromUtf8(BuildConfig::copyright)));
    });
}

void BoardWindow::viewChanged(View view)
{
    // A view's own controls changed, for example its range or pupil. It is reloaded now only if it
    // is on screen; otherwise it is marked stale and reloaded when its tab is shown.
    mStale[view] = true;
    if (currentView() != view)
        return;
    QString problem;
    if (!refreshView(view, &problem))
        failed(problem);
}

PupilView *BoardWindow::pupilView()
{
    if (!mPupil) {
        mPupil = new PupilView;
        mPages[0]->layout()->addWidget(mPupil);
        // The pupil list is set while the view's signals are blocked, so this first fill triggers
        // no reload of its own; refreshView() reads the view afterwards.
        const QSignalBlocker quiet(mPupil);
        mPupil->setPupils(mPupils);
        connect(mPupil, &PupilView::changed, this, [this] { viewChanged(Pupil); });
        connect(mPupil, &PupilView::renameRequested, this, &BoardWindow::renamePupil);
        connect(mPupil, &PupilView::mergeRequested, this, &BoardWindow::mergePupil);
        connect(mPupil, &PupilView::keepApartRequested, this, &BoardWindow::keepSpellingApart);
    }
    return mPupil;
}

PractiseView *BoardWindow::practiseView()
{
    if (!mPractise) {
        mPractise = new PractiseView;
        mPages[1]->layout()->addWidget(mPractise);
        const QSignalBlocker quiet(mPractise);
        mPractise->setPupils(mPupils);
        connect(mPractise, &PractiseView::changed, this, [this] { viewChanged(Practise); });
    }
    return mPractise;
}

SummaryView *BoardWindow::summaryView()
{
    if (!mSummary) {
        mSummary = new SummaryView;
        mPages[2]->layout()->addWidget(mSummary);
        connect(mSummary, &SummaryView::changed, this, [this] { viewChanged(Summary); });
        connect(mSummary, &SummaryView::printRequested, this, &BoardWindow::printSummary);
        connect(mSummary, &SummaryView::pdfRequested, this, &BoardWindow::saveSummaryPdf);
    }
    return mSummary;
}

QWidget *BoardWindow::viewWidget(View view)
{
    switch (view) {
    case Today:
        return mToday;
    case Pupil:
        return pupilView();
    case Practise:
        return practiseView();
    case Summary:
        return summaryView();
    }
    // Reached only for a value outside the four views, which falls back to Today.
    return mToday;
}

void BoardWindow::showView(View view)
{
    viewWidget(view);
    mTabs->setCurrentIndex(view);
}

BoardWindow::View BoardWindow::currentView() const
{
    return View(mTabs->currentIndex());
}

void BoardWindow::refresh()
{
    for (bool &stale : mStale)
        stale = true;
    mPupilsStale = true;
    QString problem;
    // The marker first: a round stored while the views are read shows at the next look.
    const std::optional<ClassQueries::Marker> marker =
        mQueries.marker(Clock::now().date().startOfDay(), &problem);
    // When the marker cannot be read, mMarker keeps its old value and no view is read. The next
    // poll then compares against the old marker and tries again.
    bool ok = bool(marker);
    if (ok)
        mMarker = marker;
    // Today is always reloaded because its counts feed the status line. The current tab follows
    // only if it is a different one.
    ok = ok && refreshView(Today, &problem);
    if (ok && currentView() != Today)
        ok = refreshView(currentView(), &problem);
    if (!ok) {
        failed(problem);
        return;
    }
    // An earlier problem stays in the status until a refresh succeeds.
    mProblem.clear();
    updateStatus();
}

void BoardWindow::refreshPupils()
{
    // The pupil list is read at most once per refresh. The stale flag is cleared only after a
    // successful read, so a failure is retried on the next call.
    if (!mPupilsStale)
        return;
    QString problem;
    const std::optional<QStringList> pupils = mQueries.pupils(&problem);
    if (!pupils) {
        failed(problem);
        return;
    }
    mPupilsStale = false;
    mPupils = *pupils;
    // Choosing from the lists refreshes those views; they are read below anyway.
    if (mPupil) {
        const QSignalBlocker quiet(mPupil);
        mPupil->setPupils(mPupils);
    }
    if (mPractise) {
        const QSignalBlocker quiet(mPractise);
        mPractise->setPupils(mPupils);
    }
}

bool BoardWindow::refreshView(View view, QString *problem)
{
    // The range choosers learn today's date on every reload, so their ranges can follow the day
    // even when the board stays open past midnight.
    const QDate today = Clock::now().date();
    bool ok = true;
    switch (view) {
    case Today:
        ok = mToday->refresh(mQueries, Clock::now(), problem);
        break;
    case Pupil:
        refreshPupils();
        pupilView()->rangeChooser()->setToday(today);
        ok = mPupil->refresh(mQueries, problem);
        break;
    case Practise:
        refreshPupils();
        practiseView()->rangeChooser()->setToday(today);
        ok = mPractise->refresh(mQueries, problem);
        break;
    case Summary:
        summaryView()->rangeChooser()->setToday(today);
        ok = mSummary->refresh(mQueries, problem);
        break;
    }
    // The stale flag is cleared only on success, so a view that failed is read again when next
    // shown.
    if (ok)
        mStale[view] = false;
    return ok;
}

void BoardWindow::poll()
{
    QString problem;
    const std::optional<ClassQueries::Marker> marker =
        mQueries.marker(Clock::now().date().startOfDay(), &problem);
    if (!marker) {
        failed(problem);
        return;
    }
    // A refresh happens when no marker has been read yet or when the stored one differs; an
    // unchanged marker costs one query and nothing else.
    if (!mMarker || *marker != *mMarker)
        refresh();
}

void BoardWindow::arrived(const QStringList &lines)
{
    // The last line is kept for the status, while all lines are announced to screen readers,
    // joined by "; ".
    mLastStored = lines.last();
    Accessibility::announce(mToday->table(), lines.join(QStringLiteral("; ")));
    updateStatus();
}

void BoardWindow::failed(const QString &problem)
{
    // The problem is kept until the next successful refresh clears it.
    mProblem = problem;
    updateStatus();
}

QString BoardWindow::statusText() const
{
    return mStatus->text();
}

void BoardWindow::updateStatus()
{
    QStringList parts;
    const QString group = BoardText::shown(mQueries.group(), 40);
    // The status line: its parts are joined by " · ".
    if (mListener)
        //: %1 is the class's group, %2 the multicast address it is heard at.
        parts << tr("Group \"%1\" at %2").arg(group, mListener->groupAddress());
    else
        parts << tr("Group \"%1\"").arg(group);
    // Only one state is shown: listening, else reading only with the reason, else not listening
    // with the reason given at construction.
    if (mListener && mListener->isListening())
        //: In the status line: the board hears the pupils' rounds.
        parts << tr("listening");
    else if (!mStore.isWriter())
        //: In the status line: %1 says why (another collector keeps the store), %2 is seconds.
        parts << tr("reading only (%1); looking for new rounds every %2 s")
                     .arg(mStore.notWriterReason(), QString::number(pollMs / 1000));
    else
        parts << tr("not listening: %1").arg(mNotListening);
    //: In the status line: the rounds that arrived today.
    parts << BoardText::counted("BoardWindow", QT_TRANSLATE_N_NOOP("BoardWindow", "%n rounds today"),
                                mToday->roundsToday(), "1 round today");
    // Refusals are counted only where this board's listener could be storing rounds.
    if (mListener && mStore.isWriter())
        //: In the status line: datagrams refused (forged, or not readable) since the board started.
        parts << BoardText::counted("BoardWindow", QT_TRANSLATE_N_NOOP("BoardWindow", "%n messages refused"),
                                    mListener->refused(), "1 message refused");
    if (!mLastStored.isEmpty())
        //: In the status line: %1 says the round that arrived last ("Ann finished a round of ...").
        parts << tr("last: %1").arg(mLastStored);
    if (!mProblem.isEmpty())
        //: In the status line: %1 is why the store could not be read or written.
        parts << tr("problem: %1").arg(BoardText::shown(mProblem, 300));
    mStatus->setText(parts.join(QStringLiteral(" · ")));
}

void BoardWindow::exportCsv()
{
    QList<CsvExport::Table> tables;
    QString name;
    const QString day = Clock::now().date().toString(Qt::ISODate);
    // Creates the current view if needed, so the switch below may use mPupil, mPractise or
    // mSummary.
    viewWidget(currentView());
    switch (currentView()) {
    case Today:
        //: The title row of an exported CSV file; %1 is the day (2026-05-05).
        tables << CsvExport::Table{tr("Today, %1").arg(day), mToday->table()->model()};
        name = QStringLiteral("today-%1.csv").arg(day);
        break;
    case Pupil:
        //: The title row of an exported CSV file: %1 is the pupil, %2 and %3 the first and last day.
        tables << CsvExport::Table{tr("Rounds of %1, %2 to %3")
                                       .arg(BoardText::shown(mPupil->pupil(), 4096),
                                            mPupil->rangeChooser()->from().toString(Qt::ISODate),
                                            mPupil->rangeChooser()->to().toString(Qt::ISODate)),
                                   mPupil->table()->model()};
        name = QStringLiteral("pupil-%1.csv").arg(day);
        break;
    case Practise: {
        //: Whose rounds an exported table counts, as %1 of the titles below: all pupils.
        const QString whose =
            mPractise->pupil().isEmpty() ? tr("the class") : BoardText::shown(mPractise->pupil(), 4096);
        //: The days an exported table counts, as %2 of the titles below: the first and last day.
        const QString range = tr("%1 to %2")
                                  .arg(mPractise->rangeChooser()->from().toString(Qt::ISODate),
                                       mPractise->rangeChooser()->to().toString(Qt::ISODate));
        //: The title rows of an exported CSV file: %1 is "the class" or a pupil, %2 the days.
        tables << CsvExport::Table{tr("Simple division facts missed/asked by %1, %2 (rows: divisor, "
                                      "columns: quotient)")
                                       .arg(whose, range),
                                   mPractise->grid()->model(), true}
               << CsvExport::Table{tr("Facts beyond the grid"), mPractise->otherFacts()->model()}
               << CsvExport::Table{tr("Long division: first wrong step, %1, %2").arg(whose, range),
                                   mPractise->steps()->model()}
               << CsvExport::Table{tr("Problems behind the chosen step"), mPractise->missed()->model()};
        name = QStringLiteral("practise-%1.csv").arg(day);
        break;
    }
    case Summary:
        //: The title row of an exported CSV file: %1 and %2 are the first and last day.
        tables << CsvExport::Table{tr("Class summary, %1 to %2")
                                       .arg(mSummary->rangeChooser()->from().toString(Qt::ISODate),
                                            mSummary->rangeChooser()->to().toString(Qt::ISODate)),
                                   mSummary->table()->model()};
        name = QStringLiteral("summary-%1.csv").arg(day);
        break;
    }
    // The file is suggested in the Documents folder under a name made of the view and the day,
    // such as "today-<day>.csv".
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString file =
        //: The file dialog's filter; keep "(*.csv)" as it is.
        BoardDialogs::saveFileName(this, tr("Export View as CSV"), QDir(folder).filePath(name),
                                   tr("CSV files (*.csv)"));
    // An empty path means the dialog was cancelled, so nothing is written.
    if (file.isEmpty())
        return;
    QString problem;
    if (!CsvExport::write(file, tables, &problem))
        BoardDialogs::tell(this, problem);
}

void BoardWindow::printSummary()
{
    // Makes sure mSummary exists, because the range comes from its chooser even when its tab was
    // never opened.
    summaryView();
    QString problem;
    const auto data = ClassSummary::gather(mQueries, mSummary->rangeChooser()->from(),
                                           mSummary->rangeChooser()->to(), &problem);
    if (!data) {
        BoardDialogs::tell(this, problem);
        return;
    }
    // The summary is read fresh from the store for the summary view's range, not taken from the
    // table on screen.
    ClassSummary::print(*data, mSummary->layout());
}

void BoardWindow::saveSummaryPdf()
{
    summaryView();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested = QDir(folder).filePath(
        QStringLiteral("class-summary-%1.pdf").arg(Clock::now().date().toString(Qt::ISODate)));
    //: The file dialog's filter; keep "(*.pdf)" as it is.
    QString file =
        BoardDialogs::saveFileName(this, tr("Save Class Summary as PDF"), suggested, tr("PDF files (*.pdf)"));
    if (file.isEmpty())
        return;
    // ".pdf" is added when missing, so "summary" becomes "summary.pdf" while "Summary.PDF" is kept
    // as typed.
    if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    QString problem;
    const auto data = ClassSummary::gather(mQueries, mSummary->rangeChooser()->from(),
                                           mSummary->rangeChooser()->to(), &problem);
    // The data is gathered only after a file is chosen. A failure to read and a failure to write
    // are reported through the same message.
    if (!data || !ClassSummary::savePdf(*data, mSummary->layout(), file, &problem))
        BoardDialogs::tell(this, problem);
}

void BoardWindow::renamePupil()
{
    const QString pupil = pupilView()->pupil();
    if (pupil.isEmpty()) {
        BoardDialogs::tell(this, tr("Choose a pupil first."));
        return;
    }
    const std::optional<QString> name = BoardDialogs::askText(
        this, tr("Rename Pupil"), tr("New name for \"%1\":").arg(BoardText::shown(pupil, 80)), pupil);
    // The new name is trimmed. Cancelling, or a name that is the old one apart from outer spaces,
    // changes nothing.
    if (!name || name->trimmed() == pupil)
        return;
    QString problem;
    if (!mQueries.renamePupil(pupil, name->trimmed(), &problem)) {
        BoardDialogs::tell(this, problem);
        return;
    }
    // refresh() reloads only the current tab. refreshPupils() then makes sure the list holds the
    // new name before the pupil view chooses it; when the list is already fresh it returns at
    // once.
    refresh();
    refreshPupils();
    mPupil->choose(name->trimmed());
}

void BoardWindow::mergePupil()
{
    const QString pupil = pupilView()->pupil();
    QString problem;
    // The list is read from the store rather than taken from mPupils, so a pupil stored since the
    // last refresh can be chosen.
    const std::optional<QStringList> pupils = mQueries.pupils(&problem);
    if (!pupils) {
        BoardDialogs::tell(this, problem);
        return;
    }
    QStringList others = *pupils;
    others.removeAll(pupil);
    if (pupil.isEmpty() || others.isEmpty()) {
        BoardDialogs::tell(this, tr("Choose a pupil first; there must be another to merge into."));
        return;
    }
    QStringList shown;
    // The dialog shows names cut to 80 characters, but the chosen index maps back into others, so
    // the full name is used.
    for (const QString &other : others)
        shown << BoardText::shown(other, 80);
    const std::optional<int> chosen =
        //: %1 is the pupil chosen; the pupil to merge into is chosen from a list below this text.
        BoardDialogs::askChoice(this, tr("Merge Pupil"),
                                tr("Merge \"%1\" into (every round of both is then one pupil's):")
                                    .arg(BoardText::shown(pupil, 80)),
                                shown);
    if (!chosen || *chosen < 0 || *chosen >= others.size())
        return;
    const QString into = others.at(*chosen);
    // Merging is a rename onto a name that already exists, so the rounds of both fall under one
    // pupil.
    if (!mQueries.renamePupil(pupil, into, &problem)) {
        BoardDialogs::tell(this, problem);
        return;
    }
    refresh();
    refreshPupils();
    mPupil->choose(into);
}

void BoardWindow::keepSpellingApart()
{
    const QString pupil = pupilView()->pupil();
    QString problem;
    std::optional<QStringList> spellings =
        pupil.isEmpty() ? std::optional<QStringList>(QStringList()) : mQueries.spellings(pupil, &problem);
    if (!spellings) {
        BoardDialogs::tell(this, problem);
        return;
    }
    // The pupil's current name is not offered, leaving only the other spellings merged into it.
    spellings->removeAll(pupil);
    if (spellings->isEmpty()) {
        BoardDialogs::tell(this, tr("\"%1\" has no other spelling.").arg(BoardText::shown(pupil, 80)));
        return;
    }
    QStringList shown;
    for (const QString &spelling : *spellings)
        shown << BoardText::shown(spelling, 80);
    const std::optional<int> chosen = BoardDialogs::askChoice(
        this, tr("Keep a Spelling Apart"),
        tr("Which spelling of \"%1\" is a pupil of its own again?").arg(BoardText::shown(pupil, 80)), shown);
    if (!chosen || *chosen < 0 || *chosen >= spellings->size())
        return;
    // Only the chosen spelling is passed; it becomes a pupil of its own again.
    if (!mQueries.keepApart(spellings->at(*chosen), &problem)) {
        BoardDialogs::tell(this, problem);
        return;
    }
    refresh();
}

void BoardWindow::chooseKeyFile()
{
    const QString path =
        BoardDialogs::openFileName(this, tr("Choose the Class's Key File"), QStringLiteral("/etc/zorvadi"));
    if (path.isEmpty())
        return;
    const std::optional<QString> group = readTalliboxGroup(path);
    // A file counts as a key file only if a group can be read from it and that group has at least
    // 5 characters.
    if (!group || group->size() < 5) {
        BoardDialogs::tell(this, tr("%1 is not a key file: its second line must be a group name of at "
                                    "least 5 characters.")
                                     .arg(BoardText::shown(path, 200)));
        return;
    }
    // The window keeps listening in its current group; the chosen path is handed on through the
    // signal, and the message tells the teacher it takes effect from the next start.
    emit keyFileChosen(path);
    BoardDialogs::tell(
        this,
        tr("From its next start the board listens in the group \"%1\".").arg(BoardText::shown(*group, 80)));
}
