#pragma once

#include "core/round/Round.h"
#include "gui/kit/ZWindow.h"

#include <optional>

class Canvas;
class QLabel;
class QLineEdit;
class QPushButton;

// The results window that ends every finished round: score, kind of problems, time taken;
// a name section for printing the certificate; another round or quitting, and after a round
// with wrong answers a round of those problems. Its texts are also what the score report
// carries when the window closes.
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
    void BevelButton5_Action();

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
    // Offered only after a round with wrong answers, under "Quit".
    QPushButton *BevelButton5;

signals:
    // "Again": the set-up window comes next.
    void againChosen();
    // "Quit": the program ends.
    void quitChosen();
    // "Practise Mistakes": a round of the problems answered wrongly comes next.
    void practiseChosen();

private:
    void setShortForm();
    // Sets the window's height for its short form or its name section; with "Practise Mistakes"
    // offered the short form reaches down to it and shows nothing else of the name section.
    void setForm(bool nameSection);

    // The round's results, and the round itself, taken when the window opens.
    RoundResults m_results;
    // The round had wrong answers: "Practise Mistakes" is offered.
    bool m_mistakes = false;
    std::optional<Round> m_round;
    // The date and time of the results, filled when the name section opens.
    QString m_dateLine = tr("Time and Date");
};
