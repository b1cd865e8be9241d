#pragma once

#include "gui/drills/DrillWindow.h"

class Canvas;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The simple division drill: one fact at a time ("72 / 9 = "), typed answer, score and
// clock in the header, and after a wrong answer a panel below with the correct fact and its
// check by multiplication, picked out line by line.
class MainWindow : public DrillWindow
{
    Q_OBJECT
public:
    MainWindow();

    void Event_Open() override;
    void PushButton1_Action();
    void BevelButton1_Action();
    void Timer2_Action();
    void PushButton2_Action();
    void BevelButton2_Action();
    void _FileEndThisRound_Action() override;

    // Header
    QFrame *Placard1;
    QLabel *StaticText1;
    QLabel *StaticText2;
    QLabel *StaticText3;
    QLabel *StaticText4;
    QFrame *Line1;
    QFrame *Line2;
    // The problem and the answer
    QLabel *StaticText5;
    QLineEdit *EditField1;
    QPushButton *BevelButton1;
    QPushButton *PushButton1;
    QPushButton *PushButton2;
    // The wrong-answer panel, below the collapsed window's edge
    QFrame *Placard2;
    Canvas *Canvas1;
    Canvas *Canvas2;
    QLabel *StaticText9;
    QLabel *StaticText10;
    QLabel *StaticText14;
    QLabel *StaticText15;
    QPushButton *BevelButton2;

    QTimer *Timer2;

private:
    // Writes the problem, the fact with its quotient and the check for the current problem.
    void fillTexts();
    // The problem on screen as a screen reader says it: "72 divided by 9".
    QString spokenProblem() const;
    void setAnswerControlsEnabled(bool enabled);
};
