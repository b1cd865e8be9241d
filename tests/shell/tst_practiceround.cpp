#include "core/platform/Clock.h"
#include "core/problems/Banks.h"
#include "core/report/ScoreReport.h"
#include "core/round/Round.h"
#include "core/state/Globals.h"
#include "gui/drills/MainWindow.h"
#include "gui/drills/MainWindow2.h"
#include "gui/kit/Canvas.h"
#include "gui/kit/Windows.h"
#include "gui/results/Certificate.h"
#include "gui/results/EndGame.h"
#include "gui/setup/chooseLevel.h"
#include "shell/Flow.h"
#include "support/Play.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

// "Practise Mistakes": the results window offers the problems answered wrongly, a round of
// exactly those (and the facts behind a wrong product of a long division) is played in the drill
// windows, and its results, certificate and report say so, until a round has nothing wrong.

namespace
{

using Kind = Problem::Kind;

QList<Problem> sorted(QList<Problem> problems)
{
    std::sort(problems.begin(), problems.end(), [](const Problem &a, const Problem &b) {
        return std::tuple(int(a.kind), a.dividend, a.divisor) <
               std::tuple(int(b.kind), b.dividend, b.divisor);
    });
    return problems;
}

EndGame *results()
{
    auto *w = Windows::find<EndGame>();
    if (!w)
        qFatal("the results window is not open, but %s", qPrintable(Play::drill()));
    return w;
}

// "Practise Mistakes", as a click.
void practise()
{
    EndGame *w = results();
    if (!w->BevelButton5->isVisible())
        qFatal("Practise Mistakes is not offered");
    QTest::mouseClick(w->BevelButton5, Qt::LeftButton);
    TestSupport::settle();
}

QString labelText(const QString &window, const QString &label)
{
    ZWindow *w = Windows::find(window);
    if (!w)
        qFatal("%s is not open", qPrintable(window));
    return w->findChild<QLabel *>(label)->text();
}

QString pdfText(const QString &path)
{
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

} // namespace

class tst_practiceround : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void mistakesArePractisedUntilNoneIsWrong();
    void aPerfectRoundOffersNoPractice();
    void longDivisionBringsTheFactsOfAWrongProduct();
    void theWindowChangesWhereverTheKindDoes();
    void theResultsWindowMakesRoomForTheButton_data();
    void theResultsWindowMakesRoomForTheButton();
    void theButtonIsReachedByTab_data();
    void theButtonIsReachedByTab();
    void certificateAndReportSayPractice();
    void againAfterPracticeOffersTheRoundAsSetUp();

private:
    QTemporaryDir m_out;
    int m_printed = 0;
};

void tst_practiceround::init()
{
    TestSupport::resetProgram();
    Clock::now.replace([] { return QDateTime(QDate(2026, 1, 2), QTime(15, 4)); });
    m_printed = 0;
    Certificate::printer.replace([this]() -> std::unique_ptr<QPagedPaintDevice> {
        auto pdf = std::make_unique<QPdfWriter>(m_out.filePath(QString::number(++m_printed) + ".pdf"));
        pdf->setResolution(72);
        return pdf;
    });
}

void tst_practiceround::cleanupTestCase()
{
    TestSupport::resetProgram();
    Certificate::printer.restore();
}

// Three wrong answers: the practice round asks exactly those three, with a score, count and
// clock of its own; what is missed again comes again, and a perfect practice round ends it.
void tst_practiceround::mistakesArePractisedUntilNoneIsWrong()
{
    // 72/9, 84/7, 63/9, 56/7, 81/9, 36/9 from the simple bank.
    Play::drawIndexes({71, 51, 72, 55, 70, 75}, 201);
    Play::begin("simple", 6);
    QList<Problem> wrong;
    for (bool right : {true, false, true, false, false, true}) {
        const Problem p = Play::simple(right);
        if (!right)
            wrong << p;
    }
    QCOMPARE(wrong.size(), 3);
    QCOMPARE(results()->StaticText1->text(), QString("You scored 3 out of 6 questions"));
    QCOMPARE(results()->StaticText2->text(), QString("practicing simple division."));
    QCOMPARE(results()->BevelButton5->text(), QString("Practise Mistakes"));
    QVERIFY(results()->BevelButton5->isVisible());

    QPointer<EndGame> first(results());
    practise();
    QVERIFY(!first);
    QCOMPARE(Play::drill(), QString("MainWindow"));
    QCOMPARE(labelText("MainWindow", "StaticText1"), QString("Score: 0"));
    QCOMPARE(labelText("MainWindow", "StaticText2"), QString("Total Questions: 3"));
    QCOMPARE(labelText("MainWindow", "StaticText3"), QString("Questions Remaining: 3"));
    QCOMPARE(labelText("MainWindow", "StaticText4"), QString("Time: 0 Seconds"));
    QList<Problem> asked;
    QList<Problem> missedAgain;
    for (bool right : {false, true, true}) {
        asked << Play::simple(right);
        if (!right)
            missedAgain << asked.last();
    }
    QCOMPARE(sorted(asked), sorted(wrong));
    QVERIFY(asked != wrong); // in a new order
    QCOMPARE(results()->StaticText1->text(), QString("You scored 2 out of 3 questions"));
    QCOMPARE(results()->StaticText2->text(), QString("practicing your mistakes."));
    QVERIFY(Round::current().isPractice());
    QVERIFY(Round::current().detail({}, {}, {}).practice);
    QVERIFY(results()->BevelButton5->isVisible());

    practise();
    QCOMPARE(labelText("MainWindow", "StaticText2"), QString("Total Questions: 1"));
    QCOMPARE(Play::simple(true), missedAgain.first());
    QCOMPARE(results()->StaticText1->text(), QString("You scored 1 out of 1 questions"));
    QCOMPARE(results()->StaticText2->text(), QString("practicing your mistakes."));
    QVERIFY(!results()->BevelButton5->isVisible());
    QCOMPARE(results()->contentSize(), QSize(487, 197));
}

void tst_practiceround::aPerfectRoundOffersNoPractice()
{
    Play::begin("long", 3);
    for (int i = 0; i < 3; ++i)
        Play::longDivision();
    QCOMPARE(results()->StaticText1->text(), QString("You scored 3 out of 3 questions"));
    QVERIFY(!results()->BevelButton5->isVisible());
    QVERIFY(!results()->BevelButton5->isVisibleTo(results()));
    QCOMPARE(results()->contentSize(), QSize(487, 197));
}

// A long division whose product went wrong brings that product's two facts: the long problems
// come first in the long-division window, then the facts in the simple drill, in one round whose
// score, count and clock go on across the change of window.
void tst_practiceround::longDivisionBringsTheFactsOfAWrongProduct()
{
    // 81/3 = 27 (3 x 2 wrong), 96/8 right, 72/6 = 12 (6 x 2 wrong), 84/7 (a difference wrong).
    Play::drawIndexes({44, 4, 3, 11}, 71);
    Play::begin("long", 4);
    const Problem p0 = Play::longDivision({"EditField2"});
    Play::longDivision();
    const Problem p2 = Play::longDivision({"EditField5"});
    const Problem p3 = Play::longDivision({"EditField3"});
    QCOMPARE(p0, Problem::make(Kind::Long, 81, 3));
    QCOMPARE(p2, Problem::make(Kind::Long, 72, 6));
    QCOMPARE(p3, Problem::make(Kind::Long, 84, 7));
    QCOMPARE(results()->StaticText1->text(), QString("You scored 1 out of 4 questions"));

    practise();
    QCOMPARE(Play::drill(), QString("MainWindow2"));
    QCOMPARE(labelText("MainWindow2", "StaticText9"), QString("Total Questions: 7"));
    QList<Problem> asked;
    asked << Play::longDivision();
    asked << Play::longDivision();
    Windows::find<MainWindow2>()->Timer1_Action();
    Windows::find<MainWindow2>()->Timer1_Action();
    // The last long one wrong, at its tens digit: no new facts; "Continue" hands on.
    QPointer<ZWindow> longWindow(Windows::find("MainWindow2"));
    asked << Play::longDivision({"EditField1"});
    QVERIFY(!longWindow);
    QCOMPARE(Play::drill(), QString("MainWindow"));
    QCOMPARE(sorted(asked), sorted({p0, p2, p3}));
    // The simple drill goes on with the round.
    QCOMPARE(labelText("MainWindow", "StaticText1"), QString("Score: 2"));
    QCOMPARE(labelText("MainWindow", "StaticText2"), QString("Total Questions: 7"));
    QCOMPARE(labelText("MainWindow", "StaticText3"), QString("Questions Remaining: 4"));
    QCOMPARE(labelText("MainWindow", "StaticText4"), QString("Time: 2 Seconds"));
    QList<Problem> facts;
    for (bool right : {true, true, false, true})
        facts << Play::simple(right);
    QCOMPARE(sorted(facts), sorted({Problem::make(Kind::Simple, 6, 3), Problem::make(Kind::Simple, 6, 2),
                                    Problem::make(Kind::Simple, 12, 6), Problem::make(Kind::Simple, 12, 2)}));
    QCOMPARE(Play::drill(), QString());
    QCOMPARE(results()->StaticText1->text(), QString("You scored 5 out of 7 questions"));
    QCOMPARE(results()->StaticText2->text(), QString("practicing your mistakes."));
    QCOMPARE(results()->StaticText3->text(), QString("Your time was 2 seconds."));
    const RoundDetail detail = Round::current().detail({}, {}, {});
    QVERIFY(detail.practice);
    QCOMPARE(detail.kind, QString("long"));
    QCOMPARE(detail.problems.size(), 7);

    // The two missed again: the long one first, in its own window, then the fact.
    practise();
    QCOMPARE(Play::drill(), QString("MainWindow2"));
    QCOMPARE(Play::longDivision(), asked.last());
    QCOMPARE(Play::drill(), QString("MainWindow"));
    QCOMPARE(labelText("MainWindow", "StaticText1"), QString("Score: 1"));
    QCOMPARE(Play::simple(true), facts[2]);
    QCOMPARE(results()->StaticText1->text(), QString("You scored 2 out of 2 questions"));
    QVERIFY(!results()->BevelButton5->isVisible());
}

// The drill windows hand a round on wherever the next problem is of another kind, after a right
// answer and after the feedback of a wrong one, either way.
void tst_practiceround::theWindowChangesWhereverTheKindDoes()
{
    mGlobals.mode = "long";
    mGlobals.isTimerOn = true;
    Round::start();
    Round::startPractice({Problem::make(Kind::Simple, 56, 7), Problem::make(Kind::Long, 84, 4),
                          Problem::make(Kind::Simple, 12, 3), Problem::make(Kind::Long, 96, 8)});
    Flow::continueRound();
    QCOMPARE(Play::drill(), QString("MainWindow"));
    QCOMPARE(Play::simple(true), Problem::make(Kind::Simple, 56, 7));
    QCOMPARE(Play::drill(), QString("MainWindow2"));
    QCOMPARE(labelText("MainWindow2", "StaticText8"), QString("Score: 1"));
    QCOMPARE(Play::longDivision({"EditField6"}), Problem::make(Kind::Long, 84, 4));
    QCOMPARE(Play::drill(), QString("MainWindow"));
    QCOMPARE(labelText("MainWindow", "StaticText3"), QString("Questions Remaining: 2"));
    QCOMPARE(Play::simple(false), Problem::make(Kind::Simple, 12, 3));
    QCOMPARE(Play::drill(), QString("MainWindow2"));
    QCOMPARE(Play::longDivision(), Problem::make(Kind::Long, 96, 8));
    QCOMPARE(Windows::openWindows().size(), 1);
    QCOMPARE(results()->StaticText1->text(), QString("You scored 2 out of 4 questions"));
}

void tst_practiceround::theResultsWindowMakesRoomForTheButton_data()
{
    QTest::addColumn<bool>("reporting");
    QTest::newRow("short form") << false;
    QTest::newRow("name section open at once") << true;
}

// The button needs the short form to grow by a row, not the name section; every designed control
// keeps its place, and the name section is shown only when it is open.
void tst_practiceround::theResultsWindowMakesRoomForTheButton()
{
    QFETCH(bool, reporting);
    mGlobals.bTalliboxActive = reporting;
    mGlobals.sTalliboxProgID = reporting ? "room12" : "";
    Play::begin("simple", 2);
    Play::simple(false);
    Play::simple(true);
    EndGame *w = results();
    const QList<std::pair<QString, QRect>> designed{
        {"Canvas1", {-8, -6, 20, 310}},       {"Canvas2", {152, 15, 178, 156}},
        {"StaticText1", {17, 15, 464, 30}},   {"StaticText2", {17, 50, 464, 60}},
        {"StaticText3", {17, 114, 464, 30}},  {"BevelButton1", {52, 151, 92, 31}},
        {"BevelButton2", {197, 151, 92, 31}}, {"BevelButton3", {342, 151, 92, 31}},
        {"StaticText5", {51, 194, 246, 30}},  {"EditField1", {52, 228, 383, 30}},
        {"StaticText4", {53, 263, 277, 30}},  {"BevelButton4", {342, 263, 92, 31}},
        {"PushButton3", {536, 314, 69, 20}},  {"PushButton4", {536, 478, 69, 20}}};
    for (const auto &[name, rect] : designed)
        QCOMPARE(w->content()->findChild<QWidget *>(name)->geometry(), rect);
    QStringList nameSection{"StaticText5", "EditField1", "StaticText4", "BevelButton4"};
    auto sectionShown = [&] {
        int shown = 0;
        for (const QString &name : nameSection)
            shown += w->content()->findChild<QWidget *>(name)->isVisibleTo(w);
        return shown;
    };

    // One place in both forms: under "Quit", in the row of "Your name:" beside its text.
    const QRect place(234, 194, 200, 31);
    QCOMPARE(w->BevelButton5->geometry(), place);
    if (!reporting) {
        // Short form: grown by that row, showing nothing of the name section.
        QCOMPARE(w->contentSize(), QSize(487, 240));
        QCOMPARE(sectionShown(), 0);
        QTest::mouseClick(w->BevelButton1, Qt::LeftButton);
    }
    // Name section: as tall as ever.
    QCOMPARE(w->contentSize(), QSize(487, 302));
    QCOMPARE(w->BevelButton5->geometry(), place);
    QCOMPARE(sectionShown(), 4);
    QVERIFY(w->EditField1->isEnabled());
    QVERIFY(51 + w->StaticText5->fontMetrics().horizontalAdvance(w->StaticText5->text()) < place.left());
    for (const char *name : {"EditField1", "StaticText4", "BevelButton4", "BevelButton3"})
        QVERIFY(!w->content()->findChild<QWidget *>(name)->geometry().intersects(place));

    // Printed: back to the short form.
    QTest::keyClicks(w->EditField1, "Ann");
    QTest::keyClick(w->EditField1, Qt::Key_Return);
    QCOMPARE(m_printed, 1);
    QCOMPARE(w->contentSize(), QSize(487, 240));
    QCOMPARE(w->BevelButton5->geometry(), place);
    QCOMPARE(sectionShown(), 0);
    QCOMPARE(w->EditField1->text(), QString("Ann"));

    // What a screen reader says of it.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w->BevelButton5);
    QCOMPARE(a->text(QAccessible::Name), QString("Practise Mistakes"));
    QCOMPARE(a->text(QAccessible::Description),
             QString("Starts a round of the problems you answered wrongly, in a new order"));
    mGlobals.bTalliboxActive = false;
}

void tst_practiceround::theButtonIsReachedByTab_data()
{
    QTest::addColumn<bool>("nameSection");
    QTest::addColumn<QStringList>("tabStops"); // from "Again" on
    QTest::newRow("short form") << false << QStringList{"BevelButton3", "BevelButton5", "BevelButton1"};
    QTest::newRow("name section") << true
                                  << QStringList{"BevelButton3", "BevelButton5", "EditField1", "BevelButton4",
                                                 "BevelButton1"};
}

// After "Quit" and before the name field, as the rows lie on the screen; Space presses it.
void tst_practiceround::theButtonIsReachedByTab()
{
    QFETCH(bool, nameSection);
    QFETCH(QStringList, tabStops);
    Play::begin("simple", 1);
    Play::simple(false);
    EndGame *w = results();
    if (nameSection)
        w->BevelButton1->click();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->BevelButton2->setFocus();
    for (const QString &stop : tabStops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), stop);
    }
    w->BevelButton5->setFocus();
    QTest::keyClick(w->BevelButton5, Qt::Key_Space);
    TestSupport::settle();
    QVERIFY(!Windows::find<EndGame>());
    QCOMPARE(Play::drill(), QString("MainWindow"));
    QCOMPARE(Round::current().results().total, 1);
}

// The practice line of the results window is the one the certificate prints and the report
// carries; the round before is reported with its own line as its results window closes.
void tst_practiceround::certificateAndReportSayPractice()
{
    mGlobals.bTalliboxActive = true;
    mGlobals.sTalliboxProgID = "room12";
    Play::begin("long", 2);
    Play::longDivision({"EditField4"});
    Play::longDivision();
    QTest::keyClicks(results()->EditField1, "Ann");
    practise();
    QCOMPARE(TestSupport::reportsSent().size(), 1);
    QVERIFY2(
        TestSupport::reportsSent()[0].contains(
            "Ann,Zorvadi 3.3,You scored 1 out of 2 questions practicing long division with no remainders."),
        qPrintable(TestSupport::reportsSent()[0]));

    Play::longDivision();
    EndGame *w = results();
    QCOMPARE(w->StaticText2->text(), QString("practicing your mistakes."));
    QCOMPARE(w->contentSize(), QSize(487, 302)); // perfect: no button
    QTest::keyClicks(w->EditField1, "Ann");
    QTest::keyClick(w->EditField1, Qt::Key_Return);
    QCOMPARE(m_printed, 1);
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        const QString page = pdfText(m_out.filePath("1.pdf"));
        QVERIFY2(page.contains("You scored 1 out of 1 questions practicing your mistakes."),
                 qPrintable(page));
    }
    QTest::mouseClick(w->BevelButton2, Qt::LeftButton); // Again
    TestSupport::settle();
    QCOMPARE(TestSupport::reportsSent().size(), 2);
    QVERIFY2(TestSupport::reportsSent()[1].contains("Ann,Zorvadi 3.3,You scored 1 out of 1 questions "
                                                    "practicing your mistakes. Your time was 0 seconds."),
             qPrintable(TestSupport::reportsSent()[1]));
    mGlobals.bTalliboxActive = false;
}

// After a practice round the set-up window offers the round it set up, not the practice.
void tst_practiceround::againAfterPracticeOffersTheRoundAsSetUp()
{
    Play::begin("simple", 25, false);
    mGlobals.bUserTurnedOffTimer = true;
    for (int i = 0; i < 25; ++i)
        Play::simple(i != 3);
    practise();
    QCOMPARE(labelText("MainWindow", "StaticText2"), QString("Total Questions: 1"));
    Play::simple(true);
    QTest::mouseClick(results()->BevelButton2, Qt::LeftButton);
    TestSupport::settle();
    auto *setup = Windows::find<chooseLevel>();
    QVERIFY(setup);
    QVERIFY(setup->numberButtons[2]->isChecked()); // 25
    QVERIFY(setup->RadioButton1->isChecked());
    QVERIFY(setup->RadioButton16->isChecked());
}

QTEST_MAIN(tst_practiceround)
#include "tst_practiceround.moc"
