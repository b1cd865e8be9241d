#pragma once

#include "core/problems/Problem.h"
#include "gui/kit/ZWindow.h"

class QLabel;
class QTimer;

// What the three drill windows share: the round clock in the header, the "End This Round" menu
// item, which only a drill window answers, and handing a round on to the window of another kind
// of problem (a practice round of long division asks simple facts after its long problems).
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
    // The next problem is of another kind: the drill window for it comes next, and goes on with
    // the same round, its score, its count and its clock.
    void handedOver();

protected:
    // The last problem is done: the round finishes and the window closes.
    void finishRound();
    // Called first in the open step: makes sure a round is being played.
    void startRound();
    // Called from the open step: shows "Time: 0 Seconds" in the label (the time so far when the
    // round was under way in another window), or hides it for the whole round when the clock is
    // off, and starts the one-second timer.
    void startClock(QLabel *timeLabel);
    // The score to show as the window opens: 0, or the score so far when the round was under way
    // in another window.
    static QString openingScore();
    // The texts of the header: "Score: 7", "Total Questions: 10", "Questions Remaining: 3".
    static QString scoreText(qint32 score);
    static QString totalText(qint32 total);
    static QString remainingText(qint32 remaining);
    // A problem as a screen reader says it: "72 divided by 9".
    static QString dividedBy(qint32 dividend, qint32 divisor);
    // Whether the round's next problem is for another drill window than this one, which asks
    // problems of this kind.
    static bool nextIsElsewhere(Problem::Kind kind);
    // The round goes on in the window for its next problem: this one closes.
    void handOver();
    // Reads the first problem of the window aloud: after "Right!" when the answer before it, in
    // another window, was right.
    static void sayFirstProblem(const Problem &problem);

private:
    QLabel *m_timeLabel = nullptr;
};
