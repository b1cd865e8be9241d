#include "core/problems/Banks.h"
#include "core/state/Globals.h"
#include "gui/drills/LongDivisionWindow.h"
#include "gui/drills/MainWindow.h"
#include "gui/drills/MainWindow2.h"
#include "gui/drills/MainWindow3.h"
#include "gui/drills/wLongDivTip.h"
#include "gui/drills/wLongDivTip2.h"
#include "gui/info/wAbout.h"
#include "gui/info/wHelp.h"
#include "gui/kit/Resources.h"
#include "gui/kit/Windows.h"
#include "gui/results/EndGame.h"
#include "gui/setup/chooseLevel.h"
#include "shell/App.h"
#include "support/TestSupport.h"
#include "support/UrlRecorder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

// The whole program played without a mouse. Every key goes where a real key goes: to an open
// menu, else to the widget that has the keyboard focus, else to the active window; never to a
// control picked by the test, so a control that Tab cannot reach fails these tests.

using TestSupport::want;

namespace
{

QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget()) // an open menu takes the keys
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *f = QApplication::focusWidget())
        return f;
    return QApplication::activeWindow();
}

QString focusName()
{
    QWidget *f = QApplication::focusWidget();
    return f ? f->objectName() : QString("(no focus)");
}

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget *target = keyTarget();
    QVERIFY2(target, "no window takes the keyboard");
    QTest::keyClick(target, k, mods);
    TestSupport::settle();
}

void type(const QString &text)
{
    QWidget *target = keyTarget();
    QVERIFY2(target, "no window takes the keyboard");
    QTest::keyClicks(target, text);
}

// Each picker in turn draws these indexes (then alternates two others), whichever way it
// turns the random real into an index.
void drawIndexes(const QList<int> &indexes, int bankSize)
{
    auto queue = std::make_shared<QList<int>>(indexes);
    auto spare = std::make_shared<int>(0);
    randomReal.replace([queue, spare, bankSize] {
        const int index = queue->isEmpty() ? 30 + (*spare)++ % 2 : queue->takeFirst();
        return (index + 0.25) / bankSize;
    });
}

template <class W> W *waitActive()
{
    W *w = Windows::find<W>();
    if (!w)
        qFatal("%s is not open", W::staticMetaObject.className());
    QApplication::setActiveWindow(w);
    if (!QTest::qWaitForWindowActive(w))
        qFatal("%s does not become active", W::staticMetaObject.className());
    return w;
}

} // namespace

class tst_keyboard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void setUpStartsOnTheFirstChoice();
    void setUpGroupsTakeOneTabStopEach();
    void setUpChoicesByArrowsAndSpace();
    void simpleRoundStartToFinish();
    void longRoundStartToFinish_data();
    void longRoundStartToFinish();
    void tipReachedByTab_data();
    void tipReachedByTab();
    void resultsButtonsByTabAndSpace_data();
    void resultsButtonsByTabAndSpace();
    void resultsPrintByKeyboard();
    void endThisRoundFromTheMenuByKeyboard();
    void helpTopicsByKeyboard();
    void aboutLinksByKeyboard();
};

void tst_keyboard::init()
{
    TestSupport::resetProgram();
    mGlobals.sTheFont = "Geneva";
    mGlobals.iTheFontSize = 12;
    randomReal.restore();
}

void tst_keyboard::cleanupTestCase()
{
    TestSupport::resetProgram();
    randomReal.restore();
}

void tst_keyboard::setUpStartsOnTheFirstChoice()
{
    // Before the first round, and after a round of 75: the focus is on the chosen number.
    Windows::show<chooseLevel>();
    waitActive<chooseLevel>();
    QCOMPARE(focusName(), QString("RadioButton3"));
    Windows::close<chooseLevel>();
    TestSupport::settle();

    mGlobals.iTotalProbs = 75;
    Windows::show<chooseLevel>();
    waitActive<chooseLevel>();
    QCOMPARE(focusName(), QString("RadioButton11"));
}

void tst_keyboard::setUpGroupsTakeOneTabStopEach()
{
    // Tab goes from group to group, stopping at the chosen button of each, then at "Begin",
    // and round again; Shift+Tab goes back the same way.
    mGlobals.iTotalProbs = 40;
    mGlobals.mode = "long";
    mGlobals.bUserTurnedOffTimer = true;
    Windows::show<chooseLevel>();
    waitActive<chooseLevel>();
    const QStringList forward{"RadioButton7", "RadioButton2", "RadioButton16", "PushButton1", "RadioButton7"};
    QCOMPARE(focusName(), forward.first());
    for (int i = 1; i < forward.size(); ++i) {
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), forward[i]);
    }
    for (int i = forward.size() - 2; i >= 0; --i) {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), forward[i]);
    }
}

void tst_keyboard::setUpChoicesByArrowsAndSpace()
{
    chooseLevel *w = Windows::show<chooseLevel>();
    waitActive<chooseLevel>();

    // The arrow keys choose inside a group: the twelve numbers lie in two rows.
    key(Qt::Key_Right);
    QCOMPARE(focusName(), QString("RadioButton4"));
    QVERIFY(w->numberButtons[1]->isChecked());
    key(Qt::Key_Down);
    QCOMPARE(focusName(), QString("RadioButton10"));
    QVERIFY(w->numberButtons[7]->isChecked());
    QVERIFY(!w->numberButtons[1]->isChecked());

    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("RadioButton1"));
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    QVERIFY(w->RadioButton17->isChecked());
    // The groups stay independent.
    QVERIFY(w->numberButtons[7]->isChecked());

    // The timer buttons run their handlers when chosen from the keyboard too.
    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("RadioButton15"));
    key(Qt::Key_Right);
    QVERIFY(w->RadioButton16->isChecked());
    QVERIFY(mGlobals.bUserTurnedOffTimer);

    // Space on "Begin" starts the round as a click does.
    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("PushButton1"));
    key(Qt::Key_Space);
    QCOMPARE(mGlobals.iTotalProbs, 70);
    QCOMPARE(mGlobals.mode, QString("longwremainders"));
    QVERIFY(!mGlobals.isTimerOn);
    QVERIFY(Windows::find<MainWindow3>());
    QVERIFY(!Windows::find<chooseLevel>());
}

void tst_keyboard::simpleRoundStartToFinish()
{
    // 72/9 right, 84/7 wrong, 45/9 right (typed with a leading zero), last of the round.
    drawIndexes({71, 51, 74, 12}, 200);
    Windows::show<chooseLevel>();
    waitActive<chooseLevel>();
    // Three problems are not offered; the round is cut short through the program state.
    key(Qt::Key_Return);
    MainWindow *w = waitActive<MainWindow>();
    mGlobals.iRemainingProbs = 3;

    QCOMPARE(focusName(), QString("EditField1"));
    type("8");
    key(Qt::Key_Return);
    QCOMPARE(mGlobals.score, 1);
    QCOMPARE(focusName(), QString("EditField1"));
    QCOMPARE(w->StaticText5->text(), QString("84 / 7 = "));

    type("11");
    key(Qt::Key_Return);
    QCOMPARE(w->content()->height(), 384);
    // During the first four seconds of the feedback Return does nothing.
    for (int i = 0; i < 15; ++i)
        w->Timer2_Action();
    key(Qt::Key_Return);
    QCOMPARE(w->content()->height(), 384);
    w->Timer2_Action(); // "OK" is offered
    key(Qt::Key_Return);
    QCOMPARE(w->content()->height(), 195);
    QCOMPARE(focusName(), QString("EditField1"));
    QCOMPARE(w->StaticText5->text(), QString("45 / 9 = "));

    // The visible "Enter" is reached by Tab and pressed with Space.
    type("05");
    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("BevelButton1"));
    key(Qt::Key_Space);
    QCOMPARE(mGlobals.score, 2);
    QVERIFY(Windows::find<EndGame>());
    QVERIFY(!Windows::find<MainWindow>());
}

void tst_keyboard::longRoundStartToFinish_data()
{
    QTest::addColumn<int>("kindPresses"); // Down presses from "Simple Division"
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("blanks");
    const QStringList six{"EditField1", "EditField2", "EditField3", "EditField4", "EditField5", "EditField6"};
    QTest::newRow("long division") << 1 << "MainWindow2" << six;
    QTest::newRow("with remainders") << 2 << "MainWindow3" << six + QStringList{"EditField7"};
}

void tst_keyboard::longRoundStartToFinish()
{
    QFETCH(int, kindPresses);
    QFETCH(QString, window);
    QFETCH(QStringList, blanks);

    drawIndexes({2, 44, 49}, 70);
    Windows::show<chooseLevel>();
    waitActive<chooseLevel>();
    key(Qt::Key_Tab);
    for (int i = 0; i < kindPresses; ++i)
        key(Qt::Key_Down);
    key(Qt::Key_Return);
    LongDivisionWindow *w = window == "MainWindow2"
                                ? static_cast<LongDivisionWindow *>(waitActive<MainWindow2>())
                                : waitActive<MainWindow3>();
    mGlobals.iRemainingProbs = 2;

    // Tab walks the blanks in the order the working is written, Shift+Tab walks back.
    QCOMPARE(focusName(), blanks.first());
    for (int i = 1; i < blanks.size(); ++i) {
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), blanks[i]);
    }
    for (int i = blanks.size() - 2; i >= 0; --i) {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), blanks[i]);
    }

    // A wrong working: Return checks, Return shows the correct answer, Return goes on.
    for (const QString &b : blanks) {
        QCOMPARE(focusName(), b);
        type(b == "EditField2" ? QString("9") : want(b));
        key(Qt::Key_Tab);
    }
    key(Qt::Key_Return);
    QCOMPARE(mGlobals.score, 0);
    QCOMPARE(w->PushButton2->text(), QString("Show Correct Answer"));
    key(Qt::Key_Return);
    QCOMPARE(w->PushButton2->text(), QString("Continue"));
    key(Qt::Key_Return);
    QCOMPARE(focusName(), blanks.first());

    // A right working ends the round.
    for (const QString &b : blanks) {
        type(want(b));
        key(Qt::Key_Tab);
    }
    key(Qt::Key_Return);
    QCOMPARE(mGlobals.score, 1);
    QVERIFY(Windows::find<EndGame>());
    QVERIFY(!Windows::find(window));
}

void tst_keyboard::tipReachedByTab_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("blankCount");
    QTest::newRow("MainWindow2") << "MainWindow2" << 6;
    QTest::newRow("MainWindow3") << "MainWindow3" << 7;
}

void tst_keyboard::tipReachedByTab()
{
    QFETCH(QString, window);
    QFETCH(int, blankCount);

    mGlobals.iTotalProbs = mGlobals.iRemainingProbs = 10;
    mGlobals.isTimerOn = true;
    if (window == "MainWindow2")
        Windows::show<MainWindow2>();
    else
        Windows::show<MainWindow3>();
    ZWindow *w = Windows::find(window);
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));

    // After the last blank: "Check My Work", then "Tip", then the first blank again.
    for (int i = 1; i < blankCount; ++i)
        key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("PushButton1"));
    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("BevelButton1"));
    key(Qt::Key_Space);
    QVERIFY(window == "MainWindow2" ? Windows::find<wLongDivTip>() != nullptr
                                    : Windows::find<wLongDivTip2>() != nullptr);
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("EditField1"));
}

void tst_keyboard::resultsButtonsByTabAndSpace_data()
{
    QTest::addColumn<bool>("reporting");
    QTest::addColumn<QString>("firstFocus");
    QTest::addColumn<QStringList>("tabStops"); // from the first focus on
    QTest::newRow("reporting off") << false << "BevelButton1"
                                   << QStringList{"BevelButton2", "BevelButton3", "BevelButton1"};
    // The name section is open and the name field has the focus; "Print" above is absent.
    QTest::newRow("reporting on") << true << "EditField1"
                                  << QStringList{"BevelButton4", "BevelButton2", "BevelButton3",
                                                 "EditField1"};
}

void tst_keyboard::resultsButtonsByTabAndSpace()
{
    QFETCH(bool, reporting);
    QFETCH(QString, firstFocus);
    QFETCH(QStringList, tabStops);

    mGlobals.bTalliboxActive = reporting;
    mGlobals.sTalliboxProgID = reporting ? "no-network-here" : "";
    mGlobals.mode = "simple";
    mGlobals.iTotalProbs = 10;
    mGlobals.score = 7;
    Windows::show<EndGame>();
    waitActive<EndGame>();
    QCOMPARE(focusName(), firstFocus);
    for (const QString &stop : tabStops) {
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), stop);
    }
    // Back to "Again" and press it with Space: the set-up window comes.
    while (focusName() != "BevelButton2") {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(focusName() != firstFocus || firstFocus == "BevelButton2");
    }
    mGlobals.bTalliboxActive = false; // the close step sends nothing from this test
    key(Qt::Key_Space);
    QVERIFY(!Windows::find<EndGame>());
    QVERIFY(Windows::find<chooseLevel>());
}

void tst_keyboard::resultsPrintByKeyboard()
{
    // "Print" from the keyboard opens the name section with the name field ready.
    mGlobals.mode = "long";
    mGlobals.iTotalProbs = 10;
    EndGame *w = Windows::show<EndGame>();
    waitActive<EndGame>();
    QCOMPARE(focusName(), QString("BevelButton1"));
    key(Qt::Key_Space);
    QCOMPARE(w->content()->height(), 302);
    QCOMPARE(focusName(), QString("EditField1"));
    type("Ann");
    QCOMPARE(w->EditField1->text(), QString("Ann"));
    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("BevelButton4"));
}

void tst_keyboard::endThisRoundFromTheMenuByKeyboard()
{
    // Alt alone takes the keyboard to the menu bar; Down opens "File" on its first item.
    mGlobals.iTotalProbs = mGlobals.iRemainingProbs = 10;
    mGlobals.mode = "simple";
    Windows::show<MainWindow>();
    waitActive<MainWindow>();
    QCOMPARE(focusName(), QString("EditField1"));
    QTest::keyPress(keyTarget(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(keyTarget(), Qt::Key_Alt, Qt::NoModifier);
    TestSupport::settle();
    key(Qt::Key_Down);
    QWidget *menu = QApplication::activePopupWidget();
    QVERIFY2(menu, "no menu opened");
    QCOMPARE(menu->objectName(), QString("UntitledMenu2"));
    key(Qt::Key_Return);
    QVERIFY(!Windows::find<MainWindow>());
    QVERIFY(Windows::find<chooseLevel>());
}

void tst_keyboard::helpTopicsByKeyboard()
{
    wHelp *w = Windows::show<wHelp>();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Tab walks the topics from the top; Space and Return show the topic in focus; the text
    // and the web address come after the topics.
    QCOMPARE(focusName(), QString("SectionLabel1"));
    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("SectionLabel2"));
    key(Qt::Key_Space);
    QCOMPARE(w->EditField1->toPlainText(), Resources::ReadMeFirstMac2());
    for (int i = 3; i <= 7; ++i)
        key(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("SectionLabel7"));
    key(Qt::Key_Return);
    QCOMPARE(w->EditField1->toPlainText(), Resources::ReadMeFirstMac8());
    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("EditField1"));
    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QString("StaticText1"));
}

void tst_keyboard::aboutLinksByKeyboard()
{
    // Tab walks the three links; Space or Return opens each as a click does.
    UrlRecorder browser({"http", "https", "mailto"});
    wAbout *w = Windows::show<wAbout>();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QStringList links{"StaticText5", "StaticText7", "stTalliboxInfo"};
    const QList<Qt::Key> keys{Qt::Key_Space, Qt::Key_Return, Qt::Key_Space};
    for (int i = 0; i < links.size(); ++i) {
        QCOMPARE(focusName(), links[i]);
        key(keys[i]);
        QCOMPARE(browser.opened.size(), i + 1);
        key(Qt::Key_Tab);
    }
    QCOMPARE(browser.opened[1].scheme(), QString("mailto"));
    QCOMPARE(focusName(), links.first());
}

QTEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"
