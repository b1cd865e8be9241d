#pragma once

#include "core/state/Globals.h"

#include <QList>

// The current-problem fields of the program state, for checking which of them a routine wrote.
namespace ProblemState
{

inline QList<qint32> fields()
{
    const Globals &g = mGlobals;
    return {g.iThisProb,     g.iPreviousProb, g.iPrimaryFactorIs, g.iSecondaryFactorIs,
            g.iAnswerDigit1, g.iAnswerDigit2, g.iFirstLine,       g.iSecondLine,
            g.iThirdLine,    g.iFourthLine,   g.iRemainder};
}

// Puts a distinct value no bank holds into every current-problem field, so that a field a
// routine should leave alone cannot pass by chance.
inline void fillWithMarkers()
{
    mGlobals = {};
    mGlobals.iThisProb = -1001;
    mGlobals.iPreviousProb = -1002;
    mGlobals.iPrimaryFactorIs = -1003;
    mGlobals.iSecondaryFactorIs = -1004;
    mGlobals.iAnswerDigit1 = -1005;
    mGlobals.iAnswerDigit2 = -1006;
    mGlobals.iFirstLine = -1007;
    mGlobals.iSecondLine = -1008;
    mGlobals.iThirdLine = -1009;
    mGlobals.iFourthLine = -1010;
    mGlobals.iRemainder = -1011;
}

} // namespace ProblemState
