#include "core/problems/Banks.h"

#include "core/problems/Problem.h"
#include "core/state/Globals.h"

#include <QRandomGenerator>

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace
{

// One problem as the bank holds it: the dividend and the divisor.
struct Pair {
    qint32 dividend;
    qint32 divisor;
};

// The simple division facts, split by index range as the two lookups are.
// Several facts stand under more than one index on purpose: they come up more often.
constexpr std::array<Pair, 100> kSimpleTo100 = {{
    // clang-format off
    /*   0 */ {100, 1}, {100, 50}, {100, 2}, {98, 49}, {98, 2}, {96, 48}, {94, 47}, {92, 46}, {90, 45}, {88, 2},
    /*  10 */ {99, 33}, {99, 3}, {96, 32}, {93, 3}, {90, 3}, {87, 3}, {84, 3}, {81, 27}, {78, 3}, {75, 3},
    /*  20 */ {100, 4}, {100, 25}, {96, 4}, {92, 4}, {88, 22}, {84, 4}, {80, 20}, {76, 4}, {72, 4}, {68, 4},
    /*  30 */ {100, 5}, {100, 20}, {95, 19}, {90, 18}, {85, 5}, {80, 5}, {75, 5}, {70, 5}, {65, 5}, {60, 5},
    /*  40 */ {55, 5}, {96, 6}, {90, 6}, {84, 6}, {78, 6}, {72, 12}, {66, 6}, {60, 6}, {54, 6}, {48, 6},
    /*  50 */ {91, 7}, {84, 7}, {77, 7}, {70, 7}, {63, 7}, {56, 7}, {49, 7}, {21, 7}, {14, 7}, {7, 7},
    /*  60 */ {96, 8}, {88, 8}, {80, 8}, {56, 8}, {40, 8}, {32, 8}, {24, 8}, {16, 8}, {99, 9}, {90, 9},
    /*  70 */ {81, 9}, {72, 9}, {63, 9}, {54, 9}, {45, 9}, {36, 9}, {27, 9}, {18, 9}, {55, 11}, {144, 12},
    /*  80 */ {84, 12}, {60, 12}, {36, 12}, {121, 11}, {120, 10}, {90, 10}, {80, 10}, {70, 10}, {60, 10}, {50, 10},
    /*  90 */ {40, 10}, {30, 10}, {20, 10}, {99, 33}, {90, 18}, {85, 5}, {64, 4}, {64, 16}, {75, 15}, {75, 5},
    // clang-format on
}};

constexpr std::array<Pair, 101> kSimpleTo200 = {{
    // clang-format off
    /* 100 */ {100, 2}, {78, 39}, {78, 2}, {76, 38}, {76, 2}, {56, 28}, {54, 27}, {52, 26}, {50, 25}, {48, 2},
    /* 110 */ {99, 33}, {99, 3}, {96, 32}, {93, 3}, {90, 30}, {87, 29}, {84, 28}, {81, 3}, {78, 26}, {75, 25},
    /* 120 */ {100, 25}, {100, 4}, {96, 24}, {92, 23}, {88, 4}, {84, 21}, {80, 4}, {76, 19}, {72, 18}, {68, 17},
    /* 130 */ {100, 20}, {100, 5}, {95, 5}, {90, 5}, {85, 17}, {80, 16}, {75, 3}, {70, 14}, {65, 13}, {60, 6},
    /* 140 */ {55, 11}, {96, 6}, {90, 6}, {84, 14}, {78, 3}, {72, 12}, {66, 6}, {60, 10}, {54, 9}, {48, 8},
    /* 150 */ {91, 13}, {84, 12}, {77, 11}, {70, 10}, {63, 3}, {56, 8}, {49, 7}, {21, 3}, {14, 2}, {7, 1},
    /* 160 */ {96, 2}, {88, 4}, {80, 5}, {56, 7}, {40, 8}, {32, 2}, {24, 12}, {16, 4}, {99, 3}, {90, 5},
    /* 170 */ {81, 3}, {72, 8}, {63, 7}, {54, 3}, {45, 3}, {36, 9}, {27, 9}, {18, 9}, {55, 11}, {144, 6},
    /* 180 */ {84, 6}, {60, 5}, {36, 12}, {121, 11}, {120, 10}, {90, 10}, {80, 10}, {70, 10}, {60, 10}, {50, 10},
    /* 190 */ {40, 10}, {30, 10}, {20, 10}, {99, 3}, {90, 5}, {85, 5}, {64, 4}, {64, 16}, {70, 14}, {75, 5},
    /* 200 */ {78, 13},
    // clang-format on
}};

template <std::size_t N> constexpr bool allWholeQuotientsUpTo100(const std::array<Pair, N> &bank)
{
    for (const Pair &p : bank) {
        if (p.divisor < 1 || p.dividend % p.divisor != 0)
            return false;
        const qint32 q = p.dividend / p.divisor;
        if (q < 1 || q > 100) // the answer field takes three characters
            return false;
    }
    return true;
}
static_assert(allWholeQuotientsUpTo100(kSimpleTo100));
static_assert(allWholeQuotientsUpTo100(kSimpleTo200));

// The working is worked out when the program is compiled, so every entry carries it ready-made.
template <std::size_t N>
constexpr std::array<Problem, N> workOutAll(Problem::Kind kind, const std::array<Pair, N> &pairs)
{
    std::array<Problem, N> bank{};
    for (std::size_t i = 0; i < N; ++i)
        bank[i] = Problem::make(kind, pairs[i].dividend, pairs[i].divisor);
    return bank;
}

// Every entry must fit the blanks of the drill windows: a one-digit divisor, a two-digit
// quotient, a one-digit first product, and a remainder only where the bank allows one.
template <std::size_t N> constexpr bool fitsTheBlanks(const std::array<Problem, N> &bank)
{
    for (const Problem &w : bank) {
        if (w.divisor < 1 || w.divisor > 9 || w.dividend < 10 || w.dividend > 99)
            return false;
        if (w.quotientTens < 1 || w.quotientTens > 9 || w.firstProduct < 1 || w.firstProduct > 9)
            return false;
        // The second difference is the remainder: none in the bank without remainders.
        if (w.secondDifference != (w.kind == Problem::Kind::LongWithRemainder ? w.remainder : 0))
            return false;
    }
    return true;
}

// Long division without remainder: indices 0..70.
constexpr std::array<Problem, 71> kLongBank = workOutAll(
    Problem::Kind::Long, std::array<Pair, 71>{{
                             // clang-format off
    /*  0 */ {81, 3}, {48, 4}, {65, 5}, {72, 6}, {96, 8}, {99, 9},
    /*  6 */ {68, 2}, {84, 1}, {93, 3}, {84, 4}, {75, 5}, {84, 7},
    /* 12 */ {64, 2}, {84, 6}, {64, 4}, {28, 2}, {39, 3}, {78, 6},
    /* 18 */ {84, 6}, {90, 6}, {96, 6}, {91, 7}, {98, 7}, {88, 8},
    /* 24 */ {99, 9}, {90, 9}, {52, 4}, {56, 4}, {60, 4}, {68, 4},
    /* 30 */ {72, 4}, {76, 4}, {80, 4}, {84, 4}, {88, 4}, {92, 4},
    /* 36 */ {42, 3}, {45, 3}, {51, 3}, {57, 3}, {60, 3}, {66, 3},
    /* 42 */ {75, 3}, {78, 3}, {81, 3}, {84, 3}, {87, 3}, {90, 3},
    /* 48 */ {22, 2}, {24, 2}, {26, 2}, {30, 2}, {34, 2}, {36, 2},
    /* 54 */ {38, 2}, {42, 2}, {46, 2}, {50, 2}, {52, 2}, {76, 2},
    /* 60 */ {50, 5}, {85, 5}, {90, 5}, {95, 5}, {70, 5}, {77, 7},
    /* 66 */ {80, 8}, {93, 1}, {48, 1}, {13, 1}, {58, 1},
                             // clang-format on
                         }});
static_assert(fitsTheBlanks(kLongBank));

// Long division with remainder: indices 0..70.
constexpr std::array<Problem, 71> kLongBankR =
    workOutAll(Problem::Kind::LongWithRemainder,
               std::array<Pair, 71>{{
                   // clang-format off
    /*  0 */ {82, 3}, {50, 4}, {69, 5}, {75, 6}, {92, 8}, {96, 9},
    /*  6 */ {69, 2}, {84, 1}, {95, 3}, {87, 4}, {79, 5}, {90, 7},
    /* 12 */ {65, 2}, {87, 6}, {66, 4}, {29, 2}, {41, 3}, {80, 6},
    /* 18 */ {87, 6}, {93, 6}, {99, 6}, {92, 7}, {99, 7}, {91, 8},
    /* 24 */ {94, 9}, {94, 9}, {54, 4}, {57, 4}, {63, 4}, {70, 4},
    /* 30 */ {75, 4}, {77, 4}, {83, 4}, {85, 4}, {90, 4}, {94, 4},
    /* 36 */ {43, 3}, {47, 3}, {53, 3}, {59, 3}, {62, 3}, {67, 3},
    /* 42 */ {77, 3}, {80, 3}, {82, 3}, {86, 3}, {88, 3}, {92, 3},
    /* 48 */ {23, 2}, {24, 2}, {27, 2}, {31, 2}, {35, 2}, {37, 2},
    /* 54 */ {39, 2}, {43, 2}, {47, 2}, {50, 2}, {53, 2}, {77, 2},
    /* 60 */ {52, 5}, {88, 5}, {94, 5}, {99, 5}, {74, 5}, {80, 7},
    /* 66 */ {86, 8}, {93, 1}, {48, 1}, {13, 1}, {58, 1},
                   // clang-format on
               }});
static_assert(fitsTheBlanks(kLongBankR));

// Scales a random real in [0, 1) to an index from 0 to lastIndex. Rounding to the nearest
// whole number lets the last index come up too; truncation would never give it.
qint32 drawIndex(qint32 lastIndex)
{
    return static_cast<qint32>(std::lround(mRandomReal() * lastIndex));
}

// The two long-division pickers share one rule: avoid the index held in iPreviousProb and
// record the new one as both the current and the previous index.
qint32 drawLongIndex()
{
    qint32 index = drawIndex(70);
    while (index == mGlobals.iPreviousProb)
        index = drawIndex(70);
    mGlobals.iThisProb = index;
    mGlobals.iPreviousProb = index;
    return index;
}

} // namespace

Seam<double()> randomReal{[] { return QRandomGenerator::global()->generateDouble(); }};

double mRandomReal()
{
    return randomReal();
}

void mSimpleGetProb()
{
    // The simple picker remembers the problem on screen and never draws its index again
    // straight away, whichever bank that index came from.
    mGlobals.iPreviousProb = mGlobals.iThisProb;
    qint32 candidate = drawIndex(200);
    while (candidate == mGlobals.iPreviousProb)
        candidate = drawIndex(200);
    mGlobals.iThisProb = candidate;
    if (candidate < 100)
        mSimpleTo100(candidate);
    else
        mSimpleTo200(candidate);
}

void mSimpleTo100(qint32 index)
{
    if (index < 0 || index > 99)
        return;
    const Pair &p = kSimpleTo100[static_cast<std::size_t>(index)];
    mGlobals.iPrimaryFactorIs = p.dividend;
    mGlobals.iSecondaryFactorIs = p.divisor;
}

void mSimpleTo200(qint32 index)
{
    if (index < 100 || index > 200)
        return;
    const Pair &p = kSimpleTo200[static_cast<std::size_t>(index - 100)];
    mGlobals.iPrimaryFactorIs = p.dividend;
    mGlobals.iSecondaryFactorIs = p.divisor;
}

void mLongGetProb()
{
    mLongTo100(drawLongIndex());
}

void mLongTo100(qint32 index)
{
    if (index < 0 || index > 70)
        return;
    kLongBank[static_cast<std::size_t>(index)].putOnScreen();
}

void mLongGetProbR()
{
    mLongTo100R(drawLongIndex());
}

void mLongTo100R(qint32 index)
{
    if (index < 0 || index > 70)
        return;
    kLongBankR[static_cast<std::size_t>(index)].putOnScreen();
}
