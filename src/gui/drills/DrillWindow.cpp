#include "gui/drills/DrillWindow.h"

#include "core/round/Round.h"
#include "core/round/RoundClock.h"
#include "core/speech/Phrases.h"
#include "core/speech/Speech.h"
#include "core/state/Globals.h"
#include "gui/kit/Menu.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

DrillWindow::DrillWindow(QWidget *parent) : ZWindow(parent)
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &DrillWindow::Timer1_Action);
}

void DrillWindow::startRound()
{
    // Normally the round was started as it was set up; a drill window opened on its own plays
    // the round its settings in mGlobals describe.
    if (!Round::current().isPlaying())
        Round::start();
}

namespace
{
// The round has answers already: it began in another drill window.
bool underWay()
{
    return !Round::current().answers().isEmpty();
}
} // namespace

void DrillWindow::startClock(QLabel *timeLabel)
{
    m_timeLabel = timeLabel;
    if (mGlobals.isTimerOn && underWay())
        m_timeLabel->setText(mClockText(mGlobals.seconds, mGlobals.minutes, mGlobals.Hours));
    else if (mGlobals.isTimerOn)
        m_timeLabel->setText(mClockText(0, 0, 0));
    else
        m_timeLabel->hide();
    Timer1->start();
}

void DrillWindow::Timer1_Action()
{
    if (!mGlobals.isTimerOn) {
        Timer1->stop();
        return;
    }
    Round::current().tick();
    if (m_timeLabel)
        m_timeLabel->setText(mClockText(mGlobals.seconds, mGlobals.minutes, mGlobals.Hours));
}

void DrillWindow::Event_EnableMenuItems()
{
    Menu::instance().FileEndThisRound->setEnabled(true);
}

QString DrillWindow::openingScore()
{
    return scoreText(underWay() ? mGlobals.score : 0);
}

QString DrillWindow::scoreText(qint32 score)
{
    return tr("Score: %1").arg(QString::number(score));
}

QString DrillWindow::totalText(qint32 total)
{
    return tr("Total Questions: %1").arg(QString::number(total));
}

QString DrillWindow::remainingText(qint32 remaining)
{
    return tr("Questions Remaining: %1").arg(QString::number(remaining));
}

QString DrillWindow::dividedBy(qint32 dividend, qint32 divisor)
{
    //: What a screen reader says for a problem: "72 divided by 9".
    return tr("%1 divided by %2").arg(QString::number(dividend), QString::number(divisor));
}

bool DrillWindow::nextIsElsewhere(Problem::Kind kind)
{
    const Round &round = Round::current();
    return !round.isOver() && round.nextKind() != kind;
}

void DrillWindow::handOver()
{
    emit handedOver(); // the window for the next problem opens
    close();
}

void DrillWindow::sayFirstProblem(const Problem &problem)
{
    const QList<Answer> &answers = Round::current().answers();
    Speech::say(!answers.isEmpty() && answers.last().detail.right ? Phrases::rightThen(problem)
                                                                  : Phrases::problem(problem));
}

void DrillWindow::finishRound()
{
    Round::current().finish();
    emit roundFinished();
    close();
}
