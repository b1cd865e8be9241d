#include "core/problems/Banks.h"
#include "core/round/Round.h"
#include "core/speech/Phrases.h"
#include "core/speech/Speech.h"
#include "core/state/Globals.h"
#include "gui/drills/MainWindow.h"
#include "gui/kit/Menu.h"
#include "gui/kit/Windows.h"
#include "gui/results/EndGame.h"
#include "gui/setup/chooseLevel.h"
#include "shell/App.h"
#include "shell/Flow.h"
#include "support/Play.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

// Read Aloud through the windows: the switch in the set-up window's "Speech" menu, what each
// drill window says and when, and a switch that cannot be turned on where no voice speaks.

using TestSupport::spoken;
using Kind = Problem::Kind;

namespace
{

QMenu *speechMenu(chooseLevel *w)
{
    auto *menu = w->menuBar()->findChild<QMenu *>("SpeechMenu");
    if (!menu)
        qFatal("the set-up window has no Speech menu");
    return menu;
}

// Opens the Speech menu of the set-up window as a pupil does, and closes it again.
void openSpeechMenu(chooseLevel *w)
{
    QMenu *menu = speechMenu(w);
    menu->popup(w->mapToGlobal(QPoint(0, 0)));
    TestSupport::settle();
    menu->hide();
    TestSupport::settle();
}

// Read Aloud on, from the set-up window's menu.
void switchOn()
{
    chooseLevel *w = Windows::show<chooseLevel>();
    openSpeechMenu(w);
    Menu::instance().SpeechReadAloud->trigger();
    if (!Speech::readAloud())
        qFatal("Read Aloud did not switch on");
    w->close();
    TestSupport::settle();
}

} // namespace

class tst_readaloud : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestSupport::resetProgram(); }
    void cleanupTestCase() { TestSupport::resetProgram(); }

    void theSwitchIsInTheSetUpWindowOnly();
    void simpleRoundIsSpokenInOrder();
    void longDivisionIsSpokenInOrder_data();
    void longDivisionIsSpokenInOrder();
    void offSaysNothingAndTheSoundsStayTheSame();
    void aPracticeRoundSaysRightAcrossTheChangeOfWindow();
    void noVoiceDisablesTheSwitch_data();
    void noVoiceDisablesTheSwitch();
    void theSwitchIsReachedByKeyboard();
};

// Off at start; the voice is looked for when the menu first opens, not as the program starts.
void tst_readaloud::theSwitchIsInTheSetUpWindowOnly()
{
    int looked = 0;
    Speech::openVoice.replace([&looked] {
        ++looked;
        return std::optional<QString>();
    });
    QVERIFY(static_cast<App *>(QCoreApplication::instance())->start());
    auto *w = Windows::find<chooseLevel>();
    QVERIFY(w);
    QAction *readAloud = Menu::instance().SpeechReadAloud;
    QVERIFY(readAloud->isCheckable());
    QVERIFY(!readAloud->isChecked());
    QCOMPARE(speechMenu(w)->actions(), QList<QAction *>{readAloud});
    QCOMPARE(looked, 0);
    openSpeechMenu(w);
    openSpeechMenu(w);
    QCOMPARE(looked, 1);
    QVERIFY(readAloud->isEnabled());
    QCOMPARE(readAloud->toolTip(), Menu::readAloudTip);

    // The drill windows have no such menu.
    Play::begin("simple", 2);
    QVERIFY(!Windows::find<MainWindow>()->menuBar()->findChild<QMenu *>("SpeechMenu"));
}

// Each new problem, "Right!", and a wrong answer with the right one; a right answer and the next
// problem are said in one, so that neither cuts the other short.
void tst_readaloud::simpleRoundIsSpokenInOrder()
{
    switchOn();
    // 72/9, 84/7, 63/9 from the simple bank.
    Play::drawIndexes({71, 51, 72}, 201);
    Play::begin("simple", 3);
    QCOMPARE(spoken(), QStringList{"Seventy-two divided by nine."});
    Play::simple(true);
    Play::simple(false);
    Play::simple(true);
    QVERIFY(Windows::find<EndGame>());
    QCOMPARE(spoken(), QStringList({"Seventy-two divided by nine.", "Right! Eighty-four divided by seven.",
                                    "Not right. Eighty-four divided by seven is twelve.",
                                    "Sixty-three divided by nine.", "Right!"}));
}

void tst_readaloud::longDivisionIsSpokenInOrder_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("wrongBlank");
    QTest::addColumn<QStringList>("said"); // for the first problem, wrong
    // 81 / 3 = 27; 92 / 8 = 11 r 4.
    QTest::newRow("first product") << "long" << 44 << "EditField2"
                                   << QStringList{
                                          "Eighty-one divided by three.",
                                          "Not right. The first product is wrong: three times two is six.",
                                          "Eighty-one divided by three is twenty-seven."};
    QTest::newRow("second product")
        << "long" << 44 << "EditField5"
        << QStringList{"Eighty-one divided by three.",
                       "Not right. The second product is wrong: three times seven is twenty-one.",
                       "Eighty-one divided by three is twenty-seven."};
    QTest::newRow("tens digit") << "long" << 44 << "EditField1"
                                << QStringList{"Eighty-one divided by three.",
                                               "Not right. The tens digit of the quotient should be two.",
                                               "Eighty-one divided by three is twenty-seven."};
    QTest::newRow("remainder") << "longwremainders" << 4 << "EditField7"
                               << QStringList{"Ninety-two divided by eight.",
                                              "Not right. The remainder should be four.",
                                              "Ninety-two divided by eight is eleven, remainder four."};
}

// The problem, the step that went wrong first, the correct answer when it is shown, then the
// next problem on "Continue"; "Right!" after the last.
void tst_readaloud::longDivisionIsSpokenInOrder()
{
    QFETCH(QString, mode);
    QFETCH(int, index);
    QFETCH(QString, wrongBlank);
    QFETCH(QStringList, said);
    switchOn();
    Play::drawIndexes({index}, 71);
    Play::begin(mode, 2);
    const Problem first = Play::longDivision({wrongBlank});
    const Problem second = Play::longDivision();
    QVERIFY(Windows::find<EndGame>());
    QCOMPARE(spoken(), said + QStringList({Phrases::problem(second), "Right!"}));
    QVERIFY(first != second);
}

// With Read Aloud off (or switched off again) nothing is said; the sounds are the same either way.
void tst_readaloud::offSaysNothingAndTheSoundsStayTheSame()
{
    QStringList sounds[2];
    for (bool on : {true, false}) {
        TestSupport::resetProgram();
        if (on)
            switchOn();
        Play::drawIndexes({71, 51}, 201);
        Play::begin("simple", 2);
        Play::simple(false);
        Play::simple(true);
        QCOMPARE(spoken().isEmpty(), !on);
        sounds[on] = TestSupport::soundsPlayed();
    }
    QCOMPARE(sounds[0], sounds[1]);

    switchOn();
    Menu::instance().SpeechReadAloud->trigger(); // off again
    QVERIFY(!Speech::readAloud());
    spoken().clear();
    Play::begin("long", 1);
    Play::longDivision({"EditField2"});
    QVERIFY(spoken().isEmpty());
}

// After the last long problem of a practice round, answered right, the simple drill opens and
// says "Right!" with its first fact.
void tst_readaloud::aPracticeRoundSaysRightAcrossTheChangeOfWindow()
{
    switchOn();
    Play::drawIndexes({44}, 71);
    Play::begin("long", 1);
    Play::longDivision({"EditField2"}); // 3 x 2 wrong: 6 / 3 and 6 / 2 come with it
    QPushButton *practise = Windows::find<EndGame>()->BevelButton5;
    randomReal.replace([] { return 0.0; }); // 6 / 2 first
    spoken().clear();
    practise->click();
    TestSupport::settle();
    Play::longDivision();
    QCOMPARE(Play::drill(), QString("MainWindow"));
    QCOMPARE(spoken(), QStringList({"Eighty-one divided by three.", "Right! Six divided by two."}));
}

void tst_readaloud::noVoiceDisablesTheSwitch_data()
{
    QTest::addColumn<QString>("why");
    QTest::newRow("no voice") << Speech::noVoiceText;
    QTest::newRow("no sound output") << Speech::noSoundText;
}

// Where no voice can speak, the switch is disabled and says why; nothing is said and nothing
// fails, and the program goes on as without Read Aloud.
void tst_readaloud::noVoiceDisablesTheSwitch()
{
    QFETCH(QString, why);
    Speech::openVoice.replace([why] { return std::optional<QString>(why); });
    chooseLevel *w = Windows::show<chooseLevel>();
    QAction *readAloud = Menu::instance().SpeechReadAloud;
    QVERIFY(readAloud->isEnabled());
    openSpeechMenu(w);
    QVERIFY(!readAloud->isEnabled());
    QCOMPARE(readAloud->toolTip(), why);
    readAloud->trigger();
    QVERIFY(!readAloud->isChecked());
    QVERIFY(!Speech::readAloud());

    // Switched on by other means than the menu (a screen reader's action): it goes off again.
    readAloud->setEnabled(true);
    readAloud->setChecked(true);
    QVERIFY(!readAloud->isChecked());
    QVERIFY(!readAloud->isEnabled());
    QVERIFY(!Speech::readAloud());

    w->PushButton1->click();
    TestSupport::settle();
    Play::simple(false);
    QVERIFY(spoken().isEmpty());
}

// Alt, then Left from "File" round to "Speech", Down opens it on "Read Aloud", Return switches.
void tst_readaloud::theSwitchIsReachedByKeyboard()
{
    chooseLevel *w = Windows::show<chooseLevel>();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget *target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                            : QApplication::focusWidget();
        QTest::keyClick(target, k, mods);
        TestSupport::settle();
    };
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
    TestSupport::settle();
    key(Qt::Key_Left);
    key(Qt::Key_Down);
    QWidget *menu = QApplication::activePopupWidget();
    QVERIFY2(menu, "no menu opened");
    QCOMPARE(menu->objectName(), QString("SpeechMenu"));
    key(Qt::Key_Return);
    QVERIFY(Menu::instance().SpeechReadAloud->isChecked());
    QVERIFY(Speech::readAloud());
}

// The program's own application object, whose start-up the first case runs.
int main(int argc, char **argv)
{
    App app(argc, argv);
    tst_readaloud test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_readaloud.moc"
