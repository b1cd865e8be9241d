/*
 * Tests the round set-up window (chooseLevel): its layout on opening, what it restores from the
 * shared mGlobals state, and what "Begin" stores there and which drill window it opens. Each test
 * opens the window with Windows::show and either reads its widgets or clicks them, then checks
 * mGlobals and the set of open windows. Data-driven tests pair a _data function of named rows with
 * a body that fetches the same columns. Every test starts from TestSupport::resetProgram with a
 * known face, so choices stored by one test never reach the next.
 */
#include "core/state/Globals.h"
#include "gui/drills/MainWindow.h"
#include "gui/drills/MainWindow2.h"
#include "gui/drills/MainWindow3.h"
#include "gui/kit/Windows.h"
#include "gui/setup/chooseLevel.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The round set-up window: what it shows on opening, and what "Begin" stores and opens.
class tst_chooselevel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void layout_data();
    void layout();
    void controlsTakeTheProgramFace();
    void openingResetsScoreAndClock();
    void openingRestoresThePreviousChoices_data();
    void openingRestoresThePreviousChoices();
    void beginStoresTheChoicesAndOpensTheDrill_data();
    void beginStoresTheChoicesAndOpensTheDrill();
    void returnKeyIsBegin();
    void timerButtonsRememberTheLastClick();
    void timerChoiceKeptHoweverMade_data();
    void timerChoiceKeptHoweverMade();
    void groupsAreIndependent();
};

// Runs before every test: the program is reset and the face is set to "Geneva" at size 12, so font
// checks start from a fixed point; a test that needs another face sets it before opening the
// window.
void tst_chooselevel::init()
{
    TestSupport::resetProgram();
    mGlobals.sTheFont = "Geneva";
    mGlobals.iTheFontSize = 12;
}

// Leaves the program reset after the last test, as init does before each one.
void tst_chooselevel::cleanupTestCase()
{
    TestSupport::resetProgram();
}

// Each row names a child widget by object name, gives its expected text (button text, group title
// or label text), its rectangle in the content widget's coordinates, and its font pixel size; a
// size of 0 means the font is not checked.
void tst_chooselevel::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect"); // in window coordinates
    QTest::addColumn<int>("pixelSize");

    // The canvas starts at (-5, -6), past the content's top-left corner; with empty text and size
    // 0, only its place, size and enabled state are compared.
    QTest::newRow("canvas") << "Canvas1"
                            << "" << QRect(-5, -6, 56, 393) << 0;
    QTest::newRow("version") << "stVersionDisplay"
                             << "v3.3" << QRect(5, 207, 39, 20) << 10;
    QTest::newRow("group 1") << "GroupBox1"
                             << "Number of Problems" << QRect(76, 4, 521, 103) << 18;
    QTest::newRow("10") << "RadioButton3"
                        << "10" << QRect(97, 39, 54, 20) << 18;
    QTest::newRow("20") << "RadioButton4"
                        << "20" << QRect(180, 39, 54, 20) << 18;
    QTest::newRow("25") << "RadioButton5"
                        << "25" << QRect(258, 39, 54, 20) << 18;
    QTest::newRow("30") << "RadioButton6"
                        << "30" << QRect(334, 39, 54, 20) << 18;
    QTest::newRow("40") << "RadioButton7"
                        << "40" << QRect(419, 39, 54, 20) << 18;
    QTest::newRow("50") << "RadioButton8"
                        << "50" << QRect(497, 39, 54, 20) << 18;
    QTest::newRow("60") << "RadioButton9"
                        << "60" << QRect(97, 76, 54, 20) << 18;
    QTest::newRow("70") << "RadioButton10"
                        << "70" << QRect(180, 76, 54, 20) << 18;
    QTest::newRow("75") << "RadioButton11"
                        << "75" << QRect(258, 76, 54, 20) << 18;
    QTest::newRow("80") << "RadioButton12"
                        << "80" << QRect(334, 76, 54, 20) << 18;
    QTest::newRow("90") << "RadioButton13"
                        << "90" << QRect(419, 76, 54, 20) << 18;
    QTest::newRow("100") << "RadioButton14"
                         << "100" << QRect(497, 76, 76, 20) << 18;
    QTest::newRow("group 2") << "GroupBox2"
                             << "Type of Problems" << QRect(76, 119, 302, 134) << 18;
    QTest::newRow("simple") << "RadioButton1"
                            << "Simple Division" << QRect(94, 155, 247, 20) << 18;
    QTest::newRow("long") << "RadioButton2"
                          << "Long Division" << QRect(94, 187, 249, 20) << 18;
    QTest::newRow("remainders") << "RadioButton17"
                                << "Long with Remainders" << QRect(94, 220, 249, 20) << 18;
    QTest::newRow("group 3") << "GroupBox3"
                             << "Timer" << QRect(408, 119, 189, 79) << 18;
    QTest::newRow("on") << "RadioButton15"
                        << "On" << QRect(425, 159, 66, 20) << 18;
    QTest::newRow("off") << "RadioButton16"
                         << "Off" << QRect(505, 159, 75, 20) << 18;
    QTest::newRow("begin") << "PushButton1"
                           << "Begin" << QRect(419, 212, 167, 31) << 18;
}

// Also checks the window as a whole on every row: a 616 x 265 content area, an empty title and the
// background colour of the content palette.
void tst_chooselevel::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    QFETCH(int, pixelSize);
    chooseLevel *w = Windows::show<chooseLevel>();
    QCOMPARE(w->contentSize(), QSize(616, 265));
    QCOMPARE(w->windowTitle(), QString());
    QCOMPARE(w->content()->palette().color(QPalette::Window), QColor("#8fc3c3"));
    QWidget *c = w->content()->findChild<QWidget *>(name);
    QVERIFY(c);
    // Mapping to the content widget, not to the parent, matters because the buttons sit inside
    // group boxes: RadioButton3 is compared at (97, 39) in content coordinates, not relative to
    // GroupBox1 at (76, 4).
    const QRect inWindow(c->mapTo(w->content(), QPoint(0, 0)), c->size());
    QCOMPARE(inWindow, rect);
    QVERIFY(c->isEnabled());
    // The text is compared through whichever kind the widget is; a widget of no listed kind, such
    // as the canvas, gets no text check.
    if (auto *b = qobject_cast<QAbstractButton *>(c))
        QCOMPARE(b->text(), text);
    else if (auto *g = qobject_cast<QGroupBox *>(c))
        QCOMPARE(g->title(), text);
    else if (auto *l = qobject_cast<QLabel *>(c))
        QCOMPARE(l->text(), text);
    // Rows with a pixel size of 0 skip the font size check.
    if (pixelSize)
        QCOMPARE(c->font().pixelSize(), pixelSize);
}

// The face comes from mGlobals.sTheFont when the window opens, so it is set before show; the
// version display must keep its 10-pixel size and the group box its 18 pixels while the face
// changes.
void tst_chooselevel::controlsTakeTheProgramFace()
{
    mGlobals.sTheFont = "Courier";
    chooseLevel *w = Windows::show<chooseLevel>();
    QCOMPARE(w->PushButton1->font().family(), QString("Courier"));
    QCOMPARE(w->RadioButton17->font().family(), QString("Courier"));
    QCOMPARE(w->stVersionDisplay->font().family(), QString("Courier"));
    QCOMPARE(w->stVersionDisplay->font().pixelSize(), 10);
    QCOMPARE(w->GroupBox3->font().pixelSize(), 18);
}

// Opening zeroes the score and the three clock fields, while the problem counts set just before
// are left as they were.
void tst_chooselevel::openingResetsScoreAndClock()
{
    mGlobals.score = 7;
    mGlobals.seconds = 59;
    mGlobals.minutes = 12;
    mGlobals.Hours = 2;
    mGlobals.iTotalProbs = 25;
    mGlobals.iRemainingProbs = 3;
    Windows::show<chooseLevel>();
    QCOMPARE(mGlobals.score, 0);
    QCOMPARE(mGlobals.seconds, 0);
    QCOMPARE(mGlobals.minutes, 0);
    QCOMPARE(mGlobals.Hours, 0);
    // The round settings are shown, not reset.
    QCOMPARE(mGlobals.iTotalProbs, 25);
    QCOMPARE(mGlobals.iRemainingProbs, 3);
}

// Each row gives the stored total, mode and user-turned-off flag, and the three radio buttons
// expected checked. Totals map to their buttons (75 to RadioButton11, 100 to RadioButton14); 0, 5
// and -3 all show RadioButton3 ("10"). Per these rows, "long" matches in any case, while
// "longwremainders" only in lower case picks RadioButton17; its capitals show simple.
void tst_chooselevel::openingRestoresThePreviousChoices_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("userTurnedOff");
    QTest::addColumn<QString>("numberButton");
    QTest::addColumn<QString>("kindButton");
    QTest::addColumn<QString>("timerButton");

    // The state right after a reset (total 0, empty mode, flag false) shows 10, simple division
    // and the timer on.
    QTest::newRow("first opening") << 0 << "" << false << "RadioButton3"
                                   << "RadioButton1"
                                   << "RadioButton15";
    QTest::newRow("25 long, off") << 25 << "long" << true << "RadioButton5"
                                  << "RadioButton2"
                                  << "RadioButton16";
    QTest::newRow("75 remainders, off") << 75 << "longwremainders" << true << "RadioButton11"
                                        << "RadioButton17"
                                        << "RadioButton16";
    QTest::newRow("100 simple, on") << 100 << "simple" << false << "RadioButton14"
                                    << "RadioButton1"
                                    << "RadioButton15";
    QTest::newRow("10") << 10 << "simple" << false << "RadioButton3"
                        << "RadioButton1"
                        << "RadioButton15";
    QTest::newRow("20") << 20 << "simple" << false << "RadioButton4"
                        << "RadioButton1"
                        << "RadioButton15";
    QTest::newRow("30") << 30 << "long" << false << "RadioButton6"
                        << "RadioButton2"
                        << "RadioButton15";
    QTest::newRow("40") << 40 << "long" << false << "RadioButton7"
                        << "RadioButton2"
                        << "RadioButton15";
    QTest::newRow("50") << 50 << "long" << false << "RadioButton8"
                        << "RadioButton2"
                        << "RadioButton15";
    QTest::newRow("60") << 60 << "long" << false << "RadioButton9"
                        << "RadioButton2"
                        << "RadioButton15";
    QTest::newRow("70") << 70 << "long" << false << "RadioButton10"
                        << "RadioButton2"
                        << "RadioButton15";
    QTest::newRow("80") << 80 << "long" << false << "RadioButton12"
                        << "RadioButton2"
                        << "RadioButton15";
    QTest::newRow("90") << 90 << "long" << false << "RadioButton13"
                        << "RadioButton2"
                        << "RadioButton15";
    QTest::newRow("kind in capitals") << 20 << "LONG" << false << "RadioButton4"
                                      << "RadioButton2"
                                      << "RadioButton15";
    QTest::newRow("remainders in capitals is simple") << 20 << "LONGWREMAINDERS" << false << "RadioButton4"
                                                      << "RadioButton1"
                                                      << "RadioButton15";
    QTest::newRow("fewer than 10") << 5 << "simple" << false << "RadioButton3"
                                   << "RadioButton1"
                                   << "RadioButton15";
    QTest::newRow("negative") << -3 << "simple" << false << "RadioButton3"
                              << "RadioButton1"
                              << "RadioButton15";
}

void tst_chooselevel::openingRestoresThePreviousChoices()
{
    QFETCH(int, total);
    QFETCH(QString, mode);
    QFETCH(bool, userTurnedOff);
    QFETCH(QString, numberButton);
    QFETCH(QString, kindButton);
    QFETCH(QString, timerButton);
    mGlobals.iTotalProbs = total;
    mGlobals.mode = mode;
    mGlobals.bUserTurnedOffTimer = userTurnedOff;
    // isTimerOn plays no part in what is shown.
    mGlobals.isTimerOn = userTurnedOff;

    chooseLevel *w = Windows::show<chooseLevel>();
    // Every checked radio button in the content is collected; with one check per group the sorted
    // list must equal the three expected names, and an extra or missing check changes the list.
    QStringList checked;
    for (QRadioButton *b : w->content()->findChildren<QRadioButton *>())
        if (b->isChecked())
            checked << b->objectName();
    checked.sort();
    QStringList expected{numberButton, kindButton, timerButton};
    expected.sort();
    QCOMPARE(checked, expected);
}

// Empty button names mean no click, so the "defaults" row checks what Begin stores from the
// opening choices alone: 10, simple and timer on. The mode picks the drill: "simple" opens
// MainWindow, "long" MainWindow2, "longwremainders" MainWindow3.
void tst_chooselevel::beginStoresTheChoicesAndOpensTheDrill_data()
{
    QTest::addColumn<QString>("numberButton");
    QTest::addColumn<QString>("kindButton");
    QTest::addColumn<QString>("timerButton");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<QString>("drill");

    QTest::newRow("defaults") << ""
                              << ""
                              << "" << 10 << "simple" << true << "MainWindow";
    QTest::newRow("25 long off") << "RadioButton5"
                                 << "RadioButton2"
                                 << "RadioButton16" << 25 << "long" << false << "MainWindow2";
    QTest::newRow("75 remainders on") << "RadioButton11"
                                      << "RadioButton17"
                                      << "RadioButton15" << 75 << "longwremainders" << true << "MainWindow3";
    QTest::newRow("100 simple off") << "RadioButton14"
                                    << "RadioButton1"
                                    << "RadioButton16" << 100 << "simple" << false << "MainWindow";
}

void tst_chooselevel::beginStoresTheChoicesAndOpensTheDrill()
{
    QFETCH(QString, numberButton);
    QFETCH(QString, kindButton);
    QFETCH(QString, timerButton);
    QFETCH(int, total);
    QFETCH(QString, mode);
    QFETCH(bool, timerOn);
    QFETCH(QString, drill);

    chooseLevel *w = Windows::show<chooseLevel>();
    // Buttons are clicked in the order number, kind, timer, skipping empty names.
    for (const QString &name : {numberButton, kindButton, timerButton})
        if (!name.isEmpty())
            QTest::mouseClick(w->content()->findChild<QRadioButton *>(name), Qt::LeftButton);
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    // Settling lets work queued by the click, such as closing the set-up window and opening the
    // drill, finish before anything is checked.
    TestSupport::settle();

    QCOMPARE(mGlobals.iTotalProbs, total);
    QCOMPARE(mGlobals.mode, mode);
    QCOMPARE(mGlobals.isTimerOn, timerOn);
    // The drill window's open step runs at once and may already count down; it starts from the total.
    QVERIFY(mGlobals.iRemainingProbs <= total && mGlobals.iRemainingProbs >= total - 1);
    // The set-up window must be gone and the drill, found by class name, visible and the only open
    // window; the first sound played is beepSnd.
    QVERIFY(!Windows::find<chooseLevel>());
    ZWindow *opened = Windows::find(drill);
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    QCOMPARE(Windows::openWindows().size(), 1);
    QCOMPARE(TestSupport::soundsPlayed().value(0), QString("beepSnd"));
}

// The window is made active so that the key press is delivered. Return sent to the "Long Division"
// button begins the round with the opening choices: MainWindow, the simple drill, with 10
// problems, so the key does not select that button first.
void tst_chooselevel::returnKeyIsBegin()
{
    chooseLevel *w = Windows::show<chooseLevel>();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w->RadioButton2, Qt::Key_Return);
    TestSupport::settle();
    QVERIFY(!Windows::find<chooseLevel>());
    QVERIFY(Windows::find<MainWindow>());
    QCOMPARE(mGlobals.iTotalProbs, 10);
}

// Clicking "Off" sets bUserTurnedOffTimer at once, while isTimerOn changes only on Begin. After a
// reset, setting the flag by hand must make the next window open with "Off" checked.
void tst_chooselevel::timerButtonsRememberTheLastClick()
{
    chooseLevel *w = Windows::show<chooseLevel>();
    QTest::mouseClick(w->RadioButton16, Qt::LeftButton);
    QVERIFY(mGlobals.bUserTurnedOffTimer);
    QVERIFY(!mGlobals.isTimerOn); // only "Begin" sets it
    QTest::mouseClick(w->RadioButton15, Qt::LeftButton);
    QVERIFY(!mGlobals.bUserTurnedOffTimer);
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    QVERIFY(mGlobals.isTimerOn);
    QVERIFY(!mGlobals.bUserTurnedOffTimer);
    TestSupport::resetProgram();
    // The face is set again, as init does, because resetProgram runs in the middle of this test.
    mGlobals.sTheFont = "Geneva";
    mGlobals.bUserTurnedOffTimer = true;
    chooseLevel *again = Windows::show<chooseLevel>();
    QVERIFY(again->RadioButton16->isChecked());
}

// The four ways a timer button can be chosen; each row runs the whole sequence of choices and
// reopenings below.
void tst_chooselevel::timerChoiceKeptHoweverMade_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("arrow key") << "arrow key";
    // What a screen reader does: a radio button offers the toggle action; press is a click.
    QTest::newRow("accessible toggle") << "toggle";
    QTest::newRow("accessible press") << "press";
}

// "Off" and "On" are stored whichever way they are chosen, and the next set-up window shows
// what was chosen; opening the window, which selects the stored choice itself, changes nothing.
void tst_chooselevel::timerChoiceKeptHoweverMade()
{
    QFETCH(QString, way);
    // Chooses b (the other timer button is chosen); true when only b is then chosen.
    const auto choose = [&way](chooseLevel *w, QRadioButton *b) {
        QRadioButton *other = b == w->RadioButton16 ? w->RadioButton15 : w->RadioButton16;
        if (!other->isChecked())
            return false;
        if (way == "mouse") {
            QTest::mouseClick(b, Qt::LeftButton);
        } else if (way == "arrow key") {
            QApplication::setActiveWindow(w);
            if (!QTest::qWaitForWindowActive(w))
                return false;
            // Focus goes to the checked button, and the arrow moves the check to its neighbour:
            // Right from "On" (RadioButton15) to "Off" (RadioButton16), Left back.
            other->setFocus();
            QTest::keyClick(QApplication::focusWidget(),
                            b == w->RadioButton16 ? Qt::Key_Right : Qt::Key_Left);
        } else {
            QAccessibleInterface *i = QAccessible::queryAccessibleInterface(b);
            if (!i || !i->actionInterface())
                return false;
            const QString action = way == "toggle" ? QAccessibleActionInterface::toggleAction()
                                                   : QAccessibleActionInterface::pressAction();
            // The press action is always used, but toggle only when the button lists it, so a
            // button without that action fails the row rather than silently doing nothing.
            if (way == "toggle" && !i->actionInterface()->actionNames().contains(action))
                return false;
            i->actionInterface()->doAction(action);
        }
        // A press is a click that comes a moment later.
        return QTest::qWaitFor([b] { return b->isChecked(); }) && !other->isChecked();
    };
    // Closes the current set-up window and settles until it is gone before opening a new one, so
    // the checks see what a fresh window restores from mGlobals.
    const auto reopen = [] {
        Windows::find<chooseLevel>()->close();
        TestSupport::settle();
        return Windows::show<chooseLevel>();
    };

    chooseLevel *w = Windows::show<chooseLevel>();
    QVERIFY(!mGlobals.bUserTurnedOffTimer);
    // The sequence is Off, reopen, On, reopen, then Off followed by Begin; each reopening must
    // show the last choice and leave the flag unchanged.
    QVERIFY(choose(w, w->RadioButton16));
    QVERIFY(mGlobals.bUserTurnedOffTimer);
    w = reopen();
    QVERIFY(w->RadioButton16->isChecked());
    QVERIFY(mGlobals.bUserTurnedOffTimer);

    QVERIFY(choose(w, w->RadioButton15));
    QVERIFY(!mGlobals.bUserTurnedOffTimer);
    w = reopen();
    QVERIFY(w->RadioButton15->isChecked());
    QVERIFY(!mGlobals.bUserTurnedOffTimer);

    // And "Begin" starts the round the way chosen.
    QVERIFY(choose(w, w->RadioButton16));
    // Begin after choosing "Off" must store the timer as off and keep the user's flag set.
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    QVERIFY(!mGlobals.isTimerOn);
    QVERIFY(mGlobals.bUserTurnedOffTimer);
}

// Each click must uncheck only the earlier choice in its own group: the number, kind and timer
// groups keep their checks apart, and each group's opening choice is cleared.
void tst_chooselevel::groupsAreIndependent()
{
    chooseLevel *w = Windows::show<chooseLevel>();
    QTest::mouseClick(w->numberButtons[7], Qt::LeftButton);
    QTest::mouseClick(w->RadioButton17, Qt::LeftButton);
    QTest::mouseClick(w->RadioButton16, Qt::LeftButton);
    QVERIFY(w->numberButtons[7]->isChecked());
    QVERIFY(!w->numberButtons[0]->isChecked());
    QVERIFY(w->RadioButton17->isChecked());
    QVERIFY(!w->RadioButton1->isChecked());
    QVERIFY(w->RadioButton16->isChecked());
    QVERIFY(!w->RadioButton15->isChecked());
}

// QTEST_MAIN supplies main, which creates the application and runs every private slot; the moc
// include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(tst_chooselevel)
#include "tst_chooselevel.moc"
