#pragma once

#include <QString>
#include <QtGlobal>

// The one process-wide record of everything that outlives a window. Plain fields, read and
// written directly; every field starts at zero, false or empty and nothing is ever saved.
struct Globals {
    // Round settings, kept from one round to the next within a run.
    qint32 iTotalProbs = 0;
    qint32 iRemainingProbs = 0;
    QString mode;
    bool isTimerOn = false;
    bool bUserTurnedOffTimer = false;

    // Score and clock of the round.
    qint32 score = 0;
    qint32 seconds = 0;
    qint32 minutes = 0;
    qint32 Hours = 0;

    // The problem on screen.
    qint32 iThisProb = 0;
    qint32 iPreviousProb = 0;
    qint32 iPrimaryFactorIs = 0;
    qint32 iSecondaryFactorIs = 0;
    qint32 iAnswerDigit1 = 0;
    qint32 iAnswerDigit2 = 0;
    qint32 iFirstLine = 0;
    qint32 iSecondLine = 0;
    qint32 iThirdLine = 0;
    qint32 iFourthLine = 0;
    qint32 iRemainder = 0;

    // Window support, appearance and platform.
    qint32 iHighlightValue = 0;
    QString sTheFont;
    qint32 iTheFontSize = 0;
    qint32 sysVersion = 0;

    // Score reporting.
    bool bTalliboxActive = false;
    QString sTalliboxProgID;
};

inline Globals mGlobals; // tests start each case with mGlobals = {};
