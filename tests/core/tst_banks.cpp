/*
 * Checks the program's bank lookups mSimpleTo100, mSimpleTo200, mLongTo100 and mLongTo100R against
 * the separate tables in BankTables. Each test calls a lookup with an index and then reads the
 * current-problem fields of mGlobals. ProblemState::fillWithMarkers runs first, so any field the
 * lookup did not write still shows its marker. There are three kinds of test: per-entry
 * data-driven tests, whole-bank facts gathered through loadAll over indices 0 to 70, and
 * out-of-range indices that must change nothing.
 */
#include "BankTables.h"
#include "ProblemState.h"
#include "core/problems/Banks.h"

#include <QSet>
#include <QTest>

#include <climits>
#include <functional>

// The three banks, entry by entry, and the written working of every long division.
class tst_banks : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void tablesAreWhole();

    void simpleEntry_data();
    void simpleEntry();
    void simpleBankFacts();

    void longEntry_data();
    void longEntry();
    void longBankFacts();

    void longEntryR_data();
    void longEntryR();
    void longBankRFacts();

    void indexOutsideTheRangeChangesNothing_data();
    void indexOutsideTheRangeChangesNothing();
};

namespace
{

using Lookup = std::function<void(qint32)>;

// Every index the banks hold, loaded one by one, as the drill windows would see it.
struct Loaded {
    // Each field mirrors one field of Globals: dividend is iPrimaryFactorIs, divisor
    // iSecondaryFactorIs, digit1 and digit2 the answer digits, first to fourth the four lines of
    // working.
    qint32 index, dividend, divisor, digit1, digit2, first, second, third, fourth, remainder;
};

// Loads indices 0 to 70 in order, so all[i] holds index i; markers are refilled before each lookup
// so one entry cannot leak into the next.
QList<Loaded> loadAll(const Lookup &lookup)
{
    QList<Loaded> all;
    for (qint32 i = 0; i <= 70; ++i) {
        ProblemState::fillWithMarkers();
        lookup(i);
        const Globals &g = mGlobals;
        all.append({i, g.iPrimaryFactorIs, g.iSecondaryFactorIs, g.iAnswerDigit1, g.iAnswerDigit2,
                    g.iFirstLine, g.iSecondLine, g.iThirdLine, g.iFourthLine, g.iRemainder});
    }
    return all;
}

QSet<qint32> indicesWhere(const QList<Loaded> &all, const std::function<bool(const Loaded &)> &test)
{
    QSet<qint32> found;
    for (const Loaded &e : all)
        if (test(e))
            found.insert(e.index);
    return found;
}

// Groups of indices that hold the same problem.
QList<QList<qint32>> duplicates(const QList<Loaded> &all)
{
    // Keyed by the pair (dividend, divisor); each list gets its indices in ascending order because
    // loadAll visits them that way.
    QMap<QPair<qint32, qint32>, QList<qint32>> byProblem;
    for (const Loaded &e : all)
        byProblem[{e.dividend, e.divisor}].append(e.index);
    QList<QList<qint32>> groups;
    for (const QList<qint32> &indices : std::as_const(byProblem))
        if (indices.size() > 1)
            groups.append(indices);
    // Lists compare element by element, so the groups come out ordered by their first index and
    // the expected lists can be written in that order.
    std::sort(groups.begin(), groups.end());
    return groups;
}

} // namespace

void tst_banks::init()
{
    // Resets the shared program state before each test function, since every lookup writes into
    // the global mGlobals.
    mGlobals = {};
    randomReal.restore();
}

// A damaged row in the test's own tables must not shrink what the other cases check.
void tst_banks::tablesAreWhole()
{
    // 201 simple entries from 0 to 200 and 71 long entries from 0 to 70; any -1 from
    // BankTables::number fails the positive checks.
    const auto simple = BankTables::simple();
    QCOMPARE(simple.size(), 201);
    QCOMPARE(simple.firstKey(), 0);
    QCOMPARE(simple.lastKey(), 200);
    for (const auto &e : simple) {
        QVERIFY(e.dividend > 0);
        QVERIFY(e.divisor > 0);
    }
    for (const auto &bank : {BankTables::longDivision(), BankTables::longDivisionR()}) {
        QCOMPARE(bank.size(), 71);
        QCOMPARE(bank.firstKey(), 0);
        QCOMPARE(bank.lastKey(), 70);
        for (const auto &e : bank) {
            QVERIFY(e.dividend > 0);
            QVERIFY(e.divisor > 0);
            QVERIFY(e.quotient > 0);
            QVERIFY(e.remainder >= 0);
        }
    }
}

void tst_banks::simpleEntry_data()
{
    QTest::addColumn<qint32>("index");
    QTest::addColumn<qint32>("dividend");
    QTest::addColumn<qint32>("divisor");
    const auto bank = BankTables::simple();
    // One data row per table entry, named by its index.
    for (auto it = bank.cbegin(); it != bank.cend(); ++it)
        QTest::addRow("%d", it.key()) << it.key() << it->dividend << it->divisor;
}

void tst_banks::simpleEntry()
{
    QFETCH(qint32, index);
    QFETCH(qint32, dividend);
    QFETCH(qint32, divisor);

    // Indices below 100 belong to mSimpleTo100 and the rest to mSimpleTo200; each test runs both
    // lookups.
    const bool lower = index < 100;
    const Lookup owner = lower ? Lookup(mSimpleTo100) : Lookup(mSimpleTo200);
    const Lookup other = lower ? Lookup(mSimpleTo200) : Lookup(mSimpleTo100);

    ProblemState::fillWithMarkers();
    QList<qint32> expected = ProblemState::fields();
    // Positions 2 and 3 of ProblemState::fields are iPrimaryFactorIs and iSecondaryFactorIs; every
    // other field must keep its marker.
    expected[2] = dividend;
    expected[3] = divisor;
    owner(index);
    QCOMPARE(ProblemState::fields(), expected);

    // The index belongs to one lookup only; the other leaves everything as it was.
    ProblemState::fillWithMarkers();
    const QList<qint32> before = ProblemState::fields();
    other(index);
    QCOMPARE(ProblemState::fields(), before);
}

void tst_banks::simpleBankFacts()
{
    struct Fact {
        qint32 index, dividend, divisor;
    };
    // Includes both ends, 0 and 200, and the same problem stored at several indices: 99 / 33 at
    // 10, 93 and 110, and 85 / 5 at 34, 95 and 195.
    const QList<Fact> named = {{100, 100, 2}, {99, 75, 5},   {159, 7, 1},  {79, 144, 12},
                               {0, 100, 1},   {200, 78, 13}, {10, 99, 33}, {93, 99, 33},
                               {110, 99, 33}, {34, 85, 5},   {95, 85, 5},  {195, 85, 5}};
    for (const Fact &f : named) {
        ProblemState::fillWithMarkers();
        f.index < 100 ? mSimpleTo100(f.index) : mSimpleTo200(f.index);
        QCOMPARE(mGlobals.iPrimaryFactorIs, f.dividend);
        QCOMPARE(mGlobals.iSecondaryFactorIs, f.divisor);
    }

    // Whole quotients from 1 to 100 (the answer field takes three characters); dividends run
    // from 7 to 144 and divisors from 1 to 50, each end reached.
    qint32 minDividend = INT_MAX, maxDividend = INT_MIN, minDivisor = INT_MAX, maxDivisor = INT_MIN;
    qint32 minQuotient = INT_MAX, maxQuotient = INT_MIN;
    for (qint32 i = 0; i <= 200; ++i) {
        ProblemState::fillWithMarkers();
        i < 100 ? mSimpleTo100(i) : mSimpleTo200(i);
        const qint32 a = mGlobals.iPrimaryFactorIs, b = mGlobals.iSecondaryFactorIs;
        // Every simple fact must divide exactly, with a positive divisor; the message names the
        // index and both numbers.
        QVERIFY2(b > 0 && a % b == 0, qPrintable(QString("index %1: %2 / %3").arg(i).arg(a).arg(b)));
        minDividend = qMin(minDividend, a);
        maxDividend = qMax(maxDividend, a);
        minDivisor = qMin(minDivisor, b);
        maxDivisor = qMax(maxDivisor, b);
        minQuotient = qMin(minQuotient, a / b);
        maxQuotient = qMax(maxQuotient, a / b);
    }
    QCOMPARE(minDividend, 7);
    QCOMPARE(maxDividend, 144);
    QCOMPARE(minDivisor, 1);
    QCOMPARE(maxDivisor, 50);
    QCOMPARE(minQuotient, 1);
    QCOMPARE(maxQuotient, 100);
}

void tst_banks::longEntry_data()
{
    QTest::addColumn<qint32>("index");
    QTest::addColumn<qint32>("dividend");
    QTest::addColumn<qint32>("divisor");
    QTest::addColumn<qint32>("quotient");
    const auto bank = BankTables::longDivision();
    for (auto it = bank.cbegin(); it != bank.cend(); ++it)
        QTest::addRow("%d", it.key()) << it.key() << it->dividend << it->divisor << it->quotient;
}

// Checks the written working of a two-digit quotient: first line = divisor × tens digit, second =
// dividend − 10 × first, third = divisor × units digit and fourth 0. For 84 / 4 = 21 the lines are
// 8, 4, 4 and 0.
void tst_banks::longEntry()
{
    QFETCH(qint32, index);
    QFETCH(qint32, dividend);
    QFETCH(qint32, divisor);
    QFETCH(qint32, quotient);

    ProblemState::fillWithMarkers();
    mLongTo100(index);
    const Globals &g = mGlobals;

    QCOMPARE(g.iPrimaryFactorIs, dividend);
    QCOMPARE(g.iSecondaryFactorIs, divisor);
    QCOMPARE(10 * g.iAnswerDigit1 + g.iAnswerDigit2, quotient);
    QVERIFY(g.iAnswerDigit1 >= 1 && g.iAnswerDigit1 <= 9);
    QVERIFY(g.iAnswerDigit2 >= 0 && g.iAnswerDigit2 <= 9);
    QCOMPARE(divisor * quotient, dividend);

    // The written working.
    QCOMPARE(g.iFirstLine, divisor * g.iAnswerDigit1);
    QVERIFY(g.iFirstLine >= 1 && g.iFirstLine <= 9);
    // The first step must be complete: the dividend's tens digit minus the first line is smaller
    // than the divisor, as in 8 − 8 = 0 < 4 for 84 / 4.
    QVERIFY(g.iFirstLine <= dividend / 10 && dividend / 10 - g.iFirstLine < divisor); // a real first step
    QCOMPARE(g.iSecondLine, dividend - 10 * g.iFirstLine);
    QCOMPARE(g.iThirdLine, divisor * g.iAnswerDigit2);
    QCOMPARE(g.iThirdLine, g.iSecondLine);
    QCOMPARE(g.iFourthLine, 0);

    // The ranges the drill window's blanks are made for.
    QVERIFY(dividend >= 13 && dividend <= 99);
    QVERIFY(divisor >= 1 && divisor <= 9);
    QVERIFY(g.iSecondLine >= 0 && g.iSecondLine <= 45);

    // Only the eight problem fields are written.
    QCOMPARE(g.iThisProb, -1001);
    QCOMPARE(g.iPreviousProb, -1002);
    QCOMPARE(g.iRemainder, -1011);
}

void tst_banks::longBankFacts()
{
    // Indexing all[i] by entry number is valid because loadAll appends the indices in order from
    // 0.
    const QList<Loaded> all = loadAll(mLongTo100);

    // Entry 0 worked by hand: 81 / 3 = 27, lines 6, 21, 21, 0.
    const Loaded &e0 = all[0];
    QCOMPARE(QList<qint32>({e0.digit1, e0.digit2, e0.first, e0.second, e0.third, e0.fourth}),
             QList<qint32>({2, 7, 6, 21, 21, 0}));
    const Loaded &e2 = all[2]; // 65 / 5
    QCOMPARE(QList<qint32>({e2.first, e2.second, e2.third, e2.fourth}), QList<qint32>({5, 15, 15, 0}));

    // The blanks widen for a two-digit second line.
    QCOMPARE(indicesWhere(all, [](const Loaded &e) { return e.second >= 10; }).size(), 41);

    // A quotient ending in 0 leaves nothing after the first line.
    const QSet<qint32> endsInZero{25, 32, 40, 47, 60, 66};
    QCOMPARE(indicesWhere(all, [](const Loaded &e) { return e.digit2 == 0; }), endsInZero);
    for (qint32 i : endsInZero)
        QVERIFY(all[i].second == 0 && all[i].third == 0 && all[i].fourth == 0);

    // Dividing by 1 writes the dividend's own digits as the first two lines.
    const QSet<qint32> byOne{7, 67, 68, 69, 70};
    QCOMPARE(indicesWhere(all, [](const Loaded &e) { return e.divisor == 1; }), byOne);
    // With a divisor of 1 the first line is the tens digit and the second the units digit, as in
    // 84 / 1 at index 7.
    for (qint32 i : byOne) {
        QCOMPARE(all[i].first, all[i].dividend / 10);
        QCOMPARE(all[i].second, all[i].dividend % 10);
    }

    // The repeated problems are checked by value too, so a shift in the table cannot keep the same
    // index pairs by chance.
    QCOMPARE(duplicates(all), QList<QList<qint32>>({{0, 44}, {5, 24}, {9, 33}, {13, 18}}));
    QCOMPARE(all[0].dividend, 81);
    QCOMPARE(all[5].dividend, 99);
    QCOMPARE(all[9].divisor, 4);
    QCOMPARE(all[13].divisor, 6);
}

void tst_banks::longEntryR_data()
{
    QTest::addColumn<qint32>("index");
    QTest::addColumn<qint32>("dividend");
    QTest::addColumn<qint32>("divisor");
    QTest::addColumn<qint32>("quotient");
    QTest::addColumn<qint32>("remainder");
    const auto bank = BankTables::longDivisionR();
    for (auto it = bank.cbegin(); it != bank.cend(); ++it)
        QTest::addRow("%d", it.key())
            << it.key() << it->dividend << it->divisor << it->quotient << it->remainder;
}

// As longEntry, except that the fourth line, second − third, is the remainder. For 82 / 3 = 27 r 1
// the lines are 6, 22, 21 and 1.
void tst_banks::longEntryR()
{
    QFETCH(qint32, index);
    QFETCH(qint32, dividend);
    QFETCH(qint32, divisor);
    QFETCH(qint32, quotient);
    QFETCH(qint32, remainder);

    ProblemState::fillWithMarkers();
    mLongTo100R(index);
    const Globals &g = mGlobals;

    QCOMPARE(g.iPrimaryFactorIs, dividend);
    QCOMPARE(g.iSecondaryFactorIs, divisor);
    QCOMPARE(10 * g.iAnswerDigit1 + g.iAnswerDigit2, quotient);
    QCOMPARE(g.iRemainder, remainder);
    QVERIFY(g.iAnswerDigit1 >= 1 && g.iAnswerDigit1 <= 9);
    QVERIFY(g.iAnswerDigit2 >= 0 && g.iAnswerDigit2 <= 9);
    QCOMPARE(divisor * quotient + remainder, dividend);
    QVERIFY(remainder >= 0 && remainder < divisor);

    // The written working.
    QCOMPARE(g.iFirstLine, divisor * g.iAnswerDigit1);
    QVERIFY(g.iFirstLine >= 1 && g.iFirstLine <= 9);
    QVERIFY(g.iFirstLine <= dividend / 10 && dividend / 10 - g.iFirstLine < divisor);
    QCOMPARE(g.iSecondLine, dividend - 10 * g.iFirstLine);
    QCOMPARE(g.iThirdLine, divisor * g.iAnswerDigit2);
    // The third line is subtracted from the second, so it can never be larger.
    QVERIFY(g.iThirdLine <= g.iSecondLine);
    QCOMPARE(g.iFourthLine, g.iSecondLine - g.iThirdLine);
    QCOMPARE(g.iFourthLine, g.iRemainder);

    QVERIFY(dividend >= 13 && dividend <= 99);
    QVERIFY(divisor >= 1 && divisor <= 9);
    QVERIFY(g.iSecondLine >= 2 && g.iSecondLine <= 49);
    QVERIFY(g.iThirdLine >= 0 && g.iThirdLine <= 45);
    QVERIFY(g.iFourthLine >= 0 && g.iFourthLine <= 6);

    // This lookup writes iRemainder as well, so only iThisProb and iPreviousProb keep their
    // markers.
    QCOMPARE(g.iThisProb, -1001);
    QCOMPARE(g.iPreviousProb, -1002);
}

void tst_banks::longBankRFacts()
{
    const QList<Loaded> all = loadAll(mLongTo100R);

    // Entry 0 worked by hand: 82 / 3 = 27 r 1, lines 6, 22, 21, 1.
    const Loaded &e0 = all[0];
    QCOMPARE(QList<qint32>({e0.digit1, e0.digit2, e0.first, e0.second, e0.third, e0.fourth, e0.remainder}),
             QList<qint32>({2, 7, 6, 22, 21, 1, 1}));
    const Loaded &e5 = all[5]; // 96 / 9 = 10 r 6
    // 96 − 90 = 6, and a units digit of 0 gives a third line of 0, so the 6 carries down as the
    // remainder.
    QCOMPARE(QList<qint32>({e5.first, e5.second, e5.third, e5.fourth, e5.remainder}),
             QList<qint32>({9, 6, 0, 6, 6}));
    const Loaded &e4 = all[4]; // 92 / 8: a one-digit third line under a two-digit second line
    // 92 − 80 = 12 and 8 × 1 = 8.
    QCOMPARE(e4.second, 12);
    QCOMPARE(e4.third, 8);

    // Index 49, 24 / 2, divides exactly, so its fourth line is 0.
    QCOMPARE(indicesWhere(all, [](const Loaded &e) { return e.remainder == 0; }),
             QSet<qint32>({7, 49, 57, 67, 68, 69, 70}));
    QCOMPARE(all[49].fourth, 0);
    QCOMPARE(all[49].dividend, 24);

    QCOMPARE(indicesWhere(all, [](const Loaded &e) { return e.remainder == 6; }), QSet<qint32>({5, 11, 66}));
    QVERIFY(indicesWhere(all, [](const Loaded &e) { return e.remainder > 6; }).isEmpty());

    const QSet<qint32> endsInZero{5, 24, 25, 32, 40, 47, 60, 66};
    QCOMPARE(indicesWhere(all, [](const Loaded &e) { return e.digit2 == 0; }), endsInZero);
    for (qint32 i : endsInZero) {
        QCOMPARE(all[i].third, 0);
        QCOMPARE(all[i].second, all[i].remainder);
    }

    QCOMPARE(indicesWhere(all, [](const Loaded &e) { return e.second >= 10 && e.third < 10; }),
             QSet<qint32>({1, 4, 16, 23, 34, 65}));

    // Indices 24 and 25 both hold 94 / 9, which the last two checks confirm.
    QCOMPARE(duplicates(all), QList<QList<qint32>>({{0, 44}, {13, 18}, {24, 25}}));
    QCOMPARE(all[24].dividend, 94);
    QCOMPARE(all[24].divisor, 9);
}

void tst_banks::indexOutsideTheRangeChangesNothing_data()
{
    QTest::addColumn<int>("routine");
    QTest::addColumn<qint32>("index");
    // The enum's values 0 to 3 must match the order of the routines array in
    // indexOutsideTheRangeChangesNothing.
    enum { To100, To200, Long, LongR };
    // Rows cover each bank's edges, INT_MIN and INT_MAX, and indices that belong to the other
    // simple lookup.
    QTest::newRow("simple lower -1") << int(To100) << -1;
    QTest::newRow("simple lower 100") << int(To100) << 100;
    QTest::newRow("simple lower 200") << int(To100) << 200;
    QTest::newRow("simple lower INT_MIN") << int(To100) << qint32(INT_MIN);
    QTest::newRow("simple upper 99") << int(To200) << 99;
    QTest::newRow("simple upper 0") << int(To200) << 0;
    QTest::newRow("simple upper 201") << int(To200) << 201;
    QTest::newRow("simple upper -1") << int(To200) << -1;
    QTest::newRow("simple upper INT_MAX") << int(To200) << qint32(INT_MAX);
    QTest::newRow("long -1") << int(Long) << -1;
    QTest::newRow("long 71") << int(Long) << 71;
    QTest::newRow("long 100") << int(Long) << 100;
    QTest::newRow("long INT_MIN") << int(Long) << qint32(INT_MIN);
    QTest::newRow("long with remainder -1") << int(LongR) << -1;
    QTest::newRow("long with remainder 71") << int(LongR) << 71;
    QTest::newRow("long with remainder INT_MAX") << int(LongR) << qint32(INT_MAX);
}

void tst_banks::indexOutsideTheRangeChangesNothing()
{
    QFETCH(int, routine);
    QFETCH(qint32, index);
    const Lookup routines[] = {mSimpleTo100, mSimpleTo200, mLongTo100, mLongTo100R};

    // From markers, an index outside the range must leave all eleven fields as they were.
    ProblemState::fillWithMarkers();
    const QList<qint32> before = ProblemState::fields();
    routines[routine](index);
    QCOMPARE(ProblemState::fields(), before);

    // Also after a real problem has been loaded: the problem stays as it was.
    routines[routine](routine == 1 ? 150 : 20);
    const QList<qint32> loaded = ProblemState::fields();
    // Shows that the valid index really loaded a problem, so the next comparison checks something.
    QVERIFY(loaded != before);
    routines[routine](index);
    QCOMPARE(ProblemState::fields(), loaded);
}

// Runs tst_banks inside a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(tst_banks)
#include "tst_banks.moc"
