#include "gui/drills/DrillWindow.h"

#include "core/round/Round.h"
#include "core/round/RoundClock.h"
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

void DrillWindow::startClock(QLabel *timeLabel)
{
    m_timeLabel = timeLabel;
    if (mGlobals.isTimerOn)
        m_timeLabel->setText("Time: 0 Seconds");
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

void DrillWindow::finishRound()
{
    Round::current().finish();
    emit roundFinished();
    close();
}
