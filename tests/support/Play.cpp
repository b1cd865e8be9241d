/*
 * Plays the drill windows the way a pupil would, through their own controls. drawIndexes swaps in
 * the random source so that the drill pickers land on chosen bank entries, and begin puts the
 * round settings into the program state and starts the round through the flow. simple and
 * longDivision each find the open drill window and read the problem on screen before typing. They
 * then fill in the answers, press the buttons the feedback asks for, and let posted events run.
 * any sends the answer to whichever of the two fits the open window.
 */
#include "support/Play.h"

#include "core/problems/Banks.h"
#include "core/state/Globals.h"
#include "gui/drills/LongDivisionWindow.h"
#include "gui/drills/MainWindow.h"
#include "gui/drills/MainWindow2.h"
#include "gui/drills/MainWindow3.h"
#include "gui/kit/Windows.h"
#include "shell/Flow.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <memory>

void Play::drawIndexes(const QList<int> &indexes, int bankSize)
{
    // The lambda is not mutable, so the queue and the counter it consumes live behind shared
    // pointers, and every call advances the same state.
    auto queue = std::make_shared<QList<int>>(indexes);
    auto spare = std::make_shared<int>(0);
    randomReal.replace([queue, spare, bankSize] {
        // Once the queue is empty, draws alternate 30, 31, 30, ... as spare counts 0, 1, 2.
        const int index = queue->isEmpty() ? 30 + (*spare)++ % 2 : queue->takeFirst();
        // Scaled back by bankSize - 1, the value sits a quarter above the index and clear of the
        // boundary with its neighbour: index 7 of 201 gives 7.25 / 200 = 0.03625.
        return (index + 0.25) / (bankSize - 1);
    });
}

void Play::begin(const QString &mode, int problems, bool clock)
{
    mGlobals.mode = mode;
    mGlobals.iTotalProbs = mGlobals.iRemainingProbs = problems;
    mGlobals.isTimerOn = clock;
    // Settling lets the drill window that beginRound opens become current before the caller looks
    // for it.
    Flow::beginRound();
    TestSupport::settle();
}

QString Play::drill()
{
    // The windows are checked in this order and the first one found wins.
    for (const char *name : {"MainWindow", "MainWindow2", "MainWindow3"})
        if (Windows::find(QString::fromLatin1(name)))
            return QString::fromLatin1(name);
    return QString();
}

Problem Play::simple(bool right)
{
    auto *w = Windows::find<MainWindow>();
    if (!w)
        qFatal("no simple drill is open, but %s", qPrintable(drill()));
    // The problem is read before answering, because the answer moves the window on to the next
    // one.
    const Problem p = Problem::onScreen(Problem::Kind::Simple);
    // One more than the quotient is always a wrong answer.
    w->EditField1->setText(QString::number(right ? p.quotient() : p.quotient() + 1));
    w->PushButton1->click();
    if (!right) {
        // The feedback timer is ticked by hand, at most 16 times, until "OK" becomes enabled.
        for (int i = 0; i < 16 && !w->PushButton2->isEnabled(); ++i)
            w->Timer2_Action();
        w->PushButton2->click();
    }
    TestSupport::settle();
    return p;
}

Problem Play::longDivision(const QStringList &wrongBlanks)
{
    LongDivisionWindow *w = Windows::find<MainWindow2>();
    if (!w)
        w = Windows::find<MainWindow3>();
    if (!w)
        qFatal("no long division drill is open, but %s", qPrintable(drill()));
    // The kind of problem follows the window: MainWindow3 asks long division with remainders.
    const Problem p = Problem::onScreen(Windows::find<MainWindow3>() ? Problem::Kind::LongWithRemainder
                                                                     : Problem::Kind::Long);
    for (QLineEdit *blank : w->blanks()) {
        const QString want = TestSupport::want(blank->objectName());
        // A wrong digit wraps within what the blank can hold. In a one-character blank, 9 becomes
        // (9 + 1) % 10 = 0, and in a wider one 99 becomes 0, so it stays wrong and still fits.
        const int bound = blank->maxLength() == 1 ? 10 : 100;
        blank->setText(wrongBlanks.contains(blank->objectName()) ? QString::number((want.toInt() + 1) % bound)
                                                                 : want);
    }
    w->PushButton1->click();
    // Only a wrong working needs the two extra presses; a right one moves on after "Check My
    // Work".
    if (!wrongBlanks.isEmpty()) {
        w->PushButton2->click(); // Show Correct Answer
        w->PushButton2->click(); // Continue
    }
    TestSupport::settle();
    return p;
}

Problem Play::any(bool right)
{
    if (Windows::find<MainWindow>())
        return simple(right);
    return longDivision(right ? QStringList() : QStringList{"EditField1"});
}
