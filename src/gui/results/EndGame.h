#pragma once

#include "core/round/Round.h"
#include "gui/kit/ZWindow.h"

#include <optional>

class Canvas;
class QLabel;
class QLineEdit;
class QPushButton;

// The results window that ends every finished round: score, kind of problems, time taken;
// a name section for printing the certificate; another round or quitting. Its texts are also
// what the score report carries when the window closes.
class EndGame : public ZWindow
{
    Q_OBJECT
public:
    EndGame();

    void Event_Open() override;
    void Event_Close() override;
    void BevelButton1_Action();
    void PushButton3_Action();
    void BevelButton4_Action();
    void PushButton4_Action();
    void BevelButton2_Action();
    void BevelButton3_Action();

    Canvas *Canvas1;
    Canvas *Canvas2;
    QLabel *StaticText1;
    QLabel *StaticText2;
    QLabel *StaticText3;
    QPushButton *BevelButton1;
    QPushButton *BevelButton2;
    QPushButton *BevelButton3;
    QLabel *StaticText5;
    QLineEdit *EditField1;
    QLabel *StaticText4;
    QPushButton *BevelButton4;
    QPushButton *PushButton3;
    QPushButton *PushButton4;

signals:
    // "Again": the set-up window comes next.
    void againChosen();
    // "Quit": the program ends.
    void quitChosen();

private:
    void setShortForm();

    // The round's results, and the round itself, taken when the window opens.
    RoundResults m_results;
    std::optional<Round> m_round;
    // The date and time of the results, filled when the name section opens.
    QString m_dateLine = QStringLiteral("Time and Date");
};
