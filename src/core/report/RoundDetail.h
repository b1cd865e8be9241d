#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtGlobal>

// The detail of one round as a teacher's collector receives it: who played what, when, and every
// problem asked with what was typed, whether it was right, where a wrong one first went wrong
// and how long it took. Language-neutral: the words below are fixed identifiers, never shown
// texts.
struct ProblemDetail {
    qint32 dividend = 0;
    qint32 divisor = 0;
    qint32 quotient = 0;
    qint32 remainder = 0; // 0 where the kind has none
    // The one answer of a simple problem, or every blank of a long one in the order the pupil
    // fills them, exactly as typed.
    QStringList answer;
    bool right = false;
    // Empty when right; else the first wrong step: "answer" (a simple problem), "quotient",
    // "product", "difference" or "remainder".
    QString step;
    qint64 ms = 0; // from the problem appearing to its check

    bool operator==(const ProblemDetail &) const = default;
};

struct RoundDetail {
    QUuid id;           // fresh for every round
    QString app;        // the program's version
    QString host;       // the computer's host name
    QString pupil;      // the name as typed, "" if none
    QString kind;       // "simple", "long" or "longwremainders"
    bool clock = false; // the round clock ran
    QDateTime started;  // with the offset from UTC
    QDateTime ended;
    QString outcome;  // "finished", or "ended" when the round was ended early
    qint32 total = 0; // problems the round was set up with
    qint32 score = 0;
    quint32 seconds = 0;           // on the round clock
    QString record;                // the text the plain score report of this round carries
    QList<ProblemDetail> problems; // every problem asked, in order
    bool practice = false;         // a round of the problems missed in the round before

    bool operator==(const RoundDetail &) const = default;
};
