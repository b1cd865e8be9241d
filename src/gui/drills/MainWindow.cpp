/*
 * Runs a round of simple division in a fixed-width window whose height switches between two
 * values. At 195 pixels only the score panel and the problem line with its answer field show; at
 * 384 the correction panel below them shows too. Event_Open starts the round and shows the first
 * problem. PushButton1_Action checks the typed answer with Round::answerSimple. A right answer
 * moves on to the next problem, hands the round over, or finishes it. A wrong answer locks the
 * answer controls, expands the window and starts Timer2, which steps mGlobals.iHighlightValue
 * through a blink cycle until PushButton2_Action stops it and goes on. Each bevel button only
 * clicks its hidden twin, so the click and the Return key share one path.
 */
#include "gui/drills/MainWindow.h"

#include "core/round/Round.h"
#include "core/speech/Phrases.h"
#include "core/speech/Speech.h"
#include "core/state/Globals.h"
#include "gui/kit/Accessibility.h"
#include "gui/kit/Canvas.h"
#include "gui/kit/Controls.h"
#include "gui/kit/Fonts.h"
#include "gui/kit/Resources.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace
{

constexpr int kWidth = 533;
// At 195 pixels high the window ends above Placard2, which starts at y 210, so the correction
// panel is out of sight.
constexpr int kCollapsed = 195;
// Placard2 runs from y 210 to 367, so 384 pixels show all of it with a margin below.
constexpr int kExpanded = 384;

const QColor kBlack(0, 0, 0);
// The two colours the blink cycle swaps on the correct answer and on the multiplication check.
const QColor kRed(0xff, 0, 0);

// A raised panel behind other controls.
QFrame *placard(QWidget *parent, const char *name, QRect r)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setGeometry(r);
    return f;
}

// A one-pixel grey line.
QFrame *line(QWidget *parent, const char *name, QRect r)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(r);
    // The line is drawn by its own background fill, with a 1-pixel geometry as its thickness. This
    // needs autoFillBackground; without it the grey palette colour would never be painted.
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, QColor(0x77, 0x77, 0x77));
    f->setPalette(pal);
    return f;
}

} // namespace

MainWindow::MainWindow()
{
    setWindowTitle(tr("Simple Division Practice"));
    setDecorations(false);
    setCentred(true);
    setContentSize(kWidth, kCollapsed);
    QPalette pal = content()->palette();
    pal.setColor(QPalette::Window, Qt::white);
    content()->setPalette(pal);

    QWidget *c = content();
    const Qt::Alignment left = Qt::AlignLeft;

    Placard1 = placard(c, "Placard1", QRect(19, 9, 494, 64));
    StaticText1 =
        makeLabel(c, "StaticText1", tr("Score:"), QRect(30, 12, 249, 24), 18, QColor(0xed, 0x18, 0x1e), left);
    StaticText2 = makeLabel(c, "StaticText2", tr("Total Questions:"), QRect(291, 12, 216, 24), 18,
                            QColor(0x46, 0x18, 0xc6), left);
    StaticText3 = makeLabel(c, "StaticText3", tr("Questions Remaining:"), QRect(30, 42, 252, 24), 18,
                            QColor(0x46, 0x18, 0xc6), left);
    StaticText4 =
        makeLabel(c, "StaticText4", tr("Time:"), QRect(291, 42, 216, 24), 18, QColor(0x18, 0x75, 0x34), left);
    // This vertical line at x 286 falls in the gap between the left labels, which end at x 279,
    // and the right labels, which start at x 291.
    Line1 = line(c, "Line1", QRect(286, 14, 1, 48));
    // This horizontal line at y 38 falls between the top row of labels (y 12 to 36) and the bottom
    // row, which starts at y 42.
    Line2 = line(c, "Line2", QRect(26, 38, 481, 1));

    // The problem is right-aligned and ends at x 269, just left of the answer field at x 274, so
    // "72 / 9 = " reads straight into the typed answer.
    StaticText5 = makeLabel(c, "StaticText5", "-", QRect(19, 119, 250, 34), 36, kBlack, Qt::AlignRight);

    EditField1 = new QLineEdit(c);
    EditField1->setObjectName("EditField1");
    EditField1->setGeometry(274, 114, 75, 45);
    EditField1->setFont(zFont("Geneva", 36));
    EditField1->setFrame(false);
    // Answers are capped at three characters.
    EditField1->setMaxLength(3);
    EditField1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette ep = EditField1->palette();
    ep.setColor(QPalette::Base, Qt::white);
    ep.setColor(QPalette::Text, kBlack);
    EditField1->setPalette(ep);

    BevelButton1 = makeButton(c, "BevelButton1", tr("Enter"), QRect(360, 123, 90, 28), 18, "Geneva");
    // A click on the visible buttons leaves the keyboard in the answer field, so the next
    // answer can be typed at once; Tab still reaches them, for play without a mouse.
    BevelButton1->setFocusPolicy(Qt::TabFocus);
    // The hidden buttons lie outside the window and are never seen; Return reaches them as the
    // window's default buttons, so they need no keyboard focus of their own.
    PushButton1 = makeButton(c, "PushButton1", tr("Enter"), QRect(595, 134, 69, 20), 12, "Charcoal");
    // The hidden buttons sit at x 595, past the window's 533-pixel width.
    PushButton2 = makeButton(c, "PushButton2", tr("OK"), QRect(595, 269, 69, 20), 12, "Charcoal");
    PushButton1->setFocusPolicy(Qt::NoFocus);
    PushButton2->setFocusPolicy(Qt::NoFocus);
    // This stays disabled until step 15 of the blink cycle, so Return cannot skip the correction
    // before it has been shown.
    PushButton2->setEnabled(false);
    setDefaultButtons({PushButton1, PushButton2});

    Placard2 = placard(c, "Placard2", QRect(19, 210, 494, 157));
    Canvas1 = new Canvas(c);
    Canvas1->setObjectName("Canvas1");
    // Canvas1 and Canvas2 are narrow strips on the left (x 20 to 41) and right (x 491 to 513)
    // inner edges of Placard2, both painted with the side-bar picture.
    Canvas1->setGeometry(20, 211, 21, 154);
    Canvas1->setBackdrop(Resources::pSideBars());
    Canvas2 = new Canvas(c);
    Canvas2->setObjectName("Canvas2");
    Canvas2->setGeometry(491, 211, 22, 154);
    Canvas2->setBackdrop(Resources::pSideBars());

    StaticText9 = makeLabel(c, "StaticText9", tr("The correct answer was"), QRect(63, 219, 300, 22), 24,
                            QColor(0xed, 0x18, 0x1e), Qt::AlignHCenter);
    StaticText10 = makeLabel(c, "StaticText10", "-", QRect(51, 250, 325, 34), 36, kBlack, Qt::AlignHCenter);
    StaticText14 = makeLabel(c, "StaticText14", tr("because"), QRect(59, 289, 315, 22), 18,
                             QColor(0xed, 0x18, 0x1e), Qt::AlignHCenter);
    StaticText15 = makeLabel(c, "StaticText15", "-", QRect(79, 322, 269, 34), 36, kBlack, Qt::AlignHCenter);
    BevelButton2 = makeButton(c, "BevelButton2", tr("OK"), QRect(360, 324, 90, 28), 18, "Geneva");
    BevelButton2->setFocusPolicy(Qt::TabFocus);
    BevelButton2->setEnabled(false);

    // The panels lie behind the labels and lines drawn on them.
    Placard1->lower();
    Placard2->lower();

    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    // Each timeout is one step of the blink cycle, so the cycle's 17 steps take 4.25 seconds.
    // Continue is enabled on the sixteenth timeout, 4 seconds after a wrong answer.
    Timer2->setInterval(250);

    // What a screen reader says. The labels are named by their texts; the answer field says
    // which problem it answers (see fillTexts).
    Accessibility::describe(EditField1, tr("your answer"), QString());
    Accessibility::describe(StaticText5, QString(), tr("The problem"));
    Accessibility::describe(BevelButton1, QString(), tr("Checks the answer"));
    Accessibility::describe(PushButton1, QString(), tr("Checks the answer; takes the Return key"));
    Accessibility::describe(StaticText10, QString(), tr("The correct answer"));
    Accessibility::describe(StaticText15, QString(), tr("The check by multiplication"));
    Accessibility::describe(BevelButton2, QString(), tr("Goes on to the next problem"));
    Accessibility::describe(PushButton2, QString(), tr("Goes on to the next problem; takes the Return key"));

    connect(PushButton1, &QPushButton::clicked, this, &MainWindow::PushButton1_Action);
    connect(BevelButton1, &QPushButton::clicked, this, &MainWindow::BevelButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &MainWindow::PushButton2_Action);
    connect(BevelButton2, &QPushButton::clicked, this, &MainWindow::BevelButton2_Action);
    connect(Timer2, &QTimer::timeout, this, &MainWindow::Timer2_Action);
}

void MainWindow::fillTexts()
{
    const qint32 p = mGlobals.iPrimaryFactorIs;
    const qint32 d = mGlobals.iSecondaryFactorIs;
    // The quotient is the floating-point quotient cut toward zero. For 72 and 9 it gives 8; for 92
    // and 8 it would give 11.
    const qint32 q = static_cast<qint32>(static_cast<double>(p) / static_cast<double>(d));
    const QString dividend = QString::number(p), divisor = QString::number(d), quotient = QString::number(q);
    //: The problem before the answer field: dividend, divisor, as a pupil writes them ("72 / 9 = ").
    StaticText5->setText(tr("%1 / %2 = ").arg(dividend, divisor));
    //: The correct fact: dividend, divisor, quotient ("72 / 9 = 8").
    StaticText10->setText(tr("%1 / %2 = %3").arg(dividend, divisor, quotient));
    //: The check by multiplication: divisor times quotient is the dividend ("9 X 8 = 72").
    StaticText15->setText(tr("%1 X %2 = %3").arg(divisor, quotient, dividend));
    // The answer field's description carries the problem in words, so a screen reader names the
    // problem when the field takes focus.
    EditField1->setAccessibleDescription(
        tr("What is %1? Type the answer, then press Return.").arg(spokenProblem()));
}

QString MainWindow::spokenProblem() const
{
    return dividedBy(mGlobals.iPrimaryFactorIs, mGlobals.iSecondaryFactorIs);
}

// The same four controls are locked on a wrong answer and unlocked on Continue.
void MainWindow::setAnswerControlsEnabled(bool enabled)
{
    StaticText5->setEnabled(enabled);
    EditField1->setEnabled(enabled);
    PushButton1->setEnabled(enabled);
    BevelButton1->setEnabled(enabled);
}

void MainWindow::Event_Open()
{
    startRound();
    // This sets the window back to its collapsed height, whatever height it was left at.
    setContentSize(kWidth, kCollapsed);
    StaticText1->setText(openingScore());
    StaticText2->setText(totalText(mGlobals.iTotalProbs));
    StaticText3->setText(remainingText(mGlobals.iRemainingProbs));
    startClock(StaticText4);
    const Problem problem = Round::current().drawProblem();
    // fillTexts runs after drawProblem because it builds its texts from the factors held in
    // mGlobals.
    fillTexts();
    Accessibility::setStatus(this, spokenProblem());
    sayFirstProblem(problem);
    PushButton2->setEnabled(false);
    // The round can be played from the keyboard alone.
    EditField1->setFocus();
}

void MainWindow::PushButton1_Action()
{
    const QString typed = EditField1->text();
    // An empty field is ignored and is not counted as an answer.
    if (typed.isEmpty())
        return;

    // The round counts the answer and keeps the score.
    Round &round = Round::current();
    const bool right = round.answerSimple(typed);
    // The remaining count is refreshed before the branch, because answerSimple counts right and
    // wrong answers alike.
    StaticText3->setText(remainingText(mGlobals.iRemainingProbs));

    if (right) {
        play(Resources::CorrectSnd());
        StaticText1->setText(scoreText(mGlobals.score));
        // When the next problem is not of the simple kind, this window draws nothing and hands the
        // round over.
        if (nextIsElsewhere(Problem::Kind::Simple)) {
            // The next window says "Right!" with its first problem.
            Accessibility::announce(StaticText1, tr("Right!"));
            handOver();
            return;
        }
        // The next problem is drawn and shown before the round-over check, so on the last answer
        // only the plain "right" phrase is spoken, with no next problem.
        const Problem next = round.drawProblem();
        EditField1->clear();
        fillTexts();
        Accessibility::announce(StaticText1, tr("Right!"));
        if (round.isOver()) {
            Speech::say(Phrases::right());
            finishRound();
            return;
        }
        Speech::say(Phrases::rightThen(next));
        // The answer may have been given with Space on "Enter"; the next one is typed.
        EditField1->setFocus();
        return;
    }

    play(Resources::WrongAnswerSnd());
    // This resets both headings to their large fonts and both answer lines to black, which is the
    // state that step 0 of the blink cycle expects.
    setAnswerControlsEnabled(false);
    StaticText9->setFont(zFont("Geneva", 24));
    setTextColour(StaticText10, kBlack);
    StaticText14->setFont(zFont("Geneva", 18));
    setTextColour(StaticText15, kBlack);
    setContentSize(kWidth, kExpanded);
    mGlobals.iHighlightValue = 0;
    // Starting at 0, the first timeout begins the cycle.
    Timer2->start();
    // The panel is seen and the wrong-answer sound heard; a screen reader says it too.
    Accessibility::announce(StaticText10,
                            tr("Not right: the correct answer was %1").arg(StaticText10->text()));
    Speech::say(Phrases::wrongSimple(Problem::onScreen(Problem::Kind::Simple)));
}

void MainWindow::BevelButton1_Action()
{
    PushButton1->click();
}

void MainWindow::Timer2_Action()
{
    // Cycle trace: step 0 enlarges the first heading with a sound, 2 shrinks it, 3 turns the
    // answer red with a sound, 6 turns it black, and 7 to 14 do the same for "because" and the
    // check. Step 15 enables Continue, and step 16 sets -1 so the increment restarts at 0. All
    // other steps hold.
    switch (mGlobals.iHighlightValue) {
    case 0:
        StaticText9->setFont(zFont("Geneva", 24));
        play(Resources::SelectCongaLow());
        break;
    case 2:
        StaticText9->setFont(zFont("Geneva", 18));
        break;
    case 3:
        setTextColour(StaticText10, kRed);
        play(Resources::SelectCongaLow());
        break;
    case 6:
        setTextColour(StaticText10, kBlack);
        break;
    case 7:
        StaticText14->setFont(zFont("Geneva", 24));
        play(Resources::SelectCongaLow());
        break;
    case 10:
        StaticText14->setFont(zFont("Geneva", 18));
        break;
    case 11:
        setTextColour(StaticText15, kRed);
        play(Resources::SelectCongaLow());
        break;
    case 14:
        setTextColour(StaticText15, kBlack);
        break;
    case 15:
        // Continue stays enabled once the first cycle reaches step 15, so the prompt is announced
        // once, while the high sound repeats on each cycle.
        if (!PushButton2->isEnabled())
            Accessibility::announce(BevelButton2, tr("Press Return to go on."));
        PushButton2->setEnabled(true);
        BevelButton2->setEnabled(true);
        play(Resources::SelectCongaHi());
        break;
    case 16:
        mGlobals.iHighlightValue = -1; // the cycle starts again
        break;
    default:
        break;
    }
    mGlobals.iHighlightValue += 1;
}

void MainWindow::PushButton2_Action()
{
    // The controls are unlocked and the timer is stopped before any branch, so every exit leaves
    // the window idle and ready.
    setAnswerControlsEnabled(true);
    PushButton2->setEnabled(false);
    BevelButton2->setEnabled(false);
    Timer2->stop();

    // The end of the round is checked before the hand-over, so the last problem always finishes
    // the round here.
    if (Round::current().isOver()) {
        play(Resources::continueSnd());
        finishRound();
        return;
    }
    if (nextIsElsewhere(Problem::Kind::Simple)) {
        play(Resources::continueSnd());
        handOver();
        return;
    }

    // The window collapses only when the round stays in this window.
    setContentSize(kWidth, kCollapsed);
    play(Resources::continueSnd());
    const Problem next = Round::current().drawProblem();
    EditField1->clear();
    // The timer can stop while this heading is small, so it is put back to 24.
    StaticText9->setFont(zFont("Geneva", 24));
    fillTexts();
    Accessibility::setStatus(this, spokenProblem());
    Speech::say(Phrases::problem(next));
    EditField1->setFocus();
}

void MainWindow::BevelButton2_Action()
{
    PushButton2->click();
}

void MainWindow::_FileEndThisRound_Action()
{
    // The round is ended before the window closes, and roundEnded is emitted last.
    Round::current().end();
    close();
    emit roundEnded(); // the set-up window opens
}
