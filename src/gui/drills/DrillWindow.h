#pragma once

#include "gui/kit/ZWindow.h"

class QLabel;
class QTimer;

// What the three drill windows share: the round clock in the header and the
// "End This Round" menu item, which only a drill window answers.
class DrillWindow : public ZWindow
{
    Q_OBJECT
public:
    explicit DrillWindow(QWidget *parent = nullptr);

    QTimer *Timer1;

    // One tick of the round clock.
    void Timer1_Action();
    // "End This Round": abandon the round and go back to the set-up window.
    virtual void _FileEndThisRound_Action() = 0;

    void Event_EnableMenuItems() override;

signals:
    // The last problem is done: the results come next.
    void roundFinished();
    // "End This Round": the set-up window comes next.
    void roundEnded();

protected:
    // The last problem is done: the round finishes and the window closes.
    void finishRound();
    // Called first in the open step: makes sure a round is being played.
    void startRound();
    // Called from the open step: shows "Time: 0 Seconds" in the label, or hides it for the
    // whole round when the clock is off, and starts the one-second timer.
    void startClock(QLabel *timeLabel);

private:
    QLabel *m_timeLabel = nullptr;
};
