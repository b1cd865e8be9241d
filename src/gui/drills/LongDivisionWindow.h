#pragma once

#include "core/round/Round.h"
#include "gui/drills/DrillWindow.h"

#include <QColor>
#include <QLine>
#include <QList>
#include <QRect>
#include <QWidget>
#include <vector>

class Canvas;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The division bracket: a rectangle with a thick black top and left edge; its bottom and right
// edges and its inside are white, so only the bracket shape shows on the white window.
class DivisionBracket : public QWidget
{
    Q_OBJECT
public:
    explicit DivisionBracket(QWidget *parent = nullptr);
    static constexpr int borderWidth = 5;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A straight black rule between two points of the window, drawn with a thick pen.
class Rule : public QWidget
{
    Q_OBJECT
public:
    Rule(QWidget *parent, int penWidth);
    static constexpr int defaultWidth = 5;

    void setEnds(QPoint from, QPoint to);
    // Keeps the rule's height and moves its two ends sideways.
    void setSpan(int fromX, int toX);
    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }
    int penWidth() const { return m_penWidth; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_penWidth;
    QPoint m_from;
    QPoint m_to;
};

// One blank of the written working: where it stands at first, how many characters it takes at
// first, and which blank of the working it is.
struct BlankPlace {
    const char *name;
    QRect place;
    int maxLength;
    Blank blank;
};

// Where everything of a long-division window stands. The two long-division windows share the
// same controls and differ only in these positions and in their blanks.
struct LongDivisionLayout {
    const char *title; // in English, marked for translation in the context LongDivisionWindow
    Problem::Kind kind;
    int canvasHeight;
    QRect Rectangle1;
    QRect StaticText1; // dividend
    QRect StaticText2; // divisor
    QLine Line1;
    QLine Line2;
    QRect Placard1;
    QRect StaticText8;  // score
    QRect StaticText9;  // total questions
    QRect StaticText10; // questions remaining
    QRect StaticText11; // clock
    QRect PushButton1;
    QRect StaticText3; // "INCORRECT"
    QRect PushButton2;
    QRect StaticText4; // correction note
    QRect BevelButton1;
    // In the order they are checked and tabbed through.
    std::vector<BlankPlace> blanks;
};

// A round of long division: the pupil fills in every blank of the written working and has it
// checked. The window keeps the score and the questions remaining in mGlobals, blinks
// "INCORRECT" after a wrong answer, then shows the corrected working before going on.
// MainWindow2 and MainWindow3 supply the layout, the problem bank and the tip window.
class LongDivisionWindow : public DrillWindow
{
    Q_OBJECT
public:
    Canvas *Canvas1 = nullptr;
    DivisionBracket *Rectangle1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLineEdit *EditField1 = nullptr;
    QLineEdit *EditField2 = nullptr;
    QLineEdit *EditField3 = nullptr;
    QLineEdit *EditField4 = nullptr;
    QLineEdit *EditField5 = nullptr;
    QLineEdit *EditField6 = nullptr;
    Rule *Line1 = nullptr;
    Rule *Line2 = nullptr;
    QFrame *Placard1 = nullptr;
    QLabel *StaticText8 = nullptr;
    QLabel *StaticText9 = nullptr;
    QLabel *StaticText10 = nullptr;
    QLabel *StaticText11 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QLabel *StaticText4 = nullptr;
    QPushButton *BevelButton1 = nullptr;
    QTimer *Timer3 = nullptr;

    void Event_Open() override;
    // "Check My Work".
    void PushButton1_Action();
    // "Show Correct Answer", then "Continue".
    void PushButton2_Action();
    // One blink of the "INCORRECT" banner.
    void Timer3_Action();
    // "Tip": the window's own tip window opens.
    void BevelButton1_Action();
    void _FileEndThisRound_Action() override;

    // The blanks in the order they are checked.
    const QList<QLineEdit *> &blanks() const { return m_blanks; }
    // What a blank must hold for the problem on screen.
    QString expectedText(int blankIndex) const;

    static constexpr QColor black{0, 0, 0};
    static constexpr QColor red{255, 0, 0};

signals:
    // "Tip" was pressed.
    void tipRequested();

protected:
    explicit LongDivisionWindow(const LongDivisionLayout &layout);

    // Draws the round's next problem and fits the blanks to it.
    virtual void mGetProblem() = 0;

    // Moves a blank sideways to its place for the problem; its top and height stay.
    static void fitBlank(QLineEdit *blank, int left, int width, int maxLength);
    QLineEdit *blank(const char *name) const;
    // The problem with its answer as a screen reader says it: "81 / 3 = 27", "92 / 8 = 11 r 4".
    QString spokenAnswer() const;
    // The caption of "Show Correct Answer", which then turns into "Continue".
    static QString showCorrectAnswerText();

private:
    // Draws the next problem and shows it; returns it.
    Problem loadNextProblem();
    void clearBlanks();

    Problem::Kind m_kind;
    QList<QLineEdit *> m_blanks;
    std::vector<Blank> m_places;
};
