/*
 * Drives the simple division drill window through its real controls, as a pupil would, and checks
 * its labels, layout, focus, sounds and the shared globals after each action. Every test starts
 * from init, which resets the program and queues a fixed problem sequence through the replaced
 * random source, then opens a round from the set-up window through beginRound. Wrong-answer
 * feedback is advanced by calling Timer2_Action directly, and the clock by calling Timer1_Action,
 * so no test waits on real time. Sounds are checked through the TestSupport recorder, and windows
 * opened or closed are found through Windows.
 */
#include "core/problems/Banks.h"
#include "core/state/Globals.h"
#include "gui/drills/MainWindow.h"
#include "gui/kit/Menu.h"
#include "gui/kit/Resources.h"
#include "gui/kit/Windows.h"
#include "gui/results/EndGame.h"
#include "gui/setup/chooseLevel.h"
#include "shell/App.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using TestSupport::soundsPlayed;

namespace
{

// Problems by bank index: 71 is 72 / 9, 20 is 100 / 4, 79 is 144 / 12, 0 is 100 / 1.
void feedProblems(QList<int> indices)
{
    // A non-mutable lambda cannot change its own captures, so the position lives behind a shared
    // pointer that every copy of the lambda advances together.
    auto next = std::make_shared<int>(0);
    // Each call returns the next index scaled by 200, wrapping with the modulo. With init's six
    // indices, calls give 0.355, 0.1, 0.395, 0, 0.225, 0.75, then 0.355 again on the seventh. A
    // round of ten therefore sees 71, 20, 79, 0, 45, 150, 71, 20, 79, 0.
    randomReal.replace([indices, next] { return indices.at((*next)++ % indices.size()) / 200.0; });
}

// Integer division of the current factors gives the right answer to the problem on screen, e.g. 72
// / 9 gives 8. Adding 1 to it gives a sure wrong answer.
qint32 quotient()
{
    return mGlobals.iPrimaryFactorIs / mGlobals.iSecondaryFactorIs;
}

// Builds the same text StaticText5 shows, trailing space included, e.g. "72 / 9 = ".
QString problemText()
{
    return QString::number(mGlobals.iPrimaryFactorIs) + " / " + QString::number(mGlobals.iSecondaryFactorIs) +
           " = ";
}

// Searches the whole child tree by object name. A missing control stops the run with qFatal rather
// than returning null, so callers may use the result directly.
template <class T> T *control(QWidget *window, const char *name)
{
    T *c = window->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// Used to see which feedback line is enlarged. A font sized in points reports -1 here, so only
// controls sized in pixels give a meaningful value.
int pixelSize(QWidget *w)
{
    return w->font().pixelSize();
}

// Reads the active WindowText colour, which is how a red highlight on a panel line shows up.
QColor textColour(QWidget *w)
{
    return w->palette().color(QPalette::Active, QPalette::WindowText);
}

} // namespace

// The simple division drill, played through its controls as the pupil plays it.
class tst_mainwindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensReadyForTheFirstProblem();
    void controlsWhereTheWindowWasDrawn_data();
    void controlsWhereTheWindowWasDrawn();
    void roundOfTenFromBegin();
    void emptyAnswerDoesNothing();
    void typedAnswerReadAsNumber_data();
    void typedAnswerReadAsNumber();
    void feedbackStepByStep();
    void okOnlyAfterFourSeconds();
    void keyboardStaysWithTheAnswerField_data();
    void keyboardStaysWithTheAnswerField();
    void wrongLastAnswerEndsOnOk();
    void clockRunsInTheHeader();
    void timerOffHidesTheClock();
    void endThisRoundFromTheMenu();

private:
    // Each helper drives the window only through input events or its timer slots, as the tests do.
    MainWindow *beginRound(int problems, bool timerOn);
    void answer(MainWindow *w, const QString &text);
    void runFeedbackTo(MainWindow *w, int steps);

    // Holds the sound files for the whole run. Resources is pointed at its path, so it must
    // outlive every test, and QTemporaryDir removes it when the object is destroyed.
    QTemporaryDir m_resources;
};

void tst_mainwindow::initTestCase()
{
    // Every sound the drill plays must exist so that the recorder hears it.
    QVERIFY(m_resources.isValid());
    // One small RIFF/WAVE byte block is built once and written unchanged under every sound name.
    QByteArray wave("RIFF");
    wave += QByteArray::fromHex("24000000") + "WAVEfmt " +
            QByteArray::fromHex("10000000010001001f0000003e000000"
                                "02001000") +
            "data" + QByteArray::fromHex("00000000");
    // The set-up window and the drill look these names up, each as name.wav in the folder.
    for (const char *name : {"beepSnd", "SelectCongaHi", "SelectCongaLow", "chime", "continueSnd",
                             "CorrectSnd", "WrongAnswerSnd"}) {
        QFile f(m_resources.filePath(QString::fromLatin1(name) + ".wav"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wave);
    }
    // From here on, sound lookups resolve into the temporary folder.
    Resources::setFolder(m_resources.path());
}

void tst_mainwindow::init()
{
    // Each test starts from the program's initial state: no windows, zero score and clock.
    TestSupport::resetProgram();
    // Queues the six problems; a test that answers more than six sees the sequence again from 71.
    feedProblems({71, 20, 79, 0, 45, 150});
}

void tst_mainwindow::cleanup()
{
    TestSupport::resetProgram();
    // The real random source comes back so nothing after the test is driven by the fixed sequence.
    randomReal.restore();
}

// Sets up the round in the set-up window as the pupil would and presses Return for "Begin".
MainWindow *tst_mainwindow::beginRound(int problems, bool timerOn)
{
    chooseLevel *setup = Windows::show<chooseLevel>();
    // Position of the requested count in problemCounts, which picks the matching button. For 20
    // this is index 1, as endThisRoundFromTheMenu later checks through numberButtons[1].
    const int index =
        int(std::find(chooseLevel::problemCounts.begin(), chooseLevel::problemCounts.end(), problems) -
            chooseLevel::problemCounts.begin());
    setup->numberButtons[size_t(index)]->setChecked(true);
    setup->RadioButton1->setChecked(true);
    // The timer choice goes in as a mouse click rather than setChecked, so it passes through the
    // same click handling the pupil's would.
    QTest::mouseClick(timerOn ? setup->RadioButton15 : setup->RadioButton16, Qt::LeftButton);
    // Return in the set-up window triggers "Begin", which should replace it with the drill window.
    QTest::keyClick(setup, Qt::Key_Return);
    // Lets the window switch and any deferred events finish before the drill is looked up.
    TestSupport::settle();
    soundsPlayed().clear(); // the set-up window's beep is not the drill's
    auto *w = Windows::find<MainWindow>();
    // Without a drill window the remaining checks would run against null, so the run stops here.
    if (!w)
        qFatal("Begin did not open the simple drill");
    return w;
}

// Types the answer into the answer field and presses Return there.
void tst_mainwindow::answer(MainWindow *w, const QString &text)
{
    auto *edit = control<QLineEdit>(w, "EditField1");
    // Each character arrives as a key event, so the field's three-character limit applies: "812"
    // survives from "8123".
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Each call is one 250 ms feedback step. Sixteen calls reach step 15 of the cycle, where "OK"
// becomes available, which is four seconds of real time.
void tst_mainwindow::runFeedbackTo(MainWindow *w, int steps)
{
    for (int i = 0; i < steps; ++i)
        w->Timer2_Action();
}

void tst_mainwindow::opensReadyForTheFirstProblem()
{
    MainWindow *w = beginRound(20, true);
    QVERIFY(!Windows::find<chooseLevel>());
    QCOMPARE(w->windowTitle(), QString("Simple Division Practice"));
    // 533 by 195 is the window with the feedback panel folded away; it grows to 533 by 384 only
    // while a wrong answer is shown.
    QCOMPARE(w->contentSize(), QSize(533, 195));
    // Without a close button the round can only end through answers or the menu.
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(control<QLabel>(w, "StaticText1")->text(), QString("Score: 0"));
    QCOMPARE(control<QLabel>(w, "StaticText2")->text(), QString("Total Questions: 20"));
    QCOMPARE(control<QLabel>(w, "StaticText3")->text(), QString("Questions Remaining: 20"));
    QCOMPARE(control<QLabel>(w, "StaticText4")->text(), QString("Time: 0 Seconds"));
    // The clock label shows because beginRound was asked for the timer.
    QVERIFY(control<QLabel>(w, "StaticText4")->isVisible());
    // The first problem is index 71 and the panel is filled for it before any answer.
    QCOMPARE(control<QLabel>(w, "StaticText5")->text(), QString("72 / 9 = "));
    // The feedback panel already holds the first problem's working before any answer is given.
    QCOMPARE(control<QLabel>(w, "StaticText10")->text(), QString("72 / 9 = 8"));
    QCOMPARE(control<QLabel>(w, "StaticText15")->text(), QString("9 X 8 = 72"));
    QCOMPARE(control<QLabel>(w, "StaticText9")->text(), QString("The correct answer was"));
    QCOMPARE(control<QLabel>(w, "StaticText14")->text(), QString("because"));
    auto *edit = control<QLineEdit>(w, "EditField1");
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(edit->maxLength(), 3);
    QVERIFY(!edit->hasFrame());
    QVERIFY(control<QPushButton>(w, "PushButton1")->isEnabled());
    QVERIFY(!control<QPushButton>(w, "PushButton2")->isEnabled());
    QVERIFY(!control<QPushButton>(w, "BevelButton2")->isEnabled());
    // Typing goes straight into the answer field.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(QApplication::focusWidget(), "8");
    QCOMPARE(edit->text(), QString("8"));
    // The field already holds "8", so only "12" fits under the three-character limit.
    QTest::keyClicks(edit, "123");
    QCOMPARE(edit->text(), QString("812"));
    // Timer1 ticks the clock every second from the start; Timer2, stepping feedback every 250 ms,
    // stays idle until a wrong answer.
    QVERIFY(w->Timer1->isActive());
    QCOMPARE(w->Timer1->interval(), 1000);
    QVERIFY(!w->Timer2->isActive());
    QCOMPARE(w->Timer2->interval(), 250);
}

void tst_mainwindow::controlsWhereTheWindowWasDrawn_data()
{
    // A px of 0 means the row's font size is not checked; all rectangles are in the content
    // widget's coordinates.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("px");

    QTest::newRow("Placard1") << "Placard1" << QRect(19, 9, 494, 64) << 0;
    QTest::newRow("StaticText1") << "StaticText1" << QRect(30, 12, 249, 24) << 18;
    QTest::newRow("StaticText2") << "StaticText2" << QRect(291, 12, 216, 24) << 18;
    QTest::newRow("StaticText3") << "StaticText3" << QRect(30, 42, 252, 24) << 18;
    QTest::newRow("StaticText4") << "StaticText4" << QRect(291, 42, 216, 24) << 18;
    QTest::newRow("Line1") << "Line1" << QRect(286, 14, 1, 48) << 0;
    QTest::newRow("Line2") << "Line2" << QRect(26, 38, 481, 1) << 0;
    QTest::newRow("StaticText5") << "StaticText5" << QRect(19, 119, 250, 34) << 36;
    QTest::newRow("EditField1") << "EditField1" << QRect(274, 114, 75, 45) << 36;
    QTest::newRow("BevelButton1") << "BevelButton1" << QRect(360, 123, 90, 28) << 18;
    QTest::newRow("PushButton1") << "PushButton1" << QRect(595, 134, 69, 20) << 12;
    QTest::newRow("PushButton2") << "PushButton2" << QRect(595, 269, 69, 20) << 12;
    // The panel lies from y 210 to 367, below the folded height of 195 and inside the unfolded
    // 384, so it shows only when the window grows.
    QTest::newRow("Placard2") << "Placard2" << QRect(19, 210, 494, 157) << 0;
    QTest::newRow("Canvas1") << "Canvas1" << QRect(20, 211, 21, 154) << 0;
    QTest::newRow("Canvas2") << "Canvas2" << QRect(491, 211, 22, 154) << 0;
    QTest::newRow("StaticText9") << "StaticText9" << QRect(63, 219, 300, 22) << 24;
    QTest::newRow("StaticText10") << "StaticText10" << QRect(51, 250, 325, 34) << 36;
    QTest::newRow("StaticText14") << "StaticText14" << QRect(59, 289, 315, 22) << 18;
    QTest::newRow("StaticText15") << "StaticText15" << QRect(79, 322, 269, 34) << 36;
    QTest::newRow("BevelButton2") << "BevelButton2" << QRect(360, 324, 90, 28) << 18;
}

void tst_mainwindow::controlsWhereTheWindowWasDrawn()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(int, px);
    // Each data row opens its own round, since init resets the program between rows.
    MainWindow *w = beginRound(10, true);
    QWidget *c = w->content()->findChild<QWidget *>(name);
    QVERIFY(c);
    // Geometry is only comparable if the control sits directly on the content widget.
    QCOMPARE(c->parentWidget(), w->content());
    QCOMPARE(c->geometry(), rect);
    if (px)
        QCOMPARE(pixelSize(c), px);
}

// A whole round from the set-up window, with right and wrong answers, from the keyboard.
void tst_mainwindow::roundOfTenFromBegin()
{
    // Seven right and three wrong, with the last one right, so the round should end on the final
    // answer without a feedback panel.
    const QList<bool> right{true, false, true, true, false, true, true, false, true, true};
    MainWindow *w = beginRound(10, true);
    // The pointer goes null if the drill window is deleted, which reveals a round that ends too
    // soon or too late.
    QPointer<MainWindow> guard(w);
    auto *score = control<QLabel>(w, "StaticText1");
    auto *remaining = control<QLabel>(w, "StaticText3");
    int expectedScore = 0;
    for (int i = 0; i < right.size(); ++i) {
        QVERIFY2(guard, "the round ended early");
        QCOMPARE(control<QLabel>(w, "StaticText5")->text(), problemText());
        // One more than the quotient is always wrong.
        answer(w, QString::number(right[i] ? quotient() : quotient() + 1));
        expectedScore += right[i] ? 1 : 0;
        QCOMPARE(mGlobals.score, expectedScore);
        QCOMPARE(mGlobals.iRemainingProbs, 10 - i - 1);
        // After the tenth answer the window is being closed, so its labels are no longer read.
        if (i == right.size() - 1)
            break;
        QCOMPARE(score->text(), "Score: " + QString::number(expectedScore));
        QCOMPARE(remaining->text(), "Questions Remaining: " + QString::number(10 - i - 1));
        if (!right[i]) {
            QCOMPARE(w->contentSize(), QSize(533, 384));
            // Sixteen steps bring the feedback to where "OK" is offered; Return then folds the
            // panel and moves on.
            runFeedbackTo(w, 16);
            QTest::keyClick(w, Qt::Key_Return);
            QCOMPARE(w->contentSize(), QSize(533, 195));
        }
        QVERIFY(control<QLineEdit>(w, "EditField1")->text().isEmpty());
    }
    // A right last answer ends the round at once through the results window.
    TestSupport::settle();
    QVERIFY(!guard);
    QVERIFY(!Windows::find<MainWindow>());
    auto *results = Windows::find<EndGame>();
    QVERIFY(results);
    QVERIFY(results->isVisible());
    QCOMPARE(results->StaticText1->text(), QString("You scored 7 out of 10 questions"));
    QCOMPARE(results->StaticText2->text(), QString("practicing simple division."));
    QVERIFY(results->StaticText3->isVisibleTo(results));
    QCOMPARE(mGlobals.score, 7);
    QCOMPARE(mGlobals.iRemainingProbs, 0);
    // Seven right and three wrong answers give these counts; the chime closes the round straight
    // after the last correct sound.
    QCOMPARE(soundsPlayed().count("CorrectSnd"), 7);
    QCOMPARE(soundsPlayed().count("WrongAnswerSnd"), 3);
    QCOMPARE(soundsPlayed().last(), QString("chime"));
    QCOMPARE(soundsPlayed().at(soundsPlayed().size() - 2), QString("CorrectSnd"));
}

void tst_mainwindow::emptyAnswerDoesNothing()
{
    MainWindow *w = beginRound(10, true);
    const QString problem = control<QLabel>(w, "StaticText5")->text();
    // Both ways of submitting are tried on an empty field; neither counts a problem, scores or
    // plays a sound.
    QTest::keyClick(control<QLineEdit>(w, "EditField1"), Qt::Key_Return);
    QTest::mouseClick(control<QPushButton>(w, "BevelButton1"), Qt::LeftButton);
    QCOMPARE(mGlobals.iRemainingProbs, 10);
    QCOMPARE(mGlobals.score, 0);
    QCOMPARE(control<QLabel>(w, "StaticText3")->text(), QString("Questions Remaining: 10"));
    QCOMPARE(control<QLabel>(w, "StaticText5")->text(), problem);
    QCOMPARE(w->contentSize(), QSize(533, 195));
    QVERIFY(soundsPlayed().isEmpty());
}

void tst_mainwindow::typedAnswerReadAsNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    // The problem is 72 / 9.
    QTest::newRow("the quotient") << "8" << true;
    QTest::newRow("leading zero") << "08" << true;
    QTest::newRow("two leading zeros") << "008" << true;
    QTest::newRow("another number") << "9" << false;
    QTest::newRow("the dividend") << "72" << false;
    QTest::newRow("a fraction next to it") << "8.5" << false;
    QTest::newRow("negative") << "-8" << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("digit and letter") << "8a" << false;
    QTest::newRow("no finite number") << "inf" << false;
    // Zero is read as a number but is not 8, so it is wrong.
    QTest::newRow("zero") << "0" << false;
}

void tst_mainwindow::typedAnswerReadAsNumber()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    MainWindow *w = beginRound(10, true);
    QCOMPARE(control<QLabel>(w, "StaticText5")->text(), QString("72 / 9 = "));
    answer(w, typed);
    // Right or wrong, every non-empty answer counts.
    QCOMPARE(mGlobals.iRemainingProbs, 9);
    QCOMPARE(control<QLabel>(w, "StaticText3")->text(), QString("Questions Remaining: 9"));
    QCOMPARE(mGlobals.score, right ? 1 : 0);
    QCOMPARE(control<QLabel>(w, "StaticText1")->text(), right ? QString("Score: 1") : QString("Score: 0"));
    QCOMPARE(soundsPlayed(), QStringList{right ? "CorrectSnd" : "WrongAnswerSnd"});
    if (right) {
        QCOMPARE(w->contentSize(), QSize(533, 195));
        // A right answer skips the panel and moves straight to the second queued problem.
        QCOMPARE(control<QLabel>(w, "StaticText5")->text(), QString("100 / 4 = "));
        QVERIFY(control<QLineEdit>(w, "EditField1")->text().isEmpty());
    } else {
        QCOMPARE(w->contentSize(), QSize(533, 384));
        // The wrong answer stays in the disabled field beside the problem it answered.
        QCOMPARE(control<QLineEdit>(w, "EditField1")->text(), typed);
        QCOMPARE(control<QLabel>(w, "StaticText5")->text(), QString("72 / 9 = "));
    }
}

// Each line of the panel is picked out in turn, with the sounds of the step table.
void tst_mainwindow::feedbackStepByStep()
{
    MainWindow *w = beginRound(10, true);
    // 7 is wrong for 72 / 9, so the feedback panel opens.
    answer(w, "7");
    QCOMPARE(soundsPlayed(), QStringList{"WrongAnswerSnd"});
    // While feedback runs, neither answering nor continuing is possible until the cycle offers
    // "OK".
    for (const char *name :
         {"StaticText5", "EditField1", "PushButton1", "BevelButton1", "PushButton2", "BevelButton2"})
        QVERIFY2(!control<QWidget>(w, name)->isEnabled(), name);
    QVERIFY(w->Timer2->isActive());
    // The step counter starts at 0; each Timer2_Action advances it by one, wrapping after 17.
    QCOMPARE(mGlobals.iHighlightValue, 0);

    auto *st9 = control<QLabel>(w, "StaticText9");
    auto *st10 = control<QLabel>(w, "StaticText10");
    auto *st14 = control<QLabel>(w, "StaticText14");
    auto *st15 = control<QLabel>(w, "StaticText15");
    const QColor black(0, 0, 0), red(0xff, 0, 0);
    struct Step {
        int st9px;
        QColor st10;
        int st14px;
        QColor st15;
        const char *sound;
        bool ok;
    };
    // The state after each step of the cycle, and the sound the step plays.
    const Step steps[17] = {
        {24, black, 18, black, "SelectCongaLow", false}, // 0
        {24, black, 18, black, nullptr, false},          // 1
        {18, black, 18, black, nullptr, false},          // 2
        {18, red, 18, black, "SelectCongaLow", false},   // 3
        {18, red, 18, black, nullptr, false},            // 4
        {18, red, 18, black, nullptr, false},            // 5
        {18, black, 18, black, nullptr, false},          // 6
        {18, black, 24, black, "SelectCongaLow", false}, // 7
        {18, black, 24, black, nullptr, false},          // 8
        {18, black, 24, black, nullptr, false},          // 9
        {18, black, 18, black, nullptr, false},          // 10
        {18, black, 18, red, "SelectCongaLow", false},   // 11
        {18, black, 18, red, nullptr, false},            // 12
        {18, black, 18, red, nullptr, false},            // 13
        {18, black, 18, black, nullptr, false},          // 14
        {18, black, 18, black, "SelectCongaHi", true},   // 15
        {18, black, 18, black, nullptr, true},           // 16
    };
    // Two cycles check the wrap from 16 back to 0 and that "OK" stays enabled in the second one.
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int i = 0; i < 17; ++i) {
            // Cleared before each step so only that step's sound is compared.
            soundsPlayed().clear();
            w->Timer2_Action();
            const QByteArray where =
                QByteArray("cycle ") + QByteArray::number(cycle) + " step " + QByteArray::number(i);
            QVERIFY2(pixelSize(st9) == steps[i].st9px, where);
            QVERIFY2(textColour(st10) == steps[i].st10, where);
            QVERIFY2(pixelSize(st14) == steps[i].st14px, where);
            QVERIFY2(textColour(st15) == steps[i].st15, where);
            QVERIFY2(soundsPlayed() == (steps[i].sound ? QStringList{steps[i].sound} : QStringList{}), where);
            // Once offered, "OK" stays offered while the cycle repeats.
            const bool ok = steps[i].ok || cycle > 0;
            QVERIFY2(control<QPushButton>(w, "PushButton2")->isEnabled() == ok, where);
            QVERIFY2(control<QPushButton>(w, "BevelButton2")->isEnabled() == ok, where);
            QVERIFY2(mGlobals.iHighlightValue == (i + 1) % 17, where);
        }
    }
    QCOMPARE(w->contentSize(), QSize(533, 384));

    // A second wrong answer starts from fresh styles even if "OK" came mid-highlight.
    runFeedbackTo(w, 4); // StaticText10 red
    QVERIFY(textColour(st10) == red);
    QTest::mouseClick(control<QPushButton>(w, "BevelButton2"), Qt::LeftButton);
    QCOMPARE(w->contentSize(), QSize(533, 195));
    QVERIFY(!w->Timer2->isActive());
    // 1 is wrong for 100 / 4, so the panel opens again; its lines must show the step-0 styles, not
    // the red left from before.
    answer(w, "1");
    QVERIFY(textColour(st10) == black);
    QCOMPARE(pixelSize(st9), 24);
    QCOMPARE(pixelSize(st14), 18);
}

// For the first four seconds of feedback neither Return nor "OK" continues.
void tst_mainwindow::okOnlyAfterFourSeconds()
{
    MainWindow *w = beginRound(10, true);
    answer(w, "7");
    auto *edit = control<QLineEdit>(w, "EditField1");
    // Fifteen steps are 3.75 s of feedback; at each one, every way of continuing is tried and none
    // may fold the panel.
    for (int step = 0; step < 15; ++step) {
        w->Timer2_Action();
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::mouseClick(control<QPushButton>(w, "BevelButton2"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(w, "BevelButton1"), Qt::LeftButton);
        QVERIFY2(w->contentSize() == QSize(533, 384), QByteArray::number(step));
        QVERIFY(w->Timer2->isActive());
    }
    // Continuing does not count a problem; only the first answer took one off.
    QCOMPARE(mGlobals.iRemainingProbs, 9);
    QCOMPARE(control<QLabel>(w, "StaticText5")->text(), QString("72 / 9 = "));
    QVERIFY(!soundsPlayed().contains("continueSnd"));

    // The sixteenth call is step 15, which offers "OK", so Return now continues.
    w->Timer2_Action(); // step 15
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(w->contentSize(), QSize(533, 195));
    QVERIFY(!w->Timer2->isActive());
    // The wrong-answer sound, four low congas at steps 0, 3, 7 and 11, the high conga at 15, then
    // the continue sound from Return.
    QCOMPARE(soundsPlayed(),
             (QStringList{"WrongAnswerSnd", "SelectCongaLow", "SelectCongaLow", "SelectCongaLow",
                          "SelectCongaLow", "SelectCongaHi", "continueSnd"}));
    // The next problem, answer controls back, "OK" gone, the field ready for typing.
    QCOMPARE(control<QLabel>(w, "StaticText5")->text(), QString("100 / 4 = "));
    QCOMPARE(control<QLabel>(w, "StaticText10")->text(), QString("100 / 4 = 25"));
    QCOMPARE(control<QLabel>(w, "StaticText15")->text(), QString("4 X 25 = 100"));
    for (const char *name : {"StaticText5", "EditField1", "PushButton1", "BevelButton1"})
        QVERIFY2(control<QWidget>(w, name)->isEnabled(), name);
    QVERIFY(!control<QPushButton>(w, "PushButton2")->isEnabled());
    QVERIFY(!control<QPushButton>(w, "BevelButton2")->isEnabled());
    QVERIFY(edit->text().isEmpty());
    // The field holds focus again, so the next problem can be typed straight away.
    QCOMPARE(w->focusWidget(), edit);
    QCOMPARE(mGlobals.iRemainingProbs, 9);
    QCOMPARE(mGlobals.score, 0);
    // 25 is right for 100 / 4.
    answer(w, "25");
    QCOMPARE(mGlobals.score, 1);
}

void tst_mainwindow::keyboardStaysWithTheAnswerField_data()
{
    // "Return" presses Return in the field, "click" clicks "Enter", "Space" tabs to "Enter" and
    // presses Space.
    QTest::addColumn<QString>("given"); // how the answer is given
    QTest::addColumn<bool>("right");
    QTest::newRow("Return, right") << "Return" << true;
    QTest::newRow("click on Enter, right") << "click" << true;
    QTest::newRow("Space on Enter reached by Tab, right") << "Space" << true;
    QTest::newRow("click on Enter, wrong, click on OK") << "click" << false;
    QTest::newRow("Space on Enter reached by Tab, wrong, Return") << "Space" << false;
}

// However the answer goes in, the next digits typed go into the answer field: a click on a
// button never takes the keyboard away from it, and Tab still reaches the visible "Enter".
void tst_mainwindow::keyboardStaysWithTheAnswerField()
{
    QFETCH(QString, given);
    QFETCH(bool, right);
    MainWindow *w = beginRound(10, true);
    // Focus is tracked per active window, so the drill is made active before focus is checked.
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *edit = control<QLineEdit>(w, "EditField1");
    auto *enter = control<QPushButton>(w, "BevelButton1");
    QCOMPARE(QApplication::focusWidget(), edit);
    if (given == "click") {
        // A click on "Enter" with nothing typed does nothing, and the field keeps the keyboard.
        QTest::mouseClick(enter, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    QTest::keyClicks(QApplication::focusWidget(), right ? "8" : "7"); // the problem is 72 / 9
    if (given == "Return") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (given == "click") {
        QTest::mouseClick(enter, Qt::LeftButton);
    } else {
        // One Tab must move from the field to "Enter", not to a hidden or disabled control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), enter);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    QCOMPARE(mGlobals.score, right ? 1 : 0);
    if (!right) {
        // A wrong answer needs sixteen steps before "OK" or Return can continue.
        runFeedbackTo(w, 16);
        if (given == "click")
            QTest::mouseClick(control<QPushButton>(w, "BevelButton2"), Qt::LeftButton);
        else
            QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(w->contentSize(), QSize(533, 195));
    }
    // Every path ends on the second problem, 100 / 4.
    QCOMPARE(control<QLabel>(w, "StaticText5")->text(), QString("100 / 4 = "));

    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(QApplication::focusWidget(), "25");
    QCOMPARE(edit->text(), QString("25"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // A right first answer and the right 25 give 2; a wrong first answer gives 1.
    QCOMPARE(mGlobals.score, right ? 2 : 1);
    QCOMPARE(QApplication::focusWidget(), edit);
}

void tst_mainwindow::wrongLastAnswerEndsOnOk()
{
    // The timer is off here, so the clock plays no part in ending the round.
    MainWindow *w = beginRound(10, false);
    QPointer<MainWindow> guard(w);
    // Nine right answers with the repeating problem sequence leave one problem.
    for (int i = 0; i < 9; ++i)
        answer(w, QString::number(quotient()));
    QCOMPARE(mGlobals.iRemainingProbs, 1);
    // Cleared so only the last problem's sounds are compared below.
    soundsPlayed().clear();
    answer(w, QString::number(quotient() + 1));
    QCOMPARE(mGlobals.iRemainingProbs, 0);
    // Fifteen steps are not yet enough for "OK"; the round must not end while the panel is shown,
    // even with nothing remaining.
    runFeedbackTo(w, 15);
    TestSupport::settle();
    QVERIFY(guard);
    QVERIFY(!Windows::find<EndGame>());
    // The sixteenth step offers "OK", and clicking it ends the round.
    w->Timer2_Action();
    QTest::mouseClick(control<QPushButton>(w, "BevelButton2"), Qt::LeftButton);
    TestSupport::settle();
    QVERIFY(!guard);
    auto *results = Windows::find<EndGame>();
    QVERIFY(results);
    QCOMPARE(results->StaticText1->text(), QString("You scored 9 out of 10 questions"));
    // The full feedback cycle, the continue sound from "OK", then the chime as the results window
    // opens.
    QCOMPARE(soundsPlayed(),
             (QStringList{"WrongAnswerSnd", "SelectCongaLow", "SelectCongaLow", "SelectCongaLow",
                          "SelectCongaLow", "SelectCongaHi", "continueSnd", "chime"}));
}

void tst_mainwindow::clockRunsInTheHeader()
{
    MainWindow *w = beginRound(10, true);
    auto *time = control<QLabel>(w, "StaticText4");
    // One second reads in the singular.
    w->Timer1_Action();
    QCOMPARE(time->text(), QString("Time: 1 Second"));
    // Sixty more ticks make 61 seconds, shown as minutes and seconds, 1:01.
    for (int i = 1; i < 61; ++i)
        w->Timer1_Action();
    QCOMPARE(time->text(), QString("Time  1:01"));
    // The clock keeps running while the wrong-answer panel is open.
    answer(w, "7");
    w->Timer1_Action();
    QCOMPARE(time->text(), QString("Time  1:02"));
    QVERIFY(w->Timer1->isActive());
}

void tst_mainwindow::timerOffHidesTheClock()
{
    MainWindow *w = beginRound(10, false);
    auto *time = control<QLabel>(w, "StaticText4");
    QVERIFY(!time->isVisibleTo(w));
    QCOMPARE(time->text(), QString("Time:"));
    // A tick with the timer off neither starts the timer nor shows the label.
    w->Timer1_Action();
    QVERIFY(!w->Timer1->isActive());
    QVERIFY(!time->isVisibleTo(w));
    // Ten right answers end the round; the problem sequence wraps after six.
    for (int i = 0; i < 10; ++i)
        answer(w, QString::number(quotient()));
    TestSupport::settle();
    auto *results = Windows::find<EndGame>();
    QVERIFY(results);
    QCOMPARE(mGlobals.seconds, 0);
    QCOMPARE(mGlobals.minutes, 0);
    QCOMPARE(mGlobals.Hours, 0);
    // With no time to show, the results window keeps its time line hidden and unfilled.
    QVERIFY(!results->StaticText3->isVisibleTo(results));
    QCOMPARE(results->StaticText3->text(), QString("Your time was __ seconds."));
    QCOMPARE(results->StaticText1->text(), QString("You scored 10 out of 10 questions"));
}

// "End This Round" abandons the round: back to a fresh set-up window, no results.
void tst_mainwindow::endThisRoundFromTheMenu()
{
    // Closings recorded before this test are the baseline, so the later comparison shows no
    // results window closed during it.
    const int closeSteps = TestSupport::windowsClosed().count("EndGame");
    MainWindow *w = beginRound(20, true);
    QPointer<MainWindow> guard(w);
    // One right answer and one tick make score and clock non-zero, so their reset can be seen.
    answer(w, QString::number(quotient()));
    w->Timer1_Action();
    QVERIFY(mGlobals.score == 1 && mGlobals.seconds == 1);

    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Menu items are enabled for the active window, so the menus are recomputed after the drill
    // comes to the front.
    App::updateMenus();
    QVERIFY(Menu::instance().FileEndThisRound->isEnabled());
    Menu::instance().FileEndThisRound->trigger();
    TestSupport::settle();

    QVERIFY(!guard);
    QVERIFY(!Windows::find<EndGame>());
    QCOMPARE(TestSupport::windowsClosed().count("EndGame"), closeSteps);
    auto *setup = Windows::find<chooseLevel>();
    QVERIFY(setup);
    QVERIFY(setup->isVisible());
    // The set-up window opened afresh: the round's score and clock are reset, the choices kept.
    QCOMPARE(mGlobals.score, 0);
    QCOMPARE(mGlobals.seconds, 0);
    // Button 1 is the count of 20 chosen in beginRound, kept across the abandoned round.
    QVERIFY(setup->numberButtons[1]->isChecked());
    // No chime means the round ended without results.
    QVERIFY(!soundsPlayed().contains("chime"));

    // With the set-up window in front the item is off again.
    setup->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(setup));
    // With only the set-up window active, ending a round has no round to end.
    App::updateMenus();
    QVERIFY(!Menu::instance().FileEndThisRound->isEnabled());
}

QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
