// The round as a unit without windows: what it hands out, how it scores and counts, what it
// records of every answer, when it is over, and the result lines it produces.
#include "core/platform/Clock.h"
#include "core/problems/Banks.h"
#include "core/round/Round.h"
#include "core/state/Globals.h"

#include <QtTest>

namespace
{
// The start time carries a +2 h offset (7200 s). init makes Clock::now return it, so started and
// ended compare exactly.
const QDateTime kStart(QDate(2026, 5, 3), QTime(10, 15, 2), QTimeZone(7200));

// Sets up a round as "Begin" leaves the program state.
Round &begin(const QString &mode, qint32 total, bool clock)
{
    mGlobals.iTotalProbs = total;
    mGlobals.iRemainingProbs = total;
    mGlobals.mode = mode;
    mGlobals.isTimerOn = clock;
    return Round::start();
}

using Blanks = QList<std::pair<Blank, QString>>;

// Every blank of a long division as the pupil fills them (the order of the Tab key), with the
// right text in each.
Blanks rightBlanks(const Problem &p)
{
    Blanks b{{Blank::QuotientTens, {}}, {Blank::FirstProduct, {}},  {Blank::FirstDifference, {}},
             {Blank::QuotientOnes, {}}, {Blank::SecondProduct, {}}, {Blank::SecondDifference, {}}};
    // Only a division with remainder has the seventh blank. Plain long division has six.
    if (p.kind == Problem::Kind::LongWithRemainder)
        b.append({Blank::Remainder, {}});
    for (auto &[blank, text] : b)
        text = expectedText(p, blank);
    return b;
}
} // namespace

class tst_round : public QObject
{
    Q_OBJECT

private:
    // This is the fake elapsed-time counter returned by the replaced Clock::elapsedMs. Tests set
    // it just before drawing or answering to control the measured milliseconds.
    qint64 m_ms = 0;

private slots:
    // Runs before every test. It clears program state and the round, puts the clock at 1000 ms and
    // now at kStart, and restores the real random source. The first answer of a round is therefore
    // timed from 1000 ms: answering at 4500 gives 3500.
    void init()
    {
        mGlobals = {};
        Round::reset();
        m_ms = 1000;
        Clock::elapsedMs.replace([this] { return m_ms; });
        Clock::now.replace([] { return kStart; });
        randomReal.restore();
    }
    // Puts every replaced seam back once the whole suite is done, so no fake clock outlives it.
    void cleanupTestCase() { Seams::restoreAll(); }

    void startTakesTheSettingsAndAFreshId()
    {
        Round &r = begin("longwremainders", 25, false);
        QCOMPARE(r.kind(), Problem::Kind::LongWithRemainder);
        QCOMPARE(r.started(), kStart);
        QCOMPARE(r.outcome(), Round::Outcome::Playing);
        QVERIFY(r.answers().isEmpty());
        const QUuid first = r.id();
        QVERIFY(!first.isNull());
        // A second start replaces the current round and gets a different id.
        QVERIFY(begin("simple", 10, true).id() != first);
        QCOMPARE(Round::current().kind(), Problem::Kind::Simple);
    }

    // The working the round works out must be the bank's own, entry for entry.
    void workingMatchesTheBanks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("long") << int(Problem::Kind::Long);
        QTest::newRow("with remainders") << int(Problem::Kind::LongWithRemainder);
    }
    // Walks bank entries 0 to 70. For each, the test fills the screen from the bank, checks that
    // Problem::make recomputes the same working from dividend and divisor alone, and checks that
    // putOnScreen writes back the same fields.
    void workingMatchesTheBanks()
    {
        QFETCH(int, kind);
        const auto k = Problem::Kind(kind);
        for (qint32 i = 0; i <= 70; ++i) {
            // State is cleared for each entry so fields left by the previous entry cannot make the
            // screen match by accident.
            mGlobals = {};
            if (k == Problem::Kind::Long)
                mLongTo100(i);
            else
                mLongTo100R(i);
            const Problem shown = Problem::onScreen(k);
            QCOMPARE(Problem::make(k, shown.dividend, shown.divisor), shown);
            // And back: putting it on screen writes the same fields.
            mGlobals = {};
            shown.putOnScreen();
            QCOMPARE(Problem::onScreen(k), shown);
        }
    }

    // An answer is right when its text, with blanks trimmed, reads as the whole number 8.
    // Fractions, words, "inf" and a blank between digits are wrong.
    void simpleAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("the quotient") << "8" << true;
        QTest::newRow("leading zeros") << "008" << true;
        QTest::newRow("another number") << "9" << false;
        QTest::newRow("a fraction") << "8.5" << false;
        QTest::newRow("not a number") << "eight" << false;
        QTest::newRow("infinity") << "inf" << false;
        QTest::newRow("blanks around") << " 8 " << true;
        QTest::newRow("blank between digits") << "0 8" << false;
    }
    void simpleAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        Round &r = begin("simple", 10, true);
        // The problem is put on screen directly rather than drawn, so no draw time is recorded.
        Problem::make(Problem::Kind::Simple, 72, 9).putOnScreen();
        m_ms = 4500;
        QCOMPARE(r.answerSimple(typed), right);
        // One answer uses up one problem whether it is right or wrong: remaining goes from 10 to
        // 9.
        QCOMPARE(mGlobals.iRemainingProbs, 9);
        QCOMPARE(mGlobals.score, right ? 1 : 0);
        QCOMPARE(r.answers().size(), 1);
        const ProblemDetail &d = r.answers().first().detail;
        QCOMPARE(d.dividend, 72);
        QCOMPARE(d.divisor, 9);
        QCOMPARE(d.quotient, 8);
        QCOMPARE(d.remainder, 0);
        QCOMPARE(d.answer, QStringList{typed});
        QCOMPARE(d.right, right);
        // A wrong simple answer records the step "answer"; a right one records an empty step.
        QCOMPARE(d.step, right ? QString() : QStringLiteral("answer"));
        QCOMPARE(d.ms, 3500); // from the start of the round: no problem was drawn
    }

    // An empty answer returns false but counts nothing: no problem is used up and no answer is
    // recorded.
    void anEmptyAnswerIsNoAnswer()
    {
        Round &r = begin("simple", 10, true);
        Problem::make(Problem::Kind::Simple, 72, 9).putOnScreen();
        QVERIFY(!r.answerSimple(QString()));
        QCOMPARE(mGlobals.iRemainingProbs, 10);
        QVERIFY(r.answers().isEmpty());
    }

    // Which step of the working went wrong first, in the order the blanks are filled.
    void firstWrongStepOfALongDivision_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("wrongBlanks");
        QTest::addColumn<QString>("step");
        const int l = int(Problem::Kind::Long), r = int(Problem::Kind::LongWithRemainder);
        QTest::newRow("all right") << l << QList<int>{} << QString();
        QTest::newRow("tens digit") << l << QList<int>{int(Blank::QuotientTens)} << "quotient";
        QTest::newRow("ones digit") << l << QList<int>{int(Blank::QuotientOnes)} << "quotient";
        QTest::newRow("first product") << l << QList<int>{int(Blank::FirstProduct)} << "product";
        QTest::newRow("second product") << r << QList<int>{int(Blank::SecondProduct)} << "product";
        QTest::newRow("first difference") << l << QList<int>{int(Blank::FirstDifference)} << "difference";
        QTest::newRow("second difference") << r << QList<int>{int(Blank::SecondDifference)} << "difference";
        QTest::newRow("remainder") << r << QList<int>{int(Blank::Remainder)} << "remainder";
        // The first product is filled before the ones digit: it is the first wrong step.
        QTest::newRow("product before quotient")
            << l << QList<int>{int(Blank::QuotientOnes), int(Blank::FirstProduct)} << "product";
        QTest::newRow("difference before product")
            << r << QList<int>{int(Blank::SecondProduct), int(Blank::FirstDifference)} << "difference";
    }
    void firstWrongStepOfALongDivision()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, wrongBlanks);
        QFETCH(QString, step);
        const auto k = Problem::Kind(kind);
        // modeOfKind turns the row's kind back into the mode text begin expects.
        Round &r = begin(modeOfKind(k), 10, true);
        // The problem is drawn at 2000 ms and checked at 9250 ms, so the recorded time is 7250 ms
        // from the draw, not from the round start.
        m_ms = 2000;
        const Problem p = r.drawProblem();
        QCOMPARE(p.kind, k);
        Blanks blanks = rightBlanks(p);
        QStringList typed;
        for (auto &[blank, text] : blanks) {
            if (wrongBlanks.contains(int(blank)))
                text = text + "0"; // one digit too many: never the right text
            typed.append(text);
        }
        m_ms = 9250;
        const bool right = wrongBlanks.isEmpty();
        QCOMPARE(r.answerLong(blanks), right);
        QCOMPARE(mGlobals.score, right ? 1 : 0);
        QCOMPARE(mGlobals.iRemainingProbs, 9);
        const Answer &a = r.answers().first();
        QCOMPARE(a.problem, p);
        QCOMPARE(a.detail.answer, typed);
        QCOMPARE(a.detail.right, right);
        QCOMPARE(a.detail.step, step);
        QCOMPARE(a.detail.ms, 7250); // from the problem appearing to its check
        // The recorded quotient joins the two digits: tens 2 and ones 4 give 24.
        QCOMPARE(a.detail.quotient, 10 * p.quotientTens + p.quotientOnes);
        // Only a division with remainder records its remainder; plain long division records 0.
        QCOMPARE(a.detail.remainder, k == Problem::Kind::LongWithRemainder ? p.dividend % p.divisor : 0);
    }

    // A blank is compared as text: " 5" or "05" is not the 5 the working needs.
    void blanksAreComparedAsText()
    {
        Round &r = begin("long", 10, false);
        const Problem p = r.drawProblem();
        Blanks blanks = rightBlanks(p);
        blanks[0].second = "0" + blanks[0].second;
        QVERIFY(!r.answerLong(blanks));
        QCOMPARE(r.answers().first().detail.step, QStringLiteral("quotient"));
    }

    // Answers are wrong when i % 3 == 0, that is for i = 0, 3, 6 and 9. That makes 4 wrong and 6
    // right. After the tenth answer isOver is true, yet the outcome stays Playing until finish is
    // called.
    void aRoundEndsAfterItsLastAnswer()
    {
        Round &r = begin("simple", 10, true);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(!r.isOver());
            const Problem p = r.drawProblem();
            // Adding one to the quotient guarantees a wrong answer.
            r.answerSimple(QString::number(i % 3 == 0 ? p.quotient() + 1 : p.quotient()));
        }
        QVERIFY(r.isOver());
        QCOMPARE(mGlobals.score, 6);
        QCOMPARE(r.answers().size(), 10);
        QCOMPARE(r.wrongAnswers().size(), 4);
        QCOMPARE(r.outcome(), Round::Outcome::Playing);
        const QDateTime later = kStart.addSecs(95);
        // Now is moved 95 s on, so the end time shows when finish ran, not when the round began.
        Clock::now.replace([later] { return later; });
        r.finish();
        // end after finish keeps Finished and the first end time.
        r.end(); // no second ending
        QCOMPARE(r.outcome(), Round::Outcome::Finished);
        QCOMPARE(r.ended(), later);
    }

    void endingARoundEarly()
    {
        // One problem is answered, a second is drawn but not answered, then the round is ended.
        // The outcome is Ended, and isOver stays false because problems remain.
        Round &r = begin("long", 20, true);
        const Problem p = r.drawProblem();
        r.answerLong(rightBlanks(p));
        r.drawProblem();
        r.end();
        QCOMPARE(r.outcome(), Round::Outcome::Ended);
        QVERIFY(!r.isOver());
        // The three arguments are pupil, record and host.
        const RoundDetail d = r.detail(QString(), "NoName,...", "pc-7");
        QCOMPARE(d.outcome, QStringLiteral("ended"));
        QCOMPARE(d.problems.size(), 1); // only the problems answered
        QCOMPARE(d.total, 20);
    }

    // 3725 ticks are 3600 + 120 + 5 seconds, so they roll into 1 hour, 2 minutes and 5 seconds.
    // The detail reports them again as 3725 seconds in total.
    void theClockTicksIntoTheProgramState()
    {
        Round &r = begin("simple", 10, true);
        for (int i = 0; i < 3725; ++i)
            r.tick();
        QCOMPARE(mGlobals.Hours, 1);
        QCOMPARE(mGlobals.minutes, 2);
        QCOMPARE(mGlobals.seconds, 5);
        QCOMPARE(r.results().timeLine(), QStringLiteral("Your time was 1:02:05."));
        QCOMPARE(r.detail({}, {}, {}).seconds, 3725u);
    }

    // Each mode runs with the clock on and off. With the clock off the time line is the fixed "__
    // seconds" text whatever time is stored.
    void resultLines_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("clock");
        QTest::addColumn<QString>("practiceLine");
        QTest::addColumn<QString>("timeLine");
        const QString noClock = "Your time was __ seconds.";
        for (const bool clock : {true, false}) {
            const char *c = clock ? "clock" : "no clock";
            const QString time = clock ? "Your time was 2:05." : noClock;
            QTest::addRow("simple, %s", c) << "simple" << clock << "practicing simple division." << time;
            QTest::addRow("long, %s", c)
                << "long" << clock << "practicing long division with no remainders." << time;
            QTest::addRow("remainders, %s", c)
                << "longwremainders" << clock << "practicing long division with remainders." << time;
        }
    }
    void resultLines()
    {
        QFETCH(QString, mode);
        QFETCH(bool, clock);
        QFETCH(QString, practiceLine);
        QFETCH(QString, timeLine);
        Round &r = begin(mode, 25, clock);
        // The score and time are written straight into program state after begin: 19 of 25 and 2
        // min 5 s, which shows as "2:05".
        mGlobals.score = 19;
        mGlobals.minutes = 2;
        mGlobals.seconds = 5;
        QCOMPARE(r.results().scoreLine(), QStringLiteral("You scored 19 out of 25 questions"));
        QCOMPARE(r.results().practiceLine(), practiceLine);
        QCOMPARE(r.results().timeLine(), timeLine);
    }

    void theDetailOfAFinishedRound()
    {
        Round &r = begin("simple", 10, true);
        Problem::make(Problem::Kind::Simple, 72, 9).putOnScreen();
        r.answerSimple("8");
        Problem::make(Problem::Kind::Simple, 56, 7).putOnScreen();
        // 56 / 7 is 8, so the typed "7" is wrong and the score ends at 1 of the two answers.
        r.answerSimple("7");
        // The seconds are set directly; the detail reads its seconds from program state.
        mGlobals.seconds = 45;
        r.finish();
        const RoundDetail d = r.detail("Ann", "Ann,Zorvadi 3.3,...", "pc-12");
        QCOMPARE(d.id, r.id());
        QCOMPARE(d.app, QStringLiteral("3.3"));
        QCOMPARE(d.host, QStringLiteral("pc-12"));
        QCOMPARE(d.pupil, QStringLiteral("Ann"));
        QCOMPARE(d.kind, QStringLiteral("simple"));
        QVERIFY(d.clock);
        QCOMPARE(d.started, kStart);
        // The end time equals the start because now is never moved in this test.
        QCOMPARE(d.ended, kStart);
        QCOMPARE(d.outcome, QStringLiteral("finished"));
        QCOMPARE(d.total, 10);
        QCOMPARE(d.score, 1);
        QCOMPARE(d.seconds, 45u);
        QCOMPARE(d.record, QStringLiteral("Ann,Zorvadi 3.3,..."));
        QVERIFY(!d.practice);
        QCOMPARE(d.problems.size(), 2);
        QCOMPARE(d.problems[1].step, QStringLiteral("answer"));
        QCOMPARE(d.problems[1].answer, QStringList{"7"});
    }

    void aPracticeRoundHandsOutItsProblemsInOrder()
    {
        begin("long", 10, false);
        const QList<Problem> problems{Problem::make(Problem::Kind::Long, 84, 4),
                                      Problem::make(Problem::Kind::Simple, 56, 7),
                                      Problem::make(Problem::Kind::Simple, 56, 8)};
        // The round takes its kind from the first listed problem, and total and remaining become
        // the list size, 3. Problems of another kind may follow in the same list.
        Round &r = Round::startPractice(problems);
        QVERIFY(r.isPractice());
        QCOMPARE(r.kind(), Problem::Kind::Long);
        QCOMPARE(mGlobals.iTotalProbs, 3);
        QCOMPARE(mGlobals.iRemainingProbs, 3);
        QCOMPARE(mGlobals.mode, QStringLiteral("long"));
        for (const Problem &want : problems) {
            // nextKind reports the kind of the problem the next draw will return, before it is
            // drawn.
            QCOMPARE(r.nextKind(), want.kind);
            QCOMPARE(r.drawProblem(), want);
            // Each draw writes the dividend and divisor into the two factor fields of program
            // state.
            QCOMPARE(mGlobals.iPrimaryFactorIs, want.dividend);
            QCOMPARE(mGlobals.iSecondaryFactorIs, want.divisor);
        }
        // One draw past the end keeps the last problem on screen.
        QCOMPARE(r.drawProblem(), problems.last());
        // A round started from a list is marked as practice in its detail.
        QVERIFY(r.detail({}, {}, {}).practice);
    }
};

QTEST_GUILESS_MAIN(tst_round)
#include "tst_round.moc"
