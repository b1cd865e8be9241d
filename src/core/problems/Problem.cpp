/*
 * Copies one division problem between the Problem struct and the current-problem fields of the
 * shared mGlobals state. It also gives each blank of the written working its expected text and
 * step name. onScreen reads those fields and putOnScreen writes them. Both stop after the dividend
 * and divisor for a simple problem, and touch the remainder field only for a problem with a
 * remainder.
 */
#include "core/problems/Problem.h"

#include "core/state/Globals.h"

Problem Problem::onScreen(Kind kind)
{
    const Globals &g = mGlobals;
    Problem p;
    p.kind = kind;
    p.dividend = g.iPrimaryFactorIs;
    p.divisor = g.iSecondaryFactorIs;
    // A simple problem has no working, so its other fields keep their zero defaults.
    if (kind == Kind::Simple)
        return p;
    p.quotientTens = g.iAnswerDigit1;
    p.quotientOnes = g.iAnswerDigit2;
    p.firstProduct = g.iFirstLine;
    p.firstDifference = g.iSecondLine;
    p.secondProduct = g.iThirdLine;
    p.secondDifference = g.iFourthLine;
    if (kind == Kind::LongWithRemainder)
        p.remainder = g.iRemainder;
    return p;
}

void Problem::putOnScreen() const
{
    Globals &g = mGlobals;
    g.iPrimaryFactorIs = dividend;
    g.iSecondaryFactorIs = divisor;
    // For a simple problem, the working fields in mGlobals keep whatever the previous problem left
    // there.
    if (kind == Kind::Simple)
        return;
    g.iAnswerDigit1 = quotientTens;
    g.iAnswerDigit2 = quotientOnes;
    g.iFirstLine = firstProduct;
    g.iSecondLine = firstDifference;
    g.iThirdLine = secondProduct;
    g.iFourthLine = secondDifference;
    if (kind == Kind::LongWithRemainder)
        g.iRemainder = remainder;
}

QString expectedText(const Problem &problem, Blank blank)
{
    switch (blank) {
    case Blank::QuotientTens:
        return QString::number(problem.quotientTens);
    case Blank::QuotientOnes:
        return QString::number(problem.quotientOnes);
    case Blank::FirstProduct:
        return QString::number(problem.firstProduct);
    case Blank::FirstDifference:
        return QString::number(problem.firstDifference);
    case Blank::SecondProduct:
        return QString::number(problem.secondProduct);
    case Blank::SecondDifference:
        return QString::number(problem.secondDifference);
    case Blank::Remainder:
        return QString::number(problem.remainder);
    }
    // Reached only by a Blank value outside its enumerators, which gives empty text.
    return QString();
}

QString stepOf(Blank blank)
{
    switch (blank) {
    case Blank::QuotientTens:
    case Blank::QuotientOnes:
        return QStringLiteral("quotient");
    case Blank::FirstProduct:
    case Blank::SecondProduct:
        return QStringLiteral("product");
    case Blank::FirstDifference:
    case Blank::SecondDifference:
        return QStringLiteral("difference");
    case Blank::Remainder:
        return QStringLiteral("remainder");
    }
    return QString();
}
