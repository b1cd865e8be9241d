/*
 * Walks the program through each of its windows and their notable states, handing every stop to
 * visit with a label and the window on screen. The tour starts from a reset with the start-up
 * settings and a fixed clock, and the chosen bank indexes make each stop the same on every run. It
 * then visits the level chooser, the three drills, the two tips, two finished rounds, About with
 * reporting off and on, each help topic and the goals window. Drill timers are stopped, so the
 * screens move only through the direct calls made here. The tour ends with a second reset.
 */
#include "support/WindowTour.h"

#include "core/platform/Clock.h"
#include "core/state/Globals.h"
#include "gui/drills/LongDivisionWindow.h"
#include "gui/drills/MainWindow.h"
#include "gui/drills/MainWindow2.h"
#include "gui/drills/MainWindow3.h"
#include "gui/drills/wLongDivTip.h"
#include "gui/drills/wLongDivTip2.h"
#include "gui/info/wAbout.h"
#include "gui/info/wEdGoals.h"
#include "gui/info/wHelp.h"
#include "gui/kit/Windows.h"
#include "gui/results/EndGame.h"
#include "gui/setup/chooseLevel.h"
#include "shell/App.h"
#include "support/Play.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace
{

using Visit = std::function<void(const QString &, ZWindow *)>;

// Stops the test with the class name if the expected window is not the current one.
template <class W> W *open()
{
    W *w = Windows::find<W>();
    if (!w)
        qFatal("%s is not open", W::staticMetaObject.className());
    return w;
}

// The round clock a moment before 24 hours, so that one tick shows its longest text.
void clockAtHours()
{
    mGlobals.Hours = 23;
    mGlobals.minutes = 59;
    mGlobals.seconds = 58;
}

// Score and clock are both zeroed, so every drill tour starts from the same totals.
void resetClock()
{
    mGlobals.score = 0;
    mGlobals.seconds = 0;
    mGlobals.minutes = 0;
    mGlobals.Hours = 0;
}

void simpleDrill(const Visit &visit)
{
    resetClock();
    // 200 is the last index of the 201-entry bank; after these three draws the picker alternates
    // 30 and 31.
    Play::drawIndexes({200, 120, 7}, 201);
    Play::begin("simple", 100, true);
    MainWindow *w = open<MainWindow>();
    w->Timer1->stop();
    visit("MainWindow, first problem", w);

    clockAtHours();
    w->Timer1_Action();
    w->EditField1->setText("999");
    w->PushButton1->click();
    // The feedback runs step by step here, never on its own timer.
    w->Timer2->stop();
    w->Timer1->stop();
    TestSupport::settle();
    visit("MainWindow, wrong answer", w);
    // Each Timer2_Action advances iHighlightValue, and the stops fall at 8 and 16.
    while (mGlobals.iHighlightValue < 8)
        w->Timer2_Action();
    visit("MainWindow, because", w);
    while (mGlobals.iHighlightValue < 16)
        w->Timer2_Action();
    visit("MainWindow, OK offered", w);
    // The round is ended through the menu action, so the next drill starts a fresh round.
    w->_FileEndThisRound_Action();
    TestSupport::settle();
}

template <class W> void longDrill(const QString &mode, const Visit &visit)
{
    resetClock();
    // 70 is the last index of the 71-entry long-division bank.
    Play::drawIndexes({70, 12, 3}, 71);
    Play::begin(mode, 100, true);
    LongDivisionWindow *w = open<W>();
    w->Timer1->stop();
    const QString name = QString::fromLatin1(W::staticMetaObject.className());
    visit(name + ", first problem", w);

    clockAtHours();
    w->Timer1_Action();
    // Every blank is right except the first, which is typed as "0".
    for (QLineEdit *blank : w->blanks())
        blank->setText(blank == w->blanks().first() ? "0" : TestSupport::want(blank->objectName()));
    // If the right first digit is itself 0, "1" keeps it wrong.
    if (TestSupport::want(w->blanks().first()->objectName()) == "0")
        w->blanks().first()->setText("1");
    w->PushButton1->click();
    // Both timers stop so the wrong-answer screen holds still for the visit.
    w->Timer3->stop();
    w->Timer1->stop();
    TestSupport::settle();
    visit(name + ", wrong answer", w);
    w->PushButton2->click(); // Show Correct Answer
    TestSupport::settle();
    visit(name + ", corrected", w);
    w->_FileEndThisRound_Action();
    TestSupport::settle();
}

template <class W> void tip(const QString &stop, const Visit &visit)
{
    // The tips are opened directly, visited, and closed again, outside any round.
    W *w = Windows::show<W>();
    TestSupport::settle();
    visit(stop, w);
    w->close();
    TestSupport::settle();
}

// A finished round of long division, the first problem wrong, the clock at hours by its end:
// the longest result lines, and "Practise Mistakes".
void resultsWithMistakes(const Visit &visit)
{
    resetClock();
    // With no indexes given, every draw alternates bank entries 30 and 31.
    Play::drawIndexes({}, 71);
    Play::begin("long", 10, true);
    // Only the first problem is wrong, in EditField2; the loop answers the rest right.
    Play::longDivision({"EditField2"});
    while (Play::drill() == "MainWindow2") {
        // The clock moves to just short of 24 hours before the final answer, so the results report
        // hours.
        if (mGlobals.iRemainingProbs == 1)
            clockAtHours();
        Play::longDivision();
    }
    EndGame *w = open<EndGame>();
    visit("EndGame, Practise Mistakes", w);
    // BevelButton1 brings up the name section that the next stop shows.
    w->BevelButton1->click();
    TestSupport::settle();
    visit("EndGame, name section", w);
    w->BevelButton2->click(); // Again
    TestSupport::settle();
}

// A perfect round with remainders, without the clock.
void resultsWithoutClock(const Visit &visit)
{
    resetClock();
    Play::drawIndexes({}, 71);
    // With the clock off, the results window shows no time line.
    Play::begin("longwremainders", 10, false);
    while (Play::drill() == "MainWindow3")
        Play::longDivision();
    EndGame *w = open<EndGame>();
    visit("EndGame, no clock", w);
    w->BevelButton1->click();
    TestSupport::settle();
    visit("EndGame, no clock, name section", w);
    w->BevelButton2->click();
    TestSupport::settle();
}

void about(bool reporting, const QString &stop, const Visit &visit)
{
    // The reporting flag is set just for this visit, and turned off again after the window closes.
    mGlobals.bTalliboxActive = reporting;
    wAbout *w = Windows::show<wAbout>();
    TestSupport::settle();
    visit(stop, w);
    w->close();
    mGlobals.bTalliboxActive = false;
    TestSupport::settle();
}

void help(const Visit &visit)
{
    wHelp *w = Windows::show<wHelp>();
    TestSupport::settle();
    visit("wHelp, welcome", w);
    // Every help section is shown in turn, with labels numbered from 1.
    for (int i = 0; i < wHelp::sectionCount; ++i) {
        w->showSection(i);
        TestSupport::settle();
        visit(QStringLiteral("wHelp, topic %1").arg(i + 1), w);
    }
    w->close();
    TestSupport::settle();
}

} // namespace

void WindowTour::run(const Visit &visit)
{
    TestSupport::resetProgram();
    // The program's start-up settings (its face and size), as the windows always find them.
    qobject_cast<App *>(qApp)->Event_Open();
    // A fixed "now" keeps the dates the windows show the same on every run.
    Clock::now.replace([] { return QDateTime(QDate(2026, 5, 3), QTime(10, 15)); });

    Windows::show<chooseLevel>();
    TestSupport::settle();
    visit("chooseLevel", open<chooseLevel>());

    simpleDrill(visit);
    longDrill<MainWindow2>("long", visit);
    longDrill<MainWindow3>("longwremainders", visit);
    tip<wLongDivTip>("wLongDivTip", visit);
    tip<wLongDivTip2>("wLongDivTip2", visit);
    resultsWithMistakes(visit);
    resultsWithoutClock(visit);
    about(false, "wAbout, reporting off", visit);
    about(true, "wAbout, reporting on", visit);
    help(visit);
    Windows::show<wEdGoals>();
    TestSupport::settle();
    visit("wEdGoals", open<wEdGoals>());

    // Closing with a reset leaves no window open and the recorders empty for whatever runs next.
    TestSupport::resetProgram();
}
