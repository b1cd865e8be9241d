#pragma once

#include <QString>
#include <QtGlobal>

// One division problem, with the written working of a long division worked out.
struct Problem {
    enum class Kind { Simple, Long, LongWithRemainder };

    Kind kind = Kind::Simple;
    qint32 dividend = 0;
    qint32 divisor = 1;

    // The working as the pupil writes it (zero for a simple problem).
    qint32 quotientTens = 0;
    qint32 quotientOnes = 0;
    qint32 firstProduct = 0;    // divisor x tens digit
    qint32 firstDifference = 0; // with the ones digit brought down
    qint32 secondProduct = 0;   // divisor x ones digit
    qint32 secondDifference = 0;
    qint32 remainder = 0; // asked only with remainders

    constexpr qint32 quotient() const { return divisor == 0 ? 0 : dividend / divisor; }

    // The problem with its working worked out from the dividend and the divisor.
    static constexpr Problem make(Kind kind, qint32 dividend, qint32 divisor)
    {
        Problem p;
        p.kind = kind;
        p.dividend = dividend;
        p.divisor = divisor;
        if (kind == Kind::Simple || divisor == 0)
            return p;
        const qint32 q = dividend / divisor;
        p.quotientTens = q / 10;
        p.quotientOnes = q % 10;
        p.firstProduct = divisor * p.quotientTens;
        p.firstDifference = dividend - 10 * p.firstProduct;
        p.secondProduct = divisor * p.quotientOnes;
        p.secondDifference = p.firstDifference - p.secondProduct;
        if (kind == Kind::LongWithRemainder)
            p.remainder = dividend % divisor;
        return p;
    }
    // The problem on screen, as the bank left it in the program state.
    static Problem onScreen(Kind kind);
    // Puts the problem on screen: writes it into the program state as the bank would.
    void putOnScreen() const;

    bool operator==(const Problem &) const = default;
};

// The blanks of the written working, each with the value it must hold.
enum class Blank {
    QuotientTens,
    QuotientOnes,
    FirstProduct,
    FirstDifference,
    SecondProduct,
    SecondDifference,
    Remainder,
};

// What a blank must hold for a problem: its value in decimal, compared as text.
QString expectedText(const Problem &problem, Blank blank);

// The step of the working a blank belongs to: "quotient", "product", "difference" or
// "remainder".
QString stepOf(Blank blank);
