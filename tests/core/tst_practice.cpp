// A round of "Practise Mistakes" without windows: which problems it asks (the wrong ones, and the
// facts behind a wrong product of a long division), in which order, and how the practice round
// counts, scores and ends.
#include "core/problems/Banks.h"
#include "core/round/Practice.h"
#include "core/round/Round.h"
#include "core/state/Globals.h"

#include <QtTest>
#include <algorithm>
#include <memory>

namespace
{

using Kind = Problem::Kind;

Problem simple(qint32 dividend, qint32 divisor)
{
    return Problem::make(Kind::Simple, dividend, divisor);
}

Problem longOne(qint32 dividend, qint32 divisor, Kind kind = Kind::Long)
{
    return Problem::make(kind, dividend, divisor);
}

// Every blank as the pupil fills them, right but for the ones named.
QList<std::pair<Blank, QString>> blanks(const Problem &p, const QList<Blank> &wrong)
{
    QList<Blank> order{Blank::QuotientTens, Blank::FirstProduct,  Blank::FirstDifference,
                       Blank::QuotientOnes, Blank::SecondProduct, Blank::SecondDifference};
    if (p.kind == Kind::LongWithRemainder)
        order.append(Blank::Remainder);
    QList<std::pair<Blank, QString>> filled;
    for (Blank b : order)
        filled.append({b, expectedText(p, b) + (wrong.contains(b) ? "9" : "")});
    return filled;
}

// Answers a long division with these blanks wrong (none: right), as the round records it.
Answer answered(const Problem &p, const QList<Blank> &wrong)
{
    mGlobals.iRemainingProbs = 10;
    p.putOnScreen();
    Round &r = Round::current();
    r.answerLong(blanks(p, wrong));
    return r.answers().last();
}

Answer answeredSimple(const Problem &p, bool right)
{
    mGlobals.iRemainingProbs = 10;
    p.putOnScreen();
    Round &r = Round::current();
    r.answerSimple(QString::number(right ? p.quotient() : p.quotient() + 1));
    return r.answers().last();
}

// randomReal gives these values in turn, then 0.
void randomReals(const QList<double> &values)
{
    auto queue = std::make_shared<QList<double>>(values);
    randomReal.replace([queue] { return queue->isEmpty() ? 0.0 : queue->takeFirst(); });
}

QList<Problem> sorted(QList<Problem> problems)
{
    std::sort(problems.begin(), problems.end(), [](const Problem &a, const Problem &b) {
        return std::tuple(int(a.kind), a.dividend, a.divisor) <
               std::tuple(int(b.kind), b.dividend, b.divisor);
    });
    return problems;
}

} // namespace

class tst_practice : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        mGlobals = {};
        Round::reset();
        Seams::restoreAll();
    }
    void cleanupTestCase() { Seams::restoreAll(); }

    // The facts a wrong long division brings: those of its first wrong blank when that is a
    // product, divisor x digit.
    void factsOfAWrongProduct_data()
    {
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<QList<Blank>>("wrong");
        QTest::addColumn<QList<Problem>>("facts");
        // 72 / 3 = 24: first product 3 x 2 = 6, second product 3 x 4 = 12.
        const Problem p = longOne(72, 3);
        QTest::newRow("first product")
            << p << QList<Blank>{Blank::FirstProduct} << QList<Problem>{simple(6, 3), simple(6, 2)};
        QTest::newRow("second product")
            << p << QList<Blank>{Blank::SecondProduct} << QList<Problem>{simple(12, 3), simple(12, 4)};
        QTest::newRow("the first wrong product of two")
            << p << QList<Blank>{Blank::SecondProduct, Blank::FirstProduct}
            << QList<Problem>{simple(6, 3), simple(6, 2)};
        // 56 / 4 = 14: 4 x 4 = 16 is one fact.
        QTest::newRow("equal factors, one fact")
            << longOne(56, 4) << QList<Blank>{Blank::SecondProduct} << QList<Problem>{simple(16, 4)};
        // 90 / 3 = 30: 3 x 0 = 0 brings no fact.
        QTest::newRow("a product of 0")
            << longOne(90, 3) << QList<Blank>{Blank::SecondProduct} << QList<Problem>{};
        QTest::newRow("with remainders")
            << longOne(92, 8, Kind::LongWithRemainder) << QList<Blank>{Blank::FirstProduct, Blank::Remainder}
            << QList<Problem>{simple(8, 8), simple(8, 1)};
        // Only a product that is the first wrong blank: the quotient before it went wrong.
        QTest::newRow("quotient first")
            << p << QList<Blank>{Blank::QuotientTens, Blank::FirstProduct} << QList<Problem>{};
        QTest::newRow("difference") << p << QList<Blank>{Blank::FirstDifference} << QList<Problem>{};
        QTest::newRow("remainder") << longOne(92, 8, Kind::LongWithRemainder)
                                   << QList<Blank>{Blank::Remainder} << QList<Problem>{};
        QTest::newRow("right") << p << QList<Blank>{} << QList<Problem>{};
    }
    void factsOfAWrongProduct()
    {
        QFETCH(Problem, problem);
        QFETCH(QList<Blank>, wrong);
        QFETCH(QList<Problem>, facts);
        mGlobals.mode = modeOfKind(problem.kind);
        Round::start();
        const Answer a = answered(problem, wrong);
        QCOMPARE(a.detail.right, wrong.isEmpty());
        QCOMPARE(factsOfWrongProduct(a), facts);
        // A practice round of this answer: the long division first, then its facts.
        if (!wrong.isEmpty()) {
            const QList<Problem> practice = practiceProblems({a});
            QCOMPARE(practice.value(0), problem);
            QCOMPARE(sorted(practice.mid(1)), sorted(facts));
        }
    }

    // Which blank went wrong first is kept with the answer, in the order the pupil fills them.
    void theFirstWrongBlankIsRecorded()
    {
        mGlobals.mode = "long";
        Round::start();
        QCOMPARE(answered(longOne(72, 3), {Blank::SecondDifference, Blank::QuotientOnes}).wrongBlank,
                 std::optional<Blank>(Blank::QuotientOnes));
        QCOMPARE(answered(longOne(72, 3), {}).wrongBlank, std::optional<Blank>());
        QCOMPARE(answeredSimple(simple(72, 9), false).wrongBlank, std::optional<Blank>());
    }

    // Exactly the wrong problems: every one, each once, none that was right.
    void exactlyTheWrongProblems()
    {
        mGlobals.mode = "simple";
        Round::start();
        QList<Answer> all;
        const QList<Problem> asked{simple(72, 9), simple(56, 7), simple(81, 9), simple(48, 6),
                                   simple(63, 7), simple(72, 9), simple(36, 4)};
        const QList<bool> right{false, true, false, true, false, false, true};
        for (int i = 0; i < asked.size(); ++i)
            answeredSimple(asked[i], right[i]);
        const QList<Problem> practice = practiceProblems(Round::current().wrongAnswers());
        // 72 / 9 was missed twice: it comes once.
        QCOMPARE(sorted(practice), sorted({simple(72, 9), simple(81, 9), simple(63, 7)}));
    }

    // A wrong simple fact that a wrong product brings again comes once; two products of the same
    // fact bring it once.
    void noProblemTwice()
    {
        mGlobals.mode = "long";
        Round::start();
        QList<Answer> wrong;
        wrong << answered(longOne(72, 3), {Blank::FirstProduct});  // 3 x 2: 6 / 3, 6 / 2
        wrong << answered(longOne(64, 2), {Blank::SecondProduct}); // 2 x 2: 4 / 2
        wrong << answered(longOne(26, 2), {Blank::FirstProduct});  // 2 x 1: 2 / 2, 2 / 1
        wrong << answered(longOne(68, 2), {Blank::FirstProduct});  // 2 x 3: 6 / 2, 6 / 3 again
        wrong << answeredSimple(simple(6, 2), false);              // and 6 / 2 itself
        const QList<Problem> practice = practiceProblems(wrong);
        QCOMPARE(practice.size(), 4 + 5);
        QCOMPARE(sorted(practice),
                 sorted({longOne(72, 3), longOne(64, 2), longOne(26, 2), longOne(68, 2), simple(6, 3),
                         simple(6, 2), simple(4, 2), simple(2, 2), simple(2, 1)}));
        // The long problems first, then the facts: one change of window in the round.
        for (int i = 0; i < practice.size(); ++i)
            QCOMPARE(practice[i].kind == Kind::Simple, i >= 4);
    }

    // The order comes from randomReal, a group at a time, and is never the order the problems
    // were missed in.
    void theOrderComesFromRandomReal_data()
    {
        QTest::addColumn<QList<double>>("reals");
        QTest::addColumn<QList<int>>("order"); // indexes of the wrong answers
        // Fisher-Yates from the end: 0.0 swaps the last with the first, and so on.
        QTest::newRow("all 0") << QList<double>{0.0, 0.0, 0.0} << QList<int>{1, 2, 3, 0};
        QTest::newRow("mixed") << QList<double>{0.5, 0.9, 0.1} << QList<int>{1, 0, 3, 2};
        QTest::newRow("as missed: turned by one")
            << QList<double>{0.99, 0.99, 0.99} << QList<int>{1, 2, 3, 0};
    }
    void theOrderComesFromRandomReal()
    {
        QFETCH(QList<double>, reals);
        QFETCH(QList<int>, order);
        mGlobals.mode = "simple";
        Round::start();
        const QList<Problem> missed{simple(72, 9), simple(81, 9), simple(63, 7), simple(48, 8)};
        for (const Problem &p : missed)
            answeredSimple(p, false);
        randomReals(reals);
        QList<Problem> expected;
        for (int i : order)
            expected << missed[i];
        QCOMPARE(practiceProblems(Round::current().wrongAnswers()), expected);
    }

    // The practice round counts its own problems from a score and a clock of 0, says so in its
    // results, and leaves the set-up window's number of problems as it was chosen.
    void aPracticeRoundCountsAfresh_data()
    {
        QTest::addColumn<bool>("finished");
        QTest::newRow("finished") << true;
        QTest::newRow("ended early") << false;
    }
    void aPracticeRoundCountsAfresh()
    {
        QFETCH(bool, finished);
        mGlobals.iTotalProbs = mGlobals.iRemainingProbs = 25;
        mGlobals.mode = "simple";
        mGlobals.isTimerOn = true;
        Round::start();
        answeredSimple(simple(72, 9), false);
        answeredSimple(simple(81, 9), false);
        mGlobals.score = 23;
        mGlobals.minutes = 4;
        mGlobals.seconds = 9;
        Round::current().finish();

        Round &practice = Round::startPractice(practiceProblems(Round::current().wrongAnswers()));
        QCOMPARE(mGlobals.iTotalProbs, 2);
        QCOMPARE(mGlobals.iRemainingProbs, 2);
        QCOMPARE(mGlobals.score, 0);
        QCOMPARE(mGlobals.seconds + mGlobals.minutes + mGlobals.Hours, 0);
        QVERIFY(mGlobals.isTimerOn);
        const Problem first = practice.drawProblem();
        practice.answerSimple(QString::number(first.quotient()));
        practice.tick();
        finished ? practice.finish() : practice.end();
        const RoundResults r = practice.results();
        QCOMPARE(r.scoreLine(), QString("You scored 1 out of 2 questions"));
        QCOMPARE(r.practiceLine(), QString("practicing your mistakes."));
        QCOMPARE(r.timeLine(), QString("Your time was 1 seconds."));
        QVERIFY(practice.detail({}, {}, {}).practice);
        QCOMPARE(practice.detail({}, {}, {}).kind, QString("simple"));
        // The set-up window offers 25 again.
        QCOMPARE(mGlobals.iTotalProbs, 25);

        // A practice round of a practice round still remembers the 25.
        Round::startPractice({simple(81, 9)});
        QCOMPARE(mGlobals.iTotalProbs, 1);
        Round::current().end();
        QCOMPARE(mGlobals.iTotalProbs, 25);
    }
};

QTEST_GUILESS_MAIN(tst_practice)
#include "tst_practice.moc"
