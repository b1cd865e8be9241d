/*
 * Routes between windows. install() connects the shared menu actions once, and registers
 * connectWindow as the handler for each window Windows makes afterwards. connectWindow wires each
 * window's signals to the Flow function that opens the next window. A set-up window's roundSetUp
 * starts a round and opens the drill window chosen by mGlobals.mode. Drill windows lead to
 * results, back to set-up, or through showDrill to the window for the round's next problem kind.
 * The results window leads to set-up, to quitting, or to a practice round; the steps share their
 * state through Round::current() and mGlobals.
 */
#include "shell/Flow.h"

#include "core/report/RoundReport.h"
#include "core/round/Practice.h"
#include "core/round/Round.h"
#include "core/state/Globals.h"
#include "gui/drills/MainWindow.h"
#include "gui/drills/MainWindow2.h"
#include "gui/drills/MainWindow3.h"
#include "gui/drills/wLongDivTip.h"
#include "gui/drills/wLongDivTip2.h"
#include "gui/kit/Menu.h"
#include "gui/kit/Windows.h"
#include "gui/results/EndGame.h"
#include "gui/setup/chooseLevel.h"
#include "shell/App.h"

#include <QAction>
#include <QApplication>

namespace
{

// "End This Round" goes to the drill window in front, the only kind of window that handles it.
void endThisRound()
{
    // Only a drill window that is in front and not closed gets the command. With any other active
    // window, or none, qobject_cast yields null and nothing happens.
    if (auto *drill = qobject_cast<DrillWindow *>(QApplication::activeWindow()); drill && !drill->isClosed())
        drill->_FileEndThisRound_Action();
}

void connectMenus()
{
    Menu &m = Menu::instance();
    // Each connection uses the Menu singleton as its context object, so the connections end when
    // that object is destroyed.
    QObject::connect(m.FileEndThisRound, &QAction::triggered, &m, &endThisRound);
    QObject::connect(m.FileQuit, &QAction::triggered, &m, &App::mQuit);
    QObject::connect(m.HelpHelp, &QAction::triggered, &m, &App::_HelpHelp_Action);
    QObject::connect(m.AppleAbout, &QAction::triggered, &m, &App::_AppleAbout_Action);
    QObject::connect(m.InfoEducationalGoals, &QAction::triggered, &m, &App::_InfoEducationalGoals_Action);
    // toggled, not triggered, so the handler receives the new on/off state, including when the
    // switch is set from code.
    QObject::connect(m.SpeechReadAloud, &QAction::toggled, &m, &App::_SpeechReadAloud_Action);
    // Menu's own signals refresh the enabled states and the Read Aloud switch just before a menu
    // opens.
    QObject::connect(&m, &Menu::aboutToShowMenus, &m, &App::updateMenus);
    QObject::connect(&m, &Menu::aboutToShowSpeechMenu, &m, &App::updateReadAloud);
}

} // namespace

void Flow::install()
{
    // The static flag keeps the menu connections to one set per run even if install() is called
    // again; a second connect would run each handler twice per action. The creation handler below
    // is set on every call.
    static bool menusConnected = false;
    if (!menusConnected) {
        menusConnected = true;
        connectMenus();
    }
    Windows::setCreationHandler(&Flow::connectWindow);
}

void Flow::connectWindow(ZWindow *window)
{
    // Each branch uses the new window itself as the connection context, so its connections go away
    // with it.
    if (auto *setup = qobject_cast<chooseLevel *>(window)) {
        QObject::connect(setup, &chooseLevel::roundSetUp, setup, &Flow::beginRound);
    } else if (auto *drill = qobject_cast<DrillWindow *>(window)) {
        QObject::connect(drill, &DrillWindow::roundFinished, drill, &Flow::showResults);
        // Both slots on roundEnded run in connection order: the ended round is reported from
        // Round::current() before the set-up window opens.
        QObject::connect(drill, &DrillWindow::roundEnded, drill, [] { mReportEndedRound(Round::current()); });
        QObject::connect(drill, &DrillWindow::roundEnded, drill, &Flow::showSetUp);
        QObject::connect(drill, &DrillWindow::handedOver, drill, &Flow::continueRound);
        // Only the two long-division windows get a tip connection, each opening its own tip
        // window; MainWindow gets none.
        if (qobject_cast<MainWindow2 *>(window))
            QObject::connect(qobject_cast<MainWindow2 *>(window), &LongDivisionWindow::tipRequested, window,
                             [] { Windows::show<wLongDivTip>(); });
        else if (qobject_cast<MainWindow3 *>(window))
            QObject::connect(qobject_cast<MainWindow3 *>(window), &LongDivisionWindow::tipRequested, window,
                             [] { Windows::show<wLongDivTip2>(); });
    } else if (auto *results = qobject_cast<EndGame *>(window)) {
        QObject::connect(results, &EndGame::againChosen, results, &Flow::showSetUp);
        QObject::connect(results, &EndGame::quitChosen, results, &App::mQuit);
        QObject::connect(results, &EndGame::practiseChosen, results, &Flow::practiseMistakes);
    }
}

void Flow::beginRound()
{
    Round::start();
    // With a class passphrase, the class key is made meanwhile, ready for the round's report.
    mPrepareClassKey();
    // A mode other than these three texts still starts the round but opens no drill window.
    if (mGlobals.mode == QLatin1String("simple"))
        Windows::show<MainWindow>();
    else if (mGlobals.mode == QLatin1String("long"))
        Windows::show<MainWindow2>();
    else if (mGlobals.mode == QLatin1String("longwremainders"))
        Windows::show<MainWindow3>();
}

void Flow::showResults()
{
    Windows::show<EndGame>();
}

void Flow::practiseMistakes()
{
    // An empty result means the round had nothing to practise again.
    const QList<Problem> problems = practiceProblems(Round::current().wrongAnswers());
    if (problems.isEmpty()) { // nothing was wrong: the results window offers no practice
        showSetUp();
        return;
    }
    // startPractice makes the practice round current, so nextKind() below reads the kind of its
    // first problem.
    Round::startPractice(problems);
    showDrill(Round::current().nextKind());
}

void Flow::continueRound()
{
    // Reached on handedOver: the round stays the same and only the window changes.
    showDrill(Round::current().nextKind());
}

void Flow::showDrill(Problem::Kind kind)
{
    // Each of the three kinds opens its window; any other value opens nothing.
    switch (kind) {
    case Problem::Kind::Simple:
        Windows::show<MainWindow>();
        break;
    case Problem::Kind::Long:
        Windows::show<MainWindow2>();
        break;
    case Problem::Kind::LongWithRemainder:
        Windows::show<MainWindow3>();
        break;
    }
}

void Flow::showSetUp()
{
    Windows::show<chooseLevel>();
}
