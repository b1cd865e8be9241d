#include "BankTables.h"
#include "ProblemState.h"
#include "core/problems/Banks.h"

#include <QTest>

#include <memory>
#include <stdexcept>

// The three pickers: how a random real becomes an index, the index each one must not draw
// again, and what they leave in the program state.
class tst_pickers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void scaledRealIsRounded_data();
    void scaledRealIsRounded();
    void avoidedIndexIsDrawnAgain_data();
    void avoidedIndexIsDrawnAgain();
    void firstDrawAfterStartIsNeverZero_data();
    void firstDrawAfterStartIsNeverZero();
    void index100ComesFromTheUpperPart();
    void previousIndexCarriesAcrossBanks();
    void sameProblemUnderAnotherIndexMayFollow_data();
    void sameProblemUnderAnotherIndexMayFollow();
    void realDrawsCoverTheBankWithoutRepeats_data();
    void realDrawsCoverTheBankWithoutRepeats();
    void realSourceGivesRealsBelowOne();
};

enum class Picker { Simple, Long, LongR };
Q_DECLARE_METATYPE(Picker)

namespace
{

// A fixed sequence of random reals; running out is a test failure, never an endless loop.
struct Feed {
    QList<double> values;
    qsizetype used = 0;
};

std::shared_ptr<Feed> feed(const QList<double> &values)
{
    auto f = std::make_shared<Feed>();
    f->values = values;
    randomReal.replace([f] {
        if (f->used >= f->values.size())
            throw std::runtime_error("the fed random sequence ran out");
        return f->values[f->used++];
    });
    return f;
}

qint32 lastIndex(Picker p)
{
    return p == Picker::Simple ? 200 : 70;
}

// The real that scales to exactly this index.
double realFor(Picker p, qint32 index)
{
    return double(index) / lastIndex(p);
}

bool pick(Picker p)
{
    try {
        switch (p) {
        case Picker::Simple:
            mSimpleGetProb();
            break;
        case Picker::Long:
            mLongGetProb();
            break;
        case Picker::LongR:
            mLongGetProbR();
            break;
        }
    } catch (const std::runtime_error &) {
        return false;
    }
    return true;
}

// The problem the picker left in the program state, in a form the test's own tables give too.
QString loadedProblem(Picker p)
{
    const Globals &g = mGlobals;
    if (p == Picker::Simple)
        return QString("%1/%2").arg(g.iPrimaryFactorIs).arg(g.iSecondaryFactorIs);
    QString s = QString("%1/%2=%3%4")
                    .arg(g.iPrimaryFactorIs)
                    .arg(g.iSecondaryFactorIs)
                    .arg(g.iAnswerDigit1)
                    .arg(g.iAnswerDigit2);
    if (p == Picker::LongR)
        s += QString("r%1").arg(g.iRemainder);
    return s;
}

// The problem the test's own tables hold under this index.
QString expectedProblem(Picker p, qint32 index)
{
    if (p == Picker::Simple) {
        const auto e = BankTables::simple().value(index);
        return QString("%1/%2").arg(e.dividend).arg(e.divisor);
    }
    const auto e =
        (p == Picker::Long ? BankTables::longDivision() : BankTables::longDivisionR()).value(index);
    QString s = QString("%1/%2=%3").arg(e.dividend).arg(e.divisor).arg(e.quotient);
    if (p == Picker::LongR)
        s += QString("r%1").arg(e.remainder);
    return s;
}

} // namespace

void tst_pickers::init()
{
    mGlobals = {};
}

void tst_pickers::cleanup()
{
    randomReal.restore();
}

void tst_pickers::scaledRealIsRounded_data()
{
    QTest::addColumn<Picker>("picker");
    QTest::addColumn<double>("real");
    QTest::addColumn<qint32>("index");

    QTest::newRow("simple 0") << Picker::Simple << 0.0 << 0;
    QTest::newRow("simple 0.48 rounds down") << Picker::Simple << 0.0024 << 0;
    QTest::newRow("simple 0.52 rounds up") << Picker::Simple << 0.0026 << 1;
    QTest::newRow("simple 99.6 rounds up to 100") << Picker::Simple << 0.498 << 100;
    QTest::newRow("simple 150.4") << Picker::Simple << 0.752 << 150;
    QTest::newRow("simple 199.48") << Picker::Simple << 0.9974 << 199;
    QTest::newRow("simple 199.52 reaches 200") << Picker::Simple << 0.9976 << 200;
    QTest::newRow("simple just below 1 gives 200") << Picker::Simple << 0.9999999 << 200;
    QTest::newRow("long 0") << Picker::Long << 0.0 << 0;
    QTest::newRow("long 0.49 rounds down") << Picker::Long << 0.007 << 0;
    QTest::newRow("long 0.504 rounds up") << Picker::Long << 0.0072 << 1;
    QTest::newRow("long 35") << Picker::Long << 0.5 << 35;
    QTest::newRow("long 69.489") << Picker::Long << 0.9927 << 69;
    QTest::newRow("long 69.503 reaches 70") << Picker::Long << 0.9929 << 70;
    QTest::newRow("long with remainder 0") << Picker::LongR << 0.0 << 0;
    QTest::newRow("long with remainder 69.489") << Picker::LongR << 0.9927 << 69;
    QTest::newRow("long with remainder just below 1 gives 70") << Picker::LongR << 0.9999999 << 70;
}

void tst_pickers::scaledRealIsRounded()
{
    QFETCH(Picker, picker);
    QFETCH(double, real);
    QFETCH(qint32, index);

    // No index to avoid, so the first draw stands.
    mGlobals.iThisProb = -1;
    mGlobals.iPreviousProb = -1;
    const auto f = feed({real});
    QVERIFY(pick(picker));
    QCOMPARE(f->used, 1);
    QCOMPARE(mGlobals.iThisProb, index);
    QCOMPARE(loadedProblem(picker), expectedProblem(picker, index));
}

void tst_pickers::avoidedIndexIsDrawnAgain_data()
{
    QTest::addColumn<Picker>("picker");
    QTest::addColumn<qint32>("thisProb");
    QTest::addColumn<qint32>("previousProb");
    QTest::addColumn<QList<qint32>>("candidates");
    QTest::addColumn<qint32>("index");
    QTest::addColumn<qint32>("previousAfter");

    // The simple picker avoids the problem on screen (iThisProb), not the older iPreviousProb.
    QTest::newRow("simple skips this twice")
        << Picker::Simple << 30 << 5 << QList<qint32>{30, 30, 5} << 5 << 30;
    QTest::newRow("simple takes the older index")
        << Picker::Simple << 12 << 40 << QList<qint32>{40} << 40 << 12;
    QTest::newRow("simple skips 200") << Picker::Simple << 200 << 0 << QList<qint32>{200, 0} << 0 << 200;
    QTest::newRow("simple skips 100")
        << Picker::Simple << 100 << 7 << QList<qint32>{100, 100, 100, 101} << 101 << 100;

    // The long pickers avoid iPreviousProb and leave the new index in both fields.
    QTest::newRow("long skips previous twice")
        << Picker::Long << 12 << 30 << QList<qint32>{30, 30, 12} << 12 << 12;
    QTest::newRow("long may repeat this") << Picker::Long << 12 << 30 << QList<qint32>{12} << 12 << 12;
    QTest::newRow("long skips 70") << Picker::Long << 70 << 70 << QList<qint32>{70, 69} << 69 << 69;
    QTest::newRow("long with remainder skips previous")
        << Picker::LongR << 3 << 44 << QList<qint32>{44, 44, 44, 0} << 0 << 0;
    QTest::newRow("long with remainder may repeat this")
        << Picker::LongR << 3 << 44 << QList<qint32>{3} << 3 << 3;
}

void tst_pickers::avoidedIndexIsDrawnAgain()
{
    QFETCH(Picker, picker);
    QFETCH(qint32, thisProb);
    QFETCH(qint32, previousProb);
    QFETCH(QList<qint32>, candidates);
    QFETCH(qint32, index);
    QFETCH(qint32, previousAfter);

    mGlobals.iThisProb = thisProb;
    mGlobals.iPreviousProb = previousProb;
    QList<double> reals;
    for (qint32 c : candidates)
        reals.append(realFor(picker, c));
    const auto f = feed(reals);

    QVERIFY(pick(picker));
    QCOMPARE(f->used, candidates.size());
    QCOMPARE(mGlobals.iThisProb, index);
    QCOMPARE(mGlobals.iPreviousProb, previousAfter);
    QCOMPARE(loadedProblem(picker), expectedProblem(picker, index));
}

void tst_pickers::firstDrawAfterStartIsNeverZero_data()
{
    QTest::addColumn<Picker>("picker");
    QTest::addColumn<qint32>("index");
    QTest::newRow("simple") << Picker::Simple << 137;
    QTest::newRow("long") << Picker::Long << 35;
    QTest::newRow("long with remainder") << Picker::LongR << 61;
}

void tst_pickers::firstDrawAfterStartIsNeverZero()
{
    QFETCH(Picker, picker);
    QFETCH(qint32, index);

    // Program start: every field zero. Both fed zeros scale to index 0 and are drawn again.
    const auto f = feed({0.0, 0.001, realFor(picker, index)});
    QVERIFY(pick(picker));
    QCOMPARE(f->used, 3);
    QCOMPARE(mGlobals.iThisProb, index);
    QCOMPARE(loadedProblem(picker), expectedProblem(picker, index));
}

void tst_pickers::index100ComesFromTheUpperPart()
{
    ProblemState::fillWithMarkers();
    mGlobals.iThisProb = 7;
    const auto f = feed({0.5});
    QVERIFY(pick(Picker::Simple));
    QCOMPARE(mGlobals.iThisProb, 100);
    QCOMPARE(mGlobals.iPreviousProb, 7);
    QCOMPARE(mGlobals.iPrimaryFactorIs, 100);
    QCOMPARE(mGlobals.iSecondaryFactorIs, 2);
    // The simple picker writes nothing of the long-division working.
    QCOMPARE(ProblemState::fields().mid(4), QList<qint32>({-1005, -1006, -1007, -1008, -1009, -1010, -1011}));
}

// The pickers share iThisProb and iPreviousProb, and nothing resets them between rounds.
void tst_pickers::previousIndexCarriesAcrossBanks()
{
    auto f = feed({realFor(Picker::Long, 40)});
    QVERIFY(pick(Picker::Long));
    QCOMPARE(mGlobals.iThisProb, 40);
    QCOMPARE(mGlobals.iPreviousProb, 40);

    // A simple round next: the long index 40 is avoided.
    f = feed({realFor(Picker::Simple, 40), realFor(Picker::Simple, 7)});
    QVERIFY(pick(Picker::Simple));
    QCOMPARE(f->used, 2);
    QCOMPARE(mGlobals.iThisProb, 7);
    QCOMPARE(mGlobals.iPreviousProb, 40);

    // A long round next: the long picker avoids iPreviousProb (40), so 7 is taken.
    f = feed({realFor(Picker::Long, 40), realFor(Picker::Long, 7)});
    QVERIFY(pick(Picker::Long));
    QCOMPARE(f->used, 2);
    QCOMPARE(mGlobals.iThisProb, 7);
    QCOMPARE(mGlobals.iPreviousProb, 7);

    // And a round with remainders avoids the 7 the long picker left.
    f = feed({realFor(Picker::LongR, 7), realFor(Picker::LongR, 8)});
    QVERIFY(pick(Picker::LongR));
    QCOMPARE(f->used, 2);
    QCOMPARE(mGlobals.iThisProb, 8);
    QCOMPARE(mGlobals.iPreviousProb, 8);
    QCOMPARE(loadedProblem(Picker::LongR), expectedProblem(Picker::LongR, 8));

    f = feed({realFor(Picker::Simple, 8), realFor(Picker::Simple, 9)});
    QVERIFY(pick(Picker::Simple));
    QCOMPARE(f->used, 2);
    QCOMPARE(mGlobals.iThisProb, 9);
    QCOMPARE(mGlobals.iPreviousProb, 8);
}

void tst_pickers::sameProblemUnderAnotherIndexMayFollow_data()
{
    QTest::addColumn<Picker>("picker");
    QTest::addColumn<qint32>("first");
    QTest::addColumn<qint32>("second");
    QTest::newRow("simple 99/33 at 10 then 110") << Picker::Simple << 10 << 110;
    QTest::newRow("long 81/3 at 0 then 44") << Picker::Long << 0 << 44;
    QTest::newRow("long with remainder 94/9 at 25 then 24") << Picker::LongR << 25 << 24;
}

void tst_pickers::sameProblemUnderAnotherIndexMayFollow()
{
    QFETCH(Picker, picker);
    QFETCH(qint32, first);
    QFETCH(qint32, second);

    mGlobals.iThisProb = mGlobals.iPreviousProb = -1;
    auto f = feed({realFor(picker, first)});
    QVERIFY(pick(picker));
    const QString problem = loadedProblem(picker);

    f = feed({realFor(picker, second)});
    QVERIFY(pick(picker));
    QCOMPARE(f->used, 1);
    QCOMPARE(mGlobals.iThisProb, second);
    QCOMPARE(loadedProblem(picker), problem);
}

void tst_pickers::realDrawsCoverTheBankWithoutRepeats_data()
{
    QTest::addColumn<Picker>("picker");
    QTest::newRow("simple") << Picker::Simple;
    QTest::newRow("long") << Picker::Long;
    QTest::newRow("long with remainder") << Picker::LongR;
}

void tst_pickers::realDrawsCoverTheBankWithoutRepeats()
{
    QFETCH(Picker, picker);
    randomReal.restore();

    // The end indices come up half as often as the others (1 in 400 for the simple bank), so
    // 20000 draws miss one only with a chance far below one in a million million.
    const int draws = 20000;
    QList<int> seen(lastIndex(picker) + 1, 0);
    QStringList expected;
    for (qint32 i = 0; i <= lastIndex(picker); ++i)
        expected.append(expectedProblem(picker, i));

    for (int n = 0; n < draws; ++n) {
        const qint32 before = mGlobals.iThisProb;
        QVERIFY(pick(picker));
        const qint32 index = mGlobals.iThisProb;
        QVERIFY2(index >= 0 && index <= lastIndex(picker), qPrintable(QString::number(index)));
        // The very first draw avoids the 0 the program starts with.
        QVERIFY2(index != before, qPrintable(QString("index %1 twice in a row").arg(index)));
        QCOMPARE(mGlobals.iPreviousProb, picker == Picker::Simple ? before : index);
        QCOMPARE(loadedProblem(picker), expected[index]);
        ++seen[index];
    }
    for (qint32 i = 0; i <= lastIndex(picker); ++i)
        QVERIFY2(seen[i] > 0, qPrintable(QString("index %1 never came up").arg(i)));
}

void tst_pickers::realSourceGivesRealsBelowOne()
{
    // A fed sequence is left behind as soon as the real source is restored.
    const auto f = feed({0.25});
    QCOMPARE(mRandomReal(), 0.25);
    randomReal.restore();

    QSet<double> distinct;
    for (int n = 0; n < 10000; ++n) {
        const double r = mRandomReal();
        QVERIFY(r >= 0.0 && r < 1.0);
        distinct.insert(r);
    }
    QCOMPARE(f->used, 1);
    QVERIFY(distinct.size() > 9900);
}

QTEST_GUILESS_MAIN(tst_pickers)
#include "tst_pickers.moc"
