/*
 * Drives the two long-division drill windows and their two tip windows through their widgets under
 * QTest, checking layout, drawn pixels, answer checking, wrong-answer feedback, keyboard flow, the
 * end of a round and the tips. Most test functions are data-driven, and the rows either cover both
 * window kinds or name one kind each. init resets program state and replaces the random source, so
 * the bank picker draws problem indexes the test chooses; cleanupTestCase puts the source back.
 * The helpers set the round globals, open a drill, look controls up by object name and fill blanks
 * with the text `want` gives for each name. Tests that check focus or type keys first wait for the
 * window to become active.
 */
#include "core/problems/Banks.h"
#include "core/state/Globals.h"
#include "gui/drills/MainWindow2.h"
#include "gui/drills/MainWindow3.h"
#include "gui/drills/wLongDivTip.h"
#include "gui/drills/wLongDivTip2.h"
#include "gui/kit/Menu.h"
#include "gui/kit/Windows.h"
#include "gui/results/EndGame.h"
#include "gui/setup/chooseLevel.h"
#include "shell/App.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

// The two long-division drill windows, played through their controls: the same cases run over
// MainWindow2 (no remainder) and MainWindow3 (with remainder) wherever the rule is shared.

using Entries = QMap<QString, QString>; // blank name -> text typed into it

using TestSupport::want;

namespace
{

// Blanks of MainWindow2 in the order the working is written; keyboardOnly checks that Tab visits
// them in exactly this order.
const QStringList kBlanks2{"EditField1", "EditField2", "EditField3",
                           "EditField4", "EditField5", "EditField6"};
// MainWindow3 has every MainWindow2 blank plus EditField7, which holds the remainder.
const QStringList kBlanks3 = kBlanks2 + QStringList{"EditField7"};

// The bank picker draws these indexes in turn (then alternates two others), whichever way it
// turns the random real into an index.
void drawIndexes(const QList<int> &indexes)
{
    // The queue and the counter sit behind shared_ptr so that every copy of the lambda shares one
    // sequence, and each draw consumes it for all later calls.
    auto queue = std::make_shared<QList<int>>(indexes);
    auto spare = std::make_shared<int>(0);
    randomReal.replace([queue, spare] {
        // Once the queue is empty the counter runs 0, 1, 2, … so the index alternates 30, 31, 30,
        // … for as long as draws continue.
        const int index = queue->isEmpty() ? 30 + (*spare)++ % 2 : queue->takeFirst();
        // Index 44 gives 44.25 / 70 ≈ 0.632. Scaled back by 70 that is 44.25, which both
        // truncation and rounding turn into 44. The 0.25 keeps the real clear of a boundary on
        // either side.
        return (index + 0.25) / 70.0;
    });
}

LongDivisionWindow *openDrill(const QString &kind, int problems = 5, bool timer = true)
{
    // The globals are set before the window is shown, and opening() checks that its labels already
    // reflect them, so this order must hold.
    mGlobals.iTotalProbs = problems;
    mGlobals.iRemainingProbs = problems;
    mGlobals.isTimerOn = timer;
    // Any kind other than "MainWindow2" gets the remainder mode and a MainWindow3.
    mGlobals.mode = kind == "MainWindow2" ? "long" : "longwremainders";
    LongDivisionWindow *w = nullptr;
    if (kind == "MainWindow2")
        w = Windows::show<MainWindow2>();
    else
        w = Windows::show<MainWindow3>();
    // The window is made active at once so that focus lands in it. Tests that check focus still
    // wait with qWaitForWindowActive.
    QApplication::setActiveWindow(w);
    return w;
}

QStringList blankNames(const QString &kind)
{
    return kind == "MainWindow2" ? kBlanks2 : kBlanks3;
}

template <class T> T *control(QWidget *w, const QString &name)
{
    // findChild searches every descendant by objectName, so controls nested inside panels are
    // found too.
    T *c = w->findChild<T *>(name);
    // qFatal aborts the whole test run rather than failing one row, so a renamed control shows up
    // immediately.
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

QLineEdit *blank(QWidget *w, const QString &name)
{
    return control<QLineEdit>(w, name);
}

// Fills every blank with its right text, then applies the given changes.
void fill(QWidget *w, const QString &kind, const Entries &changes = {})
{
    // A name in `changes` overrides the right text. Mapping a name to an empty QString leaves that
    // blank empty, which is how emptyBlankRefused builds its rows.
    for (const QString &name : blankNames(kind))
        blank(w, name)->setText(changes.contains(name) ? changes.value(name) : want(name));
}

QColor textColour(QLineEdit *e)
{
    // The tests compare the palette's Text role, so red and black here mean palette colours, not
    // anything drawn by a style sheet.
    return e->palette().color(QPalette::Text);
}

QColor bannerColour(QWidget *w)
{
    // StaticText3 is the banner that shows "INCORRECT". Its WindowText colour is what the blink
    // timer toggles.
    return control<QLabel>(w, "StaticText3")->palette().color(QPalette::WindowText);
}

bool drillOpen(const QString &kind)
{
    // Windows::find looks a window up by class name and returns null when none is open.
    return Windows::find(kind) != nullptr;
}

void addKinds()
{
    // Shared by keyboardOnly and endThisRound: one row per window kind, each named after the kind.
    QTest::addColumn<QString>("kind");
    QTest::newRow("MainWindow2") << "MainWindow2";
    QTest::newRow("MainWindow3") << "MainWindow3";
}

} // namespace

class tst_longdivision : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // randomReal stays replaced across every test function and is restored only once, after the
    // last one.
    void cleanupTestCase() { randomReal.restore(); }

    void opening_data();
    void opening();
    void drawing_data();
    void drawing();
    void emptyBlankRefused_data();
    void emptyBlankRefused();
    void rightAnswer_data();
    void rightAnswer();
    void wrongAnswer_data();
    void wrongAnswer();
    void lastAnswer_data();
    void lastAnswer();
    void keyboardOnly_data() { addKinds(); }
    void keyboardOnly();
    void blankGeometry_data();
    void blankGeometry();
    void endThisRound_data() { addKinds(); }
    void endThisRound();
    void tipOpensOnce_data();
    void tipOpensOnce();
    void tipTexts_data();
    void tipTexts();
};

void tst_longdivision::init()
{
    // Each test function row starts from reset globals and windows, so earlier rows leave no
    // windows, scores or recorded sounds behind.
    TestSupport::resetProgram();
    // With an empty queue every draw alternates 30 and 31 unless the test queues its own indexes
    // first.
    drawIndexes({});
}

void tst_longdivision::opening_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("title");
    // Each row names the bank index to draw and the dividend and divisor labels that index must
    // produce, with the timer on or off.
    QTest::newRow("long 81/3, timer on") << "MainWindow2" << 44 << true << "81"
                                         << "3"
                                         << "Long Division ";
    QTest::newRow("long 93/1, timer off") << "MainWindow2" << 67 << false << "93"
                                          << "1"
                                          << "Long Division ";
    QTest::newRow("remainders 92/8, timer on") << "MainWindow3" << 4 << true << "92"
                                               << "8"
                                               << "Long Division with Remainders";
    QTest::newRow("remainders 24/2, timer off") << "MainWindow3" << 49 << false << "24"
                                                << "2"
                                                << "Long Division with Remainders";
}

void tst_longdivision::opening()
{
    QFETCH(QString, kind);
    QFETCH(int, index);
    QFETCH(bool, timer);
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, title);

    drawIndexes({index});
    // Fifteen problems make the total and remaining labels read 15, a count no other test uses.
    LongDivisionWindow *w = openDrill(kind, 15, timer);
    QVERIFY(QTest::qWaitForWindowActive(w));

    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->content()->size(), QSize(450, 331));
    QCOMPARE(control<QLabel>(w, "StaticText1")->text(), dividend);
    QCOMPARE(control<QLabel>(w, "StaticText2")->text(), divisor);
    QCOMPARE(control<QLabel>(w, "StaticText8")->text(), QString("Score: 0"));
    QCOMPARE(control<QLabel>(w, "StaticText9")->text(), QString("Total Questions: 15"));
    QCOMPARE(control<QLabel>(w, "StaticText10")->text(), QString("Questions Remaining: 15"));
    QLabel *clock = control<QLabel>(w, "StaticText11");
    // The clock label is shown only when the timer is on; its text is checked only then.
    QCOMPARE(clock->isVisible(), timer);
    if (timer)
        QCOMPARE(clock->text(), QString("Time: 0 Seconds"));

    QVERIFY(!control<QLabel>(w, "StaticText3")->isVisible());
    // Although hidden, the banner already carries red, so the blink in wrongAnswer starts from
    // red.
    QCOMPARE(bannerColour(w), QColor(255, 0, 0));
    QVERIFY(!control<QLabel>(w, "StaticText4")->isVisible());
    QPushButton *check = control<QPushButton>(w, "PushButton1");
    QPushButton *show = control<QPushButton>(w, "PushButton2");
    QVERIFY(check->isEnabled() && check->isVisible());
    // The second button starts hidden and disabled but already carries its first caption.
    QVERIFY(!show->isEnabled() && !show->isVisible());
    QCOMPARE(show->text(), QString("Show Correct Answer"));
    for (const QString &name : blankNames(kind)) {
        QVERIFY2(blank(w, name)->text().isEmpty(), qPrintable(name));
        QVERIFY(!blank(w, name)->isReadOnly());
        QCOMPARE(textColour(blank(w, name)), QColor(0, 0, 0));
    }
    // Ready for the keyboard: the quotient's first digit has the focus. A click on the Tip
    // button never takes it away from the blanks; only Tab reaches that button.
    QCOMPARE(QApplication::focusWidget(), blank(w, "EditField1"));
    // TabFocus means a mouse click on the Tip button leaves focus where it was, while Tab can
    // still reach the button.
    QCOMPARE(control<QPushButton>(w, "BevelButton1")->focusPolicy(), Qt::TabFocus);
}

void tst_longdivision::drawing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("bracket");
    QTest::addColumn<QLine>("line1");
    QTest::addColumn<QLine>("line2");
    // MainWindow3 draws the same shapes 10 pixels further left and 2 pixels higher. For example,
    // the bracket's 90,64 becomes 80,62 and the first rule's 100,160 becomes 90,158.
    QTest::newRow("MainWindow2") << "MainWindow2" << QRect(90, 64, 85, 52) << QLine(100, 160, 167, 160)
                                 << QLine(100, 264, 158, 264);
    QTest::newRow("MainWindow3") << "MainWindow3" << QRect(80, 62, 85, 52) << QLine(90, 158, 157, 158)
                                 << QLine(90, 262, 148, 262);
}

void tst_longdivision::drawing()
{
    QFETCH(QString, kind);
    QFETCH(QRect, bracket);
    QFETCH(QLine, line1);
    QFETCH(QLine, line2);

    // 24/2 has one-digit lines, which leave the second rule at its first length.
    drawIndexes({49});
    LongDivisionWindow *w = openDrill(kind);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // grab() renders the content widget into an image, so all pixel coordinates below are relative
    // to the content area, not the frame.
    const QImage shot = w->content()->grab().toImage();
    auto at = [&shot](int x, int y) { return QColor(shot.pixel(x, y)); };
    const QColor black(Qt::black), white(Qt::white);

    // The bracket: thick black top and left edges, nothing seen at the bottom and right.
    QCOMPARE(at(bracket.left(), bracket.bottom()), black);
    // The column at left+4 is black while left+5 is white, so the left edge covers five columns
    // from bracket.left().
    QCOMPARE(at(bracket.left() + 4, bracket.top() + 30), black);
    QCOMPARE(at(bracket.left() + 5, bracket.bottom() - 1), white);
    QCOMPARE(at(bracket.right(), bracket.top()), black);
    // Only the top edge is black near the right end: five rows down and one column in is already
    // white.
    QCOMPARE(at(bracket.right() - 1, bracket.top() + 5), white);
    // The bottom-right corner and a point 40 pixels along the bottom row are white, because only
    // the left edge reaches the bottom row.
    QCOMPARE(at(bracket.right(), bracket.bottom()), white);
    QCOMPARE(at(bracket.left() + 40, bracket.bottom()), white);

    // The rules: five pixels thick, from one end to the other.
    for (const QLine &rule : {line1, line2}) {
        // Offsets −2 to +2 cover the five rows centred on y1, checked at the start, the middle and
        // the last pixel before x2.
        for (int dy = -2; dy <= 2; ++dy) {
            QCOMPARE(at(rule.x1(), rule.y1() + dy), black);
            QCOMPARE(at((rule.x1() + rule.x2()) / 2, rule.y1() + dy), black);
            QCOMPARE(at(rule.x2() - 1, rule.y1() + dy), black);
        }
        // One row beyond the five on either side, and two pixels past x2, must be white. This pins
        // the rule's thickness and its end.
        QCOMPARE(at((rule.x1() + rule.x2()) / 2, rule.y1() - 3), white);
        QCOMPARE(at((rule.x1() + rule.x2()) / 2, rule.y1() + 3), white);
        QCOMPARE(at(rule.x2() + 2, rule.y1()), white);
    }
}

void tst_longdivision::emptyBlankRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("empty");
    QTest::addColumn<QString>("focus");
    // Each row lists the blanks left empty and the one that should receive focus. That is the
    // earliest empty blank in working order, not the first one in the list.
    QTest::newRow("long, all empty") << "MainWindow2" << kBlanks2 << "EditField1";
    QTest::newRow("long, quotient ones digit") << "MainWindow2" << QStringList{"EditField4"} << "EditField4";
    // EditField2 comes before EditField4 in the order the working is written.
    QTest::newRow("long, ones digit and first product")
        << "MainWindow2" << QStringList{"EditField4", "EditField2"} << "EditField2";
    QTest::newRow("long, last line") << "MainWindow2" << QStringList{"EditField6"} << "EditField6";
    QTest::newRow("remainders, remainder only") << "MainWindow3" << QStringList{"EditField7"} << "EditField7";
    QTest::newRow("remainders, second line and remainder")
        << "MainWindow3" << QStringList{"EditField7", "EditField3"} << "EditField3";
    QTest::newRow("remainders, all empty") << "MainWindow3" << kBlanks3 << "EditField1";
}

void tst_longdivision::emptyBlankRefused()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, empty);
    QFETCH(QString, focus);

    // 24 / 2 in the remainder bank has remainder 0: an empty remainder blank is still refused.
    drawIndexes({49, 12});
    LongDivisionWindow *w = openDrill(kind);
    QVERIFY(QTest::qWaitForWindowActive(w));
    Entries changes;
    for (const QString &name : empty)
        changes[name] = QString();
    fill(w, kind, changes);
    const QString dividend = control<QLabel>(w, "StaticText1")->text();

    QTest::mouseClick(control<QPushButton>(w, "PushButton1"), Qt::LeftButton);

    QCOMPARE(TestSupport::messagesShown(), QStringList{"All blanks must be filled in."});
    // Refusal sends focus to the first empty blank so the pupil can type straight into it.
    QCOMPARE(QApplication::focusWidget(), blank(w, focus));
    // A refused check uses up no question, counts no score and plays no sound.
    QCOMPARE(mGlobals.iRemainingProbs, 5);
    QCOMPARE(mGlobals.score, 0);
    QVERIFY(TestSupport::soundsPlayed().isEmpty());
    QCOMPARE(control<QLabel>(w, "StaticText1")->text(), dividend);
    QCOMPARE(control<QLabel>(w, "StaticText10")->text(), QString("Questions Remaining: 5"));
    QVERIFY(!control<QLabel>(w, "StaticText3")->isVisible());
    QVERIFY(control<QPushButton>(w, "PushButton1")->isEnabled());
    // What was typed stays.
    for (const QString &name : blankNames(kind))
        if (!empty.contains(name))
            QCOMPARE(blank(w, name)->text(), want(name));
}

void tst_longdivision::rightAnswer_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("nextDividend");
    // Each row gives the first index, the index drawn after a right answer, and the dividend that
    // next index shows.
    QTest::newRow("long 81/3 then 48/4") << "MainWindow2" << 44 << 1 << "48";
    QTest::newRow("long 90/9, zero ones digit") << "MainWindow2" << 25 << 2 << "65";
    QTest::newRow("remainders 92/8 then 50/4") << "MainWindow3" << 4 << 1 << "50";
    // 24/2 has remainder 0; the right text for the remainder blank is accepted like any other
    // answer.
    QTest::newRow("remainders 24/2, remainder 0") << "MainWindow3" << 49 << 5 << "96";
}

void tst_longdivision::rightAnswer()
{
    QFETCH(QString, kind);
    QFETCH(int, first);
    QFETCH(int, next);
    QFETCH(QString, nextDividend);

    drawIndexes({first, next});
    LongDivisionWindow *w = openDrill(kind);
    QVERIFY(QTest::qWaitForWindowActive(w));
    fill(w, kind);

    QTest::mouseClick(control<QPushButton>(w, "PushButton1"), Qt::LeftButton);

    QCOMPARE(mGlobals.score, 1);
    QCOMPARE(mGlobals.iRemainingProbs, 4);
    QCOMPARE(control<QLabel>(w, "StaticText8")->text(), QString("Score: 1"));
    QCOMPARE(control<QLabel>(w, "StaticText10")->text(), QString("Questions Remaining: 4"));
    QCOMPARE(TestSupport::soundsPlayed(), QStringList{"CorrectSnd"});
    // iThisProb holds the index the picker drew, so it must equal the second queued index once the
    // answer is accepted.
    QCOMPARE(mGlobals.iThisProb, next);
    QCOMPARE(control<QLabel>(w, "StaticText1")->text(), nextDividend);
    for (const QString &name : blankNames(kind))
        QVERIFY2(blank(w, name)->text().isEmpty(), qPrintable(name));
    QCOMPARE(QApplication::focusWidget(), blank(w, "EditField1"));
    QVERIFY(!control<QLabel>(w, "StaticText3")->isVisible());
    QVERIFY(!control<QPushButton>(w, "PushButton2")->isVisible());
    QVERIFY(TestSupport::messagesShown().isEmpty());
}

void tst_longdivision::wrongAnswer_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<Entries>("typed");
    // 81/3: 2 7 | 6 | 21 | 21 | 0
    QTest::newRow("long, one quotient digit") << "MainWindow2" << 44 << Entries{{"EditField4", "8"}};
    // A space and the letter O in the last line's blank both count as wrong, not as a zero.
    QTest::newRow("long, blank space for 0") << "MainWindow2" << 44 << Entries{{"EditField6", " "}};
    QTest::newRow("long, letter O for 0") << "MainWindow2" << 44 << Entries{{"EditField6", "O"}};
    QTest::newRow("long, several lines")
        << "MainWindow2" << 2 << Entries{{"EditField2", "4"}, {"EditField3", "25"}, {"EditField5", "5"}};
    // 24/2 r 0: a right working with a wrong remainder beside the quotient.
    QTest::newRow("remainders, remainder only") << "MainWindow3" << 49 << Entries{{"EditField7", "1"}};
    QTest::newRow("remainders, blank space for remainder 0")
        << "MainWindow3" << 49 << Entries{{"EditField7", " "}};
    QTest::newRow("remainders, last line and remainder")
        << "MainWindow3" << 4 << Entries{{"EditField6", "3"}, {"EditField7", "3"}};
    QTest::newRow("remainders, every blank")
        << "MainWindow3" << 44
        << Entries{{"EditField1", "3"},  {"EditField2", "9"}, {"EditField3", "12"}, {"EditField4", "1"},
                   {"EditField5", "20"}, {"EditField6", "2"}, {"EditField7", "2"}};
}

void tst_longdivision::wrongAnswer()
{
    QFETCH(QString, kind);
    QFETCH(int, index);
    QFETCH(Entries, typed);

    // 69 is what Continue draws; its dividend, 13, is checked at the end of the test.
    drawIndexes({index, 69});
    LongDivisionWindow *w = openDrill(kind);
    QVERIFY(QTest::qWaitForWindowActive(w));
    fill(w, kind, typed);
    // What the pupil sees is what was typed, within each blank's limit.
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        QCOMPARE(blank(w, it.key())->text(), it.value());
    QPushButton *check = control<QPushButton>(w, "PushButton1");
    QPushButton *next = control<QPushButton>(w, "PushButton2");
    QLabel *banner = control<QLabel>(w, "StaticText3");
    QLabel *note = control<QLabel>(w, "StaticText4");
    // Timer3 drives the banner blink; it is fetched as a QTimer because it is not a widget.
    QTimer *blink = w->findChild<QTimer *>("Timer3");
    QVERIFY(blink);

    // Check My Work: the question is used up at once.
    check->click();
    // The question is counted as used at the check, even though the answer is wrong and the
    // correction has not been shown yet.
    QCOMPARE(mGlobals.iRemainingProbs, 4);
    QCOMPARE(control<QLabel>(w, "StaticText10")->text(), QString("Questions Remaining: 4"));
    QCOMPARE(mGlobals.score, 0);
    QCOMPARE(control<QLabel>(w, "StaticText8")->text(), QString("Score: 0"));
    QCOMPARE(TestSupport::soundsPlayed(), QStringList{"WrongAnswerSnd"});
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->text(), QString("INCORRECT"));
    QVERIFY(blink->isActive());
    // The blink ticks every 333 ms.
    QCOMPARE(blink->interval(), 333);
    QVERIFY(!check->isEnabled());
    QVERIFY(next->isVisible() && next->isEnabled());
    QCOMPARE(next->text(), QString("Show Correct Answer"));
    QVERIFY(!note->isVisible());
    // Between the check and Show Correct Answer, the blanks stay editable and keep what was typed.
    for (const QString &name : blankNames(kind)) {
        QVERIFY(!blank(w, name)->isReadOnly());
        QCOMPARE(blank(w, name)->text(), typed.value(name, want(name)));
    }

    // The banner blinks red and black, one change per tick.
    QCOMPARE(bannerColour(w), QColor(255, 0, 0));
    // Calling the timer's slot directly steps the blink one change at a time, without waiting on
    // real time.
    w->Timer3_Action();
    QCOMPARE(bannerColour(w), QColor(0, 0, 0));
    w->Timer3_Action();
    QCOMPARE(bannerColour(w), QColor(255, 0, 0));
    w->Timer3_Action();
    QCOMPARE(bannerColour(w), QColor(0, 0, 0));

    // Show Correct Answer: only the wrong blanks are corrected and turn red; all are locked.
    next->click();
    QCOMPARE(TestSupport::soundsPlayed(), (QStringList{"WrongAnswerSnd", "beepSnd"}));
    for (const QString &name : blankNames(kind)) {
        QLineEdit *e = blank(w, name);
        QCOMPARE(e->text(), want(name));
        // Only blanks in `typed` turn red. Blanks filled right keep black text, though they are
        // locked as well.
        QCOMPARE(textColour(e), typed.contains(name) ? QColor(255, 0, 0) : QColor(0, 0, 0));
        QVERIFY(e->isReadOnly());
    }
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(),
             QString("Blanks that were filled incorrectly have been corrected and are displayed in red."));
    QCOMPARE(next->text(), QString("Continue"));
    QVERIFY(next->isEnabled() && !check->isEnabled());
    QVERIFY(banner->isVisible() && blink->isActive());
    // Showing the correction consumes no further question.
    QCOMPARE(mGlobals.iRemainingProbs, 4);

    // Continue: the next problem, with every blank empty, black and editable.
    blank(w, "EditField6")->setFocus();
    QCOMPARE(QApplication::focusWidget(), blank(w, "EditField6"));
    next->click();
    QCOMPARE(TestSupport::soundsPlayed(), (QStringList{"WrongAnswerSnd", "beepSnd", "continueSnd"}));
    // Continue draws the next problem without decrementing the count again, so it stays at the
    // value set by the check.
    QCOMPARE(mGlobals.iRemainingProbs, 4);
    QCOMPARE(mGlobals.score, 0);
    QCOMPARE(mGlobals.iThisProb, 69);
    QCOMPARE(control<QLabel>(w, "StaticText1")->text(), QString("13"));
    for (const QString &name : blankNames(kind)) {
        QLineEdit *e = blank(w, name);
        QVERIFY2(e->text().isEmpty(), qPrintable(name));
        QCOMPARE(textColour(e), QColor(0, 0, 0));
        QVERIFY(!e->isReadOnly());
    }
    QVERIFY(!banner->isVisible());
    QVERIFY(!blink->isActive());
    QVERIFY(!note->isVisible());
    QVERIFY(check->isEnabled());
    QVERIFY(!next->isVisible() && !next->isEnabled());
    QCOMPARE(next->text(), QString("Show Correct Answer"));
    QCOMPARE(QApplication::focusWidget(), blank(w, "EditField1"));
    // After a wrong answer with questions left, the drill stays open and no results window
    // appears.
    QVERIFY(drillOpen(kind));
    QVERIFY(!Windows::find<EndGame>());
}

void tst_longdivision::lastAnswer_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("right");
    QTest::newRow("long, right") << "MainWindow2" << true;
    QTest::newRow("long, wrong") << "MainWindow2" << false;
    QTest::newRow("remainders, right") << "MainWindow3" << true;
    QTest::newRow("remainders, wrong") << "MainWindow3" << false;
}

void tst_longdivision::lastAnswer()
{
    QFETCH(QString, kind);
    QFETCH(bool, right);

    // With a single problem, index 9 is both the first and the last question of the round.
    drawIndexes({9});
    LongDivisionWindow *w = openDrill(kind, 1);
    // The QPointer turns null once the window object is deleted, which the last check relies on
    // after settle.
    QPointer<LongDivisionWindow> alive(w);
    // In the wrong case, a 9 in the first quotient digit makes the answer wrong.
    fill(w, kind, right ? Entries{} : Entries{{"EditField1", "9"}});
    w->PushButton1->click();
    QCOMPARE(mGlobals.iRemainingProbs, 0);

    if (right) {
        // The round ends at once, with the score already counted.
        QCOMPARE(mGlobals.score, 1);
        // Only the first sound is checked, because the results window may add its own after the
        // drill's.
        QCOMPARE(TestSupport::soundsPlayed().first(), QString("CorrectSnd"));
    } else {
        // A wrong last answer keeps the window through the correction and ends at Continue.
        QVERIFY(!Windows::find<EndGame>());
        QVERIFY(drillOpen(kind));
        w->PushButton2->click();
        QVERIFY(!Windows::find<EndGame>());
        QVERIFY(drillOpen(kind));
        QCOMPARE(w->PushButton2->text(), QString("Continue"));
        w->PushButton2->click();
        QCOMPARE(mGlobals.score, 0);
        // The drill's three sounds come first; any later ones belong to the results window.
        QCOMPARE(TestSupport::soundsPlayed().mid(0, 3),
                 (QStringList{"WrongAnswerSnd", "beepSnd", "continueSnd"}));
    }
    // The results window may play its own sound; the drill's come first.
    QVERIFY(Windows::find<EndGame>());
    QVERIFY(!drillOpen(kind));
    // The end of a round opens EndGame, not the level chooser.
    QVERIFY(!Windows::find<chooseLevel>());
    TestSupport::settle();
    QVERIFY(alive.isNull());
}

void tst_longdivision::keyboardOnly()
{
    QFETCH(QString, kind);

    // 81/3 then 65/5: the first right, the second wrong, all from the keyboard; then 24/2.
    drawIndexes({44, 2, 49});
    LongDivisionWindow *w = openDrill(kind);
    QVERIFY(QTest::qWaitForWindowActive(w));

    // Tab walks the blanks in the order the working is written.
    const QStringList order = blankNames(kind);
    // Before typing into each blank, the lambda checks that focus already sits on the expected
    // one; then it types and presses Tab. Any break in the tab order fails at the first blank out
    // of place.
    auto typeWorking = [&](const Entries &changes) {
        for (const QString &name : order) {
            QWidget *f = QApplication::focusWidget();
            QCOMPARE(f ? f->objectName() : QString(), name);
            QTest::keyClicks(f, changes.value(name, want(name)));
            QTest::keyClick(f, Qt::Key_Tab);
        }
    };
    typeWorking({});
    // Return, pressed wherever the last Tab left focus, checks the work like a click on Check My
    // Work.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(mGlobals.score, 1);
    QCOMPARE(mGlobals.iThisProb, 2);
    QCOMPARE(QApplication::focusWidget(), blank(w, "EditField1"));

    // 65/5 has quotient 13, so a 4 as its ones digit is wrong; the correction below restores it to
    // 3.
    typeWorking({{"EditField4", "4"}});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(mGlobals.score, 1);
    QCOMPARE(mGlobals.iRemainingProbs, 3);
    // After a wrong check, Return presses the enabled button of the two, first Show Correct Answer
    // and then Continue.
    QVERIFY(!w->PushButton1->isEnabled());
    // Return now goes to the enabled one of the two buttons: Show Correct Answer, then Continue.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(w->PushButton2->text(), QString("Continue"));
    QCOMPARE(blank(w, "EditField4")->text(), QString("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(mGlobals.iThisProb, 49);
    QCOMPARE(QApplication::focusWidget(), blank(w, "EditField1"));
    QVERIFY(w->PushButton1->isEnabled());
    QCOMPARE(mGlobals.iRemainingProbs, 3);

    // A blank takes no more characters than the problem needs: 24/2 has one-digit lines.
    QTest::keyClicks(blank(w, "EditField3"), "12");
    QCOMPARE(blank(w, "EditField3")->text(), QString("1"));
}

void tst_longdivision::blankGeometry_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<int>>("indexes");
    // For each problem in turn: EditField3, EditField5, EditField6 and the two ends of Line2.
    QTest::addColumn<QList<QRect>>("field3");
    QTest::addColumn<QList<int>>("limit3");
    QTest::addColumn<QList<QRect>>("field5");
    QTest::addColumn<QList<int>>("limit5");
    QTest::addColumn<QList<QRect>>("field6");
    QTest::addColumn<QList<QLine>>("line2");

    // 48/4: lines 4, 8, 8, 0. 65/5: lines 5, 15, 15, 0.
    const QRect narrow3(120, 166, 30, 45), wide3(100, 166, 50, 45);
    const QRect narrow5(120, 214, 30, 45), wide5(100, 214, 50, 45);
    const QRect last(120, 270, 30, 45);
    // The two rule lengths differ only at the right end, 158 against 160.
    const QLine shortRule(100, 264, 158, 264), longRule(100, 264, 160, 264);
    QTest::newRow("long: one digit, two digits, one digit")
        << "MainWindow2" << QList<int>{1, 2, 1} << QList<QRect>{narrow3, wide3, narrow3}
        << QList<int>{1, 2, 1} << QList<QRect>{narrow5, wide5, narrow5} << QList<int>{1, 2, 1}
        << QList<QRect>{last, last, last} // The rule keeps its longer span once lengthened.
        << QList<QLine>{shortRule, longRule, longRule};
    QTest::newRow("long: two digits, then 90/9 with zero lines")
        << "MainWindow2" << QList<int>{2, 25} << QList<QRect>{wide3, narrow3} << QList<int>{2, 1}
        << QList<QRect>{wide5, narrow5} << QList<int>{2, 1} << QList<QRect>{last, last}
        << QList<QLine>{longRule, longRule};

    // 92/8: lines 8, 12, 8, 4. 82/3: 6, 22, 21, 1. 24/2: 2, 4, 4, 0.
    const QRect rNarrow3(112, 164, 30, 45), rWide3(90, 164, 50, 45);
    // When EditField3 is wide, a narrow EditField5 sits at x = 110 instead of 112.
    const QRect rNarrow5(112, 212, 30, 45), rWide5(90, 212, 50, 45), rNarrowUnderWide5(110, 212, 30, 45);
    const QRect rLast(112, 268, 30, 45);
    // In MainWindow3 the long rule runs from 90 to 160 and the short one from 90 to 148.
    const QLine rShortRule(90, 262, 148, 262), rLongRule(90, 262, 160, 262);
    QTest::newRow("remainders: 92/8 wide over narrow, then 24/2")
        << "MainWindow3" << QList<int>{4, 49} << QList<QRect>{rWide3, rNarrow3} << QList<int>{2, 1}
        << QList<QRect>{rNarrowUnderWide5, rNarrow5} << QList<int>{1, 1} << QList<QRect>{rLast, rLast}
        << QList<QLine>{rLongRule, rLongRule};
    QTest::newRow("remainders: 24/2, 82/3 both wide, 92/8, 24/2")
        << "MainWindow3" << QList<int>{49, 0, 4, 49} << QList<QRect>{rNarrow3, rWide3, rWide3, rNarrow3}
        << QList<int>{1, 2, 2, 1} << QList<QRect>{rNarrow5, rWide5, rNarrowUnderWide5, rNarrow5}
        << QList<int>{1, 2, 1, 1} << QList<QRect>{rLast, rLast, rLast, rLast}
        << QList<QLine>{rShortRule, rLongRule, rLongRule, rLongRule};
}

void tst_longdivision::blankGeometry()
{
    QFETCH(QString, kind);
    QFETCH(QList<int>, indexes);
    QFETCH(QList<QRect>, field3);
    QFETCH(QList<int>, limit3);
    QFETCH(QList<QRect>, field5);
    QFETCH(QList<int>, limit5);
    QFETCH(QList<QRect>, field6);
    QFETCH(QList<QLine>, line2);

    drawIndexes(indexes);
    // Ten problems keep the round open through every listed index; the longest row lists four.
    LongDivisionWindow *w = openDrill(kind, 10);
    // Each pass checks the layout of the problem on screen, then answers it right, which draws the
    // next queued index.
    for (int i = 0; i < indexes.size(); ++i) {
        const QByteArray step = "problem " + QByteArray::number(i + 1);
        QCOMPARE(mGlobals.iThisProb, indexes[i]);
        QVERIFY2(blank(w, "EditField3")->geometry() == field3[i], step);
        QVERIFY2(blank(w, "EditField3")->maxLength() == limit3[i], step);
        QVERIFY2(blank(w, "EditField5")->geometry() == field5[i], step);
        QVERIFY2(blank(w, "EditField5")->maxLength() == limit5[i], step);
        QVERIFY2(blank(w, "EditField6")->geometry() == field6[i], step);
        QVERIFY2(blank(w, "EditField6")->maxLength() == 1, step);
        // Line2 is compared by its end points, from() and to(), as a QLine.
        QVERIFY2(QLine(w->Line2->from(), w->Line2->to()) == line2[i], step);
        // A wide line takes both digits of the problem's number.
        QTest::keyClicks(blank(w, "EditField3"), QString::number(mGlobals.iSecondLine));
        QVERIFY2(blank(w, "EditField3")->text() == QString::number(mGlobals.iSecondLine), step);
        blank(w, "EditField3")->clear();
        // Blanks that are never moved keep their places.
        QVERIFY2(blank(w, "EditField1")->geometry().topLeft() ==
                     (kind == "MainWindow2" ? QPoint(98, 16) : QPoint(88, 14)),
                 step);
        // Each answer is right, so the final score equals the number of problems drawn.
        fill(w, kind);
        w->PushButton1->click();
    }
    QCOMPARE(mGlobals.score, int(indexes.size()));
}

void tst_longdivision::endThisRound()
{
    QFETCH(QString, kind);

    LongDivisionWindow *w = openDrill(kind);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // A 0 in the first blank makes the check wrong, leaving the window in its feedback state when
    // the round is ended.
    fill(w, kind, {{"EditField1", "0"}});
    w->PushButton1->click(); // mid-feedback: the round is abandoned all the same
    // Menus are refreshed for this window before the check, so the test sees the state the drill
    // itself sets.
    App::updateMenusFor(w);
    QVERIFY(Menu::instance().FileEndThisRound->isEnabled());

    Menu::instance().FileEndThisRound->trigger();

    // Ending a round from the menu returns to the level chooser and shows no results.
    QVERIFY(Windows::find<chooseLevel>());
    QVERIFY(!drillOpen(kind));
    QVERIFY(!Windows::find<EndGame>());
}

void tst_longdivision::tipOpensOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("otherTip");
    QTest::newRow("long") << "MainWindow2"
                          << "wLongDivTip"
                          << "wLongDivTip2";
    QTest::newRow("remainders") << "MainWindow3"
                                << "wLongDivTip2"
                                << "wLongDivTip";
}

void tst_longdivision::tipOpensOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, tip);
    QFETCH(QString, otherTip);

    // Counts visible top-level windows of the tip's class. Windows::find returns a single window,
    // so this catches a duplicate that find would not.
    auto tipsOpen = [&tip] {
        int n = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->metaObject()->className() == tip && top->isVisible())
                ++n;
        return n;
    };

    // With one problem, answering 81/3 right ends the round; the 1 is queued only in case another
    // draw happens.
    drawIndexes({44, 1});
    LongDivisionWindow *w = openDrill(kind, 1);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QPushButton *tipButton = control<QPushButton>(w, "BevelButton1");
    QCOMPARE(tipButton->text(), QString("Tip"));
    blank(w, "EditField1")->setText(want("EditField1"));

    // A mouse click on the Tip button opens only the tip for this drill kind, never the other
    // kind's tip.
    QTest::mouseClick(tipButton, Qt::LeftButton);
    ZWindow *first = Windows::find(tip);
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QVERIFY(!Windows::find(otherTip));
    QCOMPARE(tipsOpen(), 1);

    QTest::mouseClick(tipButton, Qt::LeftButton);
    // A second click brings back the same tip window instead of opening another.
    QCOMPARE(Windows::find(tip), first);
    QCOMPARE(tipsOpen(), 1);

    // The drill goes on taking answers beside the tip, and finishing it leaves the tip open.
    fill(w, kind);
    w->PushButton1->click();
    // The tip stays open on its own: ending the round and settling neither closes nor replaces it.
    QVERIFY(Windows::find<EndGame>());
    QVERIFY(!drillOpen(kind));
    TestSupport::settle();
    QCOMPARE(Windows::find(tip), first);
    QVERIFY(first->isVisible());
}

void tst_longdivision::tipTexts_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<QRect>("textPlace");
    QTest::addColumn<QString>("text");

    const QString tab =
        "After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key "
        "and press the TAB key to move to a previous blank.";
    const QString fillIn =
        "Fill in all blanks when doing Long Division Practice.  The program will not check your "
        "answer until all blanks have been filled in.  Any incorrect blank will result in the "
        "problem being counted as wrong.";
    QTest::newRow("wLongDivTip")
        << "wLongDivTip"
        << "Tips for Long Division Practice" << QSize(420, 266) << QColor(0xb3, 0xb3, 0xb3)
        << QRect(13, 7, 394, 246) << QRect(28, 16, 364, 230)
        << tab + "\n\n" + fillIn + "\n\n" +
               "Remember division is the reverse of multiplication.   It's often easier to arrive at a "
               "solution "
               "when you convert a division problem to it's equivalent multiplication problem.\n\n"
               "Take your time and practice, practice, practice.  Good luck!\n\n";
    QTest::newRow("wLongDivTip2")
        << "wLongDivTip2"
        << "Tips" << QSize(366, 223) << QColor(0x99, 0x99, 0x99) << QRect(9, 7, 347, 206)
        << QRect(20, 17, 326, 187)
        << tab + "\n\n" + "Remainders will never be greater than the divisor.  Remainders can be 0." +
               "\n\n" + fillIn;
}

void tst_longdivision::tipTexts()
{
    QFETCH(QString, tip);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QColor, background);
    QFETCH(QRect, panel);
    QFETCH(QRect, textPlace);
    QFETCH(QString, text);

    // Both tip types are shown through the template and then handled through the ZWindow interface
    // they share.
    ZWindow *w = tip == "wLongDivTip" ? static_cast<ZWindow *>(Windows::show<wLongDivTip>())
                                      : static_cast<ZWindow *>(Windows::show<wLongDivTip2>());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->content()->size(), size);
    QCOMPARE(w->content()->palette().color(QPalette::Window), background);
    // The tip windows carry a close button.
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);

    QWidget *round = w->findChild<QWidget *>("RoundRectangle1");
    QVERIFY(round);
    QCOMPARE(round->geometry(), panel);
    auto *label = w->findChild<QLabel *>("StaticText1");
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // mapTo gives the label's place relative to the content widget, even when the label is nested
    // in the panel.
    QCOMPARE(QRect(label->mapTo(w->content(), QPoint(0, 0)), label->size()), textPlace);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(label->font().pixelSize(), 12);

    // The panel is white inside, with rounded corners that show the grey window.
    const QImage shot = w->content()->grab().toImage();
    // Two pixels below the panel's top, at its centre, is inside the white fill. The panel
    // rectangle's own corners are cut off by the rounding and show the window background.
    QCOMPARE(QColor(shot.pixel(panel.center().x(), panel.top() + 2)), QColor(Qt::white));
    QCOMPARE(QColor(shot.pixel(panel.topLeft())), background);
    QCOMPARE(QColor(shot.pixel(panel.bottomRight())), background);

    // close() returns true when the window accepts closing; afterwards Windows::find no longer
    // finds it.
    QVERIFY(w->close());
    QVERIFY(!Windows::find(tip));
}

QTEST_MAIN(tst_longdivision)
#include "tst_longdivision.moc"
