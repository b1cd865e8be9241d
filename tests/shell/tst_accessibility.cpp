/*
 * Checks, through Qt's accessibility interfaces, what a screen-reader user gets from the program's
 * windows. Before every test, init resets the program and replaces the Accessibility::announced
 * hook with one that records each announcement in alerts(). That hook also checks each
 * announcement against the announcing window's description. randomReal is replaced by a queue from
 * drawIndexes, so the problems shown are known in advance. Tests set the round through startRound
 * or mGlobals, open windows with Windows::show or openWindow, call the buttons' action methods
 * directly, and compare spoken names, descriptions and recorded alerts.
 */
#include "core/platform/BuildConfig.h"
#include "core/problems/Banks.h"
#include "core/state/Globals.h"
#include "gui/drills/LongDivisionWindow.h"
#include "gui/drills/MainWindow.h"
#include "gui/drills/MainWindow2.h"
#include "gui/drills/MainWindow3.h"
#include "gui/drills/wLongDivTip.h"
#include "gui/drills/wLongDivTip2.h"
#include "gui/info/wAbout.h"
#include "gui/info/wEdGoals.h"
#include "gui/info/wHelp.h"
#include "gui/kit/Accessibility.h"
#include "gui/kit/Windows.h"
#include "gui/results/EndGame.h"
#include "gui/setup/chooseLevel.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// What a screen reader can speak: the name and description of every control a pupil uses,
// names of labels that follow their texts, and feedback that is announced, not only shown in
// colour or played as a sound.

namespace
{

// Maps a window's class name, as given in data rows, to Windows::show of that class; an unknown
// name calls qFatal, which stops the whole test run instead of failing one row.
ZWindow *openWindow(const QString &name)
{
    if (name == "chooseLevel")
        return Windows::show<chooseLevel>();
    if (name == "MainWindow")
        return Windows::show<MainWindow>();
    if (name == "MainWindow2")
        return Windows::show<MainWindow2>();
    if (name == "MainWindow3")
        return Windows::show<MainWindow3>();
    if (name == "EndGame")
        return Windows::show<EndGame>();
    if (name == "wAbout")
        return Windows::show<wAbout>();
    if (name == "wHelp")
        return Windows::show<wHelp>();
    if (name == "wEdGoals")
        return Windows::show<wEdGoals>();
    if (name == "wLongDivTip")
        return Windows::show<wLongDivTip>();
    if (name == "wLongDivTip2")
        return Windows::show<wLongDivTip2>();
    qFatal("no window %s", qPrintable(name));
}

// Returns the interface Qt has for the object; a missing one is fatal rather than a failed check,
// so the helpers below never dereference null.
QAccessibleInterface *accessible(QObject *o)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(o);
    if (!i)
        qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return i;
}

// Name is what a screen reader speaks first for a control; labelNamesFollowTheirTexts compares it
// with label texts as they change.
QString spokenName(QObject *o)
{
    return accessible(o)->text(QAccessible::Name);
}

// Every listed control must have a non-empty Description, and the feedback tests compare its
// wording with prompts.
QString spokenDescription(QObject *o)
{
    return accessible(o)->text(QAccessible::Description);
}

// Every announcement, with the status its window had at that moment.
struct Alert {
    // Object name of the widget that announced, e.g. "StaticText1" for a right answer in the
    // simple drill.
    QString source;
    // The announced text; init's hook has already checked that it equals the window's accessible
    // description.
    QString status;
};
// A function-local static keeps one list for the whole run; init clears it, so each test's first
// alert is at index 0.
QList<Alert> &alerts()
{
    static QList<Alert> a;
    return a;
}

// Makes randomReal hand out chosen values: each call takes the next queued index and returns
// (index + 0.25) / bankSize, which lies inside the slot from index/bankSize to (index+1)/bankSize;
// e.g. 71 with 200 gives 71.25 / 200 = 0.35625. Once the queue is empty, every call uses 30.
void drawIndexes(const QList<int> &indexes, int bankSize)
{
    // A shared_ptr, so the queue captured by the stored lambda stays alive and is consumed across
    // all its calls.
    auto queue = std::make_shared<QList<int>>(indexes);
    randomReal.replace([queue, bankSize] {
        const int index = queue->isEmpty() ? 30 : queue->takeFirst();
        return (index + 0.25) / bankSize;
    });
}

// Sets up a round without the set-up window: mode, total and remaining problems set to the same
// count, and the timer on.
void startRound(const QString &mode, int problems)
{
    mGlobals.mode = mode;
    mGlobals.iTotalProbs = mGlobals.iRemainingProbs = problems;
    mGlobals.isTimerOn = true;
}

} // namespace

class tst_accessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void controlsHaveNamesAndDescriptions_data();
    void controlsHaveNamesAndDescriptions();
    void labelNamesFollowTheirTexts();
    void simpleFeedbackIsAnnounced();
    void longFeedbackIsAnnounced_data();
    void longFeedbackIsAnnounced();
    void resultsAreTheWindowStatus();
};

void tst_accessibility::initTestCase() {}

// Runs before every test function and every data row, so no alerts, draws or windows carry over.
void tst_accessibility::init()
{
    TestSupport::resetProgram();
    // Each announcement must equal the description of the window owning the source widget at that
    // moment, so spoken feedback and window status never disagree; a mismatch fails the running
    // test from inside the hook.
    Accessibility::announced.replace([](QWidget *source, const QString &text) {
        QCOMPARE(source->window()->accessibleDescription(), text);
        alerts().append({source->objectName(), text});
    });
    // Font globals that start-up would set (tst_app checks that Event_Open sets Geneva 12); they
    // are set here because these tests open windows without start-up.
    mGlobals.sTheFont = "Geneva";
    mGlobals.iTheFontSize = 12;
    alerts().clear();
    // Drops the previous test's draw queue; a test that needs known problems calls drawIndexes
    // again.
    randomReal.restore();
}

// Puts back the real hooks, so nothing queued or recorded here outlives this test object.
void tst_accessibility::cleanupTestCase()
{
    TestSupport::resetProgram();
    randomReal.restore();
    Accessibility::announced.restore();
}

// Each row names a window, the object name of a control in it, and the spoken name it must have;
// an empty control means the window itself.
void tst_accessibility::controlsHaveNamesAndDescriptions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    QTest::newRow("set-up: window") << "chooseLevel"
                                    << ""
                                    << "Zorvadi round set-up";
    QTest::newRow("set-up: 10") << "chooseLevel"
                                << "RadioButton3"
                                << "10";
    QTest::newRow("set-up: 100") << "chooseLevel"
                                 << "RadioButton14"
                                 << "100";
    QTest::newRow("set-up: simple") << "chooseLevel"
                                    << "RadioButton1"
                                    << "Simple Division";
    QTest::newRow("set-up: long") << "chooseLevel"
                                  << "RadioButton2"
                                  << "Long Division";
    QTest::newRow("set-up: remainders") << "chooseLevel"
                                        << "RadioButton17"
                                        << "Long with Remainders";
    QTest::newRow("set-up: on") << "chooseLevel"
                                << "RadioButton15"
                                << "On";
    QTest::newRow("set-up: off") << "chooseLevel"
                                 << "RadioButton16"
                                 << "Off";
    QTest::newRow("set-up: begin") << "chooseLevel"
                                   << "PushButton1"
                                   << "Begin";

    QTest::newRow("simple: answer") << "MainWindow"
                                    << "EditField1"
                                    << "your answer";
    QTest::newRow("simple: enter") << "MainWindow"
                                   << "BevelButton1"
                                   << "Enter";
    QTest::newRow("simple: ok") << "MainWindow"
                                << "BevelButton2"
                                << "OK";

    // Both long-division windows use the same six blank fields and names, so one list feeds both.
    const QList<std::pair<const char *, const char *>> blanks{
        {"EditField1", "quotient, tens digit"}, {"EditField4", "quotient, ones digit"},
        {"EditField2", "first product"},        {"EditField3", "first difference"},
        {"EditField5", "second product"},       {"EditField6", "second difference"},
    };
    // Each of the two windows gets eight rows: six blanks, Check My Work and Tip; addRow builds
    // names such as "MainWindow2: EditField1".
    for (const char *window : {"MainWindow2", "MainWindow3"}) {
        for (const auto &[blank, name] : blanks)
            QTest::addRow("%s: %s", window, blank) << window << blank << name;
        QTest::addRow("%s: check", window) << window << "PushButton1"
                                           << "Check My Work";
        QTest::addRow("%s: tip", window) << window << "BevelButton1"
                                         << "Tip";
    }
    // Only the remainder drill has this seventh blank.
    QTest::newRow("MainWindow3: remainder") << "MainWindow3"
                                            << "EditField7"
                                            << "remainder";

    QTest::newRow("results: print") << "EndGame"
                                    << "BevelButton1"
                                    << "Print";
    QTest::newRow("results: again") << "EndGame"
                                    << "BevelButton2"
                                    << "Again";
    QTest::newRow("results: quit") << "EndGame"
                                   << "BevelButton3"
                                   << "Quit";
    QTest::newRow("results: name") << "EndGame"
                                   << "EditField1"
                                   << "your name";
    QTest::newRow("results: print certificate") << "EndGame"
                                                << "BevelButton4"
                                                << "Print";

    // The expected name is the build's web address read as UTF-8, so the row follows whatever
    // BuildConfig holds.
    QTest::newRow("about: web") << "wAbout"
                                << "StaticText5" << QString::fromUtf8(BuildConfig::webAddress);
    QTest::newRow("help: topic 1") << "wHelp"
                                   << "SectionLabel1"
                                   << "General Information";
    QTest::newRow("help: topic 7") << "wHelp"
                                   << "SectionLabel7"
                                   << "Other Titles";
    QTest::newRow("help: text") << "wHelp"
                                << "EditField1"
                                << "help text";
    QTest::newRow("goals: text") << "wEdGoals"
                                 << "EditField1"
                                 << "educational goals";
}

void tst_accessibility::controlsHaveNamesAndDescriptions()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);

    // Drill windows open inside a ten-problem simple round, so they have a problem to show.
    startRound("simple", 10);
    ZWindow *w = openWindow(window);
    // The cast gives both branches of the conditional one type; findChild searches all descendants
    // by object name and returns null when nothing matches, which the next check reports with the
    // control's name.
    QObject *o = control.isEmpty() ? static_cast<QObject *>(w) : w->findChild<QWidget *>(control);
    QVERIFY2(o, qPrintable(control));
    QCOMPARE(spokenName(o), name);
    // Only the presence of a description is checked here; its wording is checked in the feedback
    // tests.
    QVERIFY2(!spokenDescription(o).isEmpty(), qPrintable(control + " says nothing about itself"));
}

void tst_accessibility::labelNamesFollowTheirTexts()
{
    // A label's name is its text, also after the text changes.
    drawIndexes({71}, 200);
    startRound("simple", 10);
    MainWindow *w = Windows::show<MainWindow>();
    // Draw 71 from a bank of 200 gives the problem 72 / 9.
    QCOMPARE(spokenName(w->StaticText5), QString("72 / 9 = "));
    QCOMPARE(spokenName(w->StaticText3), QString("Questions Remaining: 10"));
    // keyClicks sends real key events into the field; 8 is right for 72 / 9, so the score rises to
    // 1 and the remaining count falls from 10 to 9.
    QTest::keyClicks(w->EditField1, "8");
    w->PushButton1_Action();
    QCOMPARE(spokenName(w->StaticText1), QString("Score: 1"));
    QCOMPARE(spokenName(w->StaticText3), QString("Questions Remaining: 9"));

    // Set-up window labels follow the same rule: the version label and the group box title are
    // their spoken names.
    chooseLevel *setup = Windows::show<chooseLevel>();
    QCOMPARE(spokenName(setup->stVersionDisplay), QString("v3.3"));
    QCOMPARE(spokenName(setup->GroupBox1), QString("Number of Problems"));
}

void tst_accessibility::simpleFeedbackIsAnnounced()
{
    // 72/9 right, then 84/7 wrong: each answer is announced, and the window's status says it.
    drawIndexes({71, 51, 74}, 200);
    startRound("simple", 10);
    MainWindow *w = Windows::show<MainWindow>();
    // The window's description holds the current problem, and the answer field's description turns
    // it into a prompt.
    QCOMPARE(w->accessibleDescription(), QString("72 divided by 9"));
    QCOMPARE(spokenDescription(w->EditField1),
             QString("What is 72 divided by 9? Type the answer, then press Return."));

    w->EditField1->setText("8");
    w->PushButton1_Action();
    // A right answer makes exactly one announcement, from StaticText1; draw 51 then puts 84 / 7 in
    // the prompt.
    QCOMPARE(alerts().size(), 1);
    QCOMPARE(alerts()[0].source, QString("StaticText1"));
    QCOMPARE(alerts()[0].status, QString("Right!"));
    QCOMPARE(spokenDescription(w->EditField1),
             QString("What is 84 divided by 7? Type the answer, then press Return."));

    // 11 is wrong for 84 / 7 = 12, so the second announcement comes from StaticText10 and carries
    // the correct answer.
    w->EditField1->setText("11");
    w->PushButton1_Action();
    QCOMPARE(alerts().size(), 2);
    QCOMPARE(alerts()[1].source, QString("StaticText10"));
    QCOMPARE(alerts()[1].status, QString("Not right: the correct answer was 84 / 7 = 12"));
    // The window's description is still that status after the hook ran, not only while announcing.
    QCOMPARE(spokenDescription(w), alerts()[1].status);

    // "OK" is offered once in the first cycle, and said once, not at every turn of the cycle.
    for (int i = 0; i < 17 * 3; ++i)
        w->Timer2_Action();
    // After 51 ticks of Timer2, exactly one more announcement exists, from the OK button, so the
    // repeated cycles added none.
    QCOMPARE(alerts().size(), 3);
    QCOMPARE(alerts()[2].source, QString("BevelButton2"));
    QCOMPARE(alerts()[2].status, QString("Press Return to go on."));

    // Pressing OK moves on; draw 74 gives 45 / 9.
    w->PushButton2_Action();
    QCOMPARE(w->accessibleDescription(), QString("45 divided by 9"));
}

// Each row gives a window, a draw index into a bank of 70, the blank filled wrongly, the answer
// text, and the spoken name of that blank as listed in controlsHaveNamesAndDescriptions_data.
void tst_accessibility::longFeedbackIsAnnounced_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("wrongBlank");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("corrected");
    // Index 44 gives 81 / 3 = 27; "9" in the ones-digit blank is wrong, since that digit is 7.
    QTest::newRow("long 81/3") << "MainWindow2" << 44 << "EditField4"
                               << "81 / 3 = 27"
                               << "quotient, ones digit";
    // Index 4 gives 92 / 8 = 11 r 4; "9" in the remainder blank is wrong, since the remainder is
    // 4.
    QTest::newRow("remainders 92/8") << "MainWindow3" << 4 << "EditField7"
                                     << "92 / 8 = 11 r 4"
                                     << "remainder";
}

void tst_accessibility::longFeedbackIsAnnounced()
{
    QFETCH(QString, window);
    QFETCH(int, index);
    QFETCH(QString, wrongBlank);
    QFETCH(QString, answer);
    QFETCH(QString, corrected);

    // Queued in order: the row's problem first, then index + 1 for the problem that follows
    // Continue.
    drawIndexes({index, index + 1, index + 2}, 70);
    // Rows for MainWindow2 run in "long" mode, all others in "longwremainders".
    startRound(window == "MainWindow2" ? "long" : "longwremainders", 10);
    auto *w = static_cast<LongDivisionWindow *>(openWindow(window));
    // Dividend and divisor are read from the labels, so the expected description needs no per-row
    // numbers.
    const QString dividend = w->StaticText1->text();
    const QString divisor = w->StaticText2->text();
    QCOMPARE(w->accessibleDescription(),
             dividend + " divided by " + divisor + ": fill in every blank, then press Return.");

    // Fills each blank with the text the window expects at that position, except the blank whose
    // object name equals wrong, which gets "9"; with a null string, every named blank gets its
    // expected text.
    auto fill = [&](const QString &wrong) {
        for (int i = 0; i < w->blanks().size(); ++i) {
            QLineEdit *b = w->blanks()[i];
            b->setText(b->objectName() == wrong ? QString("9") : w->expectedText(i));
        }
    };

    fill(wrongBlank);
    // Check My Work with one wrong blank makes one announcement, from StaticText3, asking for
    // Return.
    w->PushButton1_Action();
    QCOMPARE(alerts().size(), 1);
    QCOMPARE(alerts()[0].source, QString("StaticText3"));
    QCOMPARE(alerts()[0].status, QString("Not right. Press Return to show the correct answer."));

    w->PushButton2_Action(); // Show Correct Answer
    // The second announcement, from StaticText4, gives the whole answer and the spoken name of the
    // corrected blank, e.g. "quotient, ones digit".
    QCOMPARE(alerts().size(), 2);
    QCOMPARE(alerts()[1].source, QString("StaticText4"));
    QCOMPARE(alerts()[1].status,
             "The correct answer was " + answer + ". Corrected: " + corrected + ". Press Return to go on.");

    w->PushButton2_Action(); // Continue
    fill(QString());
    // With every blank right, the check makes a third announcement, from StaticText8.
    w->PushButton1_Action();
    QCOMPARE(alerts().size(), 3);
    QCOMPARE(alerts()[2].source, QString("StaticText8"));
    // StaticText1 is read after the check, so the announcement must already name the next
    // problem's dividend; only the start is compared.
    QVERIFY2(alerts()[2].status.startsWith("Right! Next: " + w->StaticText1->text() + " divided by "),
             qPrintable(alerts()[2].status));
}

void tst_accessibility::resultsAreTheWindowStatus()
{
    // Globals set directly, as at the end of a round: 7 right out of 10 in simple mode, in 45
    // seconds.
    mGlobals.mode = "simple";
    mGlobals.iTotalProbs = 10;
    mGlobals.score = 7;
    mGlobals.isTimerOn = true;
    mGlobals.seconds = 45;
    EndGame *w = Windows::show<EndGame>();
    QCOMPARE(
        w->accessibleDescription(),
        QString("You scored 7 out of 10 questions, practicing simple division. Your time was 45 seconds."));
    // Closing and settling before showing again makes show build a new window that reads the
    // changed timer setting.
    Windows::close<EndGame>();
    TestSupport::settle();

    // With the timer off, the time sentence is left out of the status.
    mGlobals.isTimerOn = false;
    w = Windows::show<EndGame>();
    QCOMPARE(w->accessibleDescription(),
             QString("You scored 7 out of 10 questions, practicing simple division."));
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
