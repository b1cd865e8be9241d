#pragma once

#include "gui/kit/ZWindow.h"

#include <array>

class Canvas;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The round set-up window: how many problems, which kind, whether the clock runs.
class chooseLevel : public ZWindow
{
    Q_OBJECT
public:
    chooseLevel();

    void PushButton1_Action();
    void RadioButton15_Action();
    void RadioButton16_Action();
    void Event_Close() override;
    void Event_Open() override;

    Canvas *Canvas1;
    QLabel *stVersionDisplay;
    QGroupBox *GroupBox1;
    QGroupBox *GroupBox2;
    QGroupBox *GroupBox3;
    // RadioButton3 .. RadioButton14, the number of problems, in order.
    std::array<QRadioButton *, 12> numberButtons;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QRadioButton *RadioButton17;
    QRadioButton *RadioButton15;
    QRadioButton *RadioButton16;
    QPushButton *PushButton1;

    // The values of RadioButton3 .. RadioButton14.
    static constexpr std::array<qint32, 12> problemCounts{10, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90, 100};

signals:
    // "Begin": the round's settings are stored in mGlobals.
    void roundSetUp();
};
