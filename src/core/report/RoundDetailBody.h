#pragma once

#include "core/report/RoundDetail.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The body of the round detail message (command 511): a RoundDetail as one CBOR map with text
// keys (RFC 8949), written and read with Qt Core alone, so that the program's report module and
// the collector share it. The body is sealed before it travels (ClassKey).
//
// Reading is strict, as anyone on the network can send a body: every key this version knows
// must be there with its type, the words from their sets, the numbers and texts within bounds,
// and a body that fails anywhere is refused as a whole, with a reason. Keys it does not know are
// skipped, so that a later version may add some.
namespace RoundDetailBody
{

inline constexpr qint32 command = 511;

// Bounds of a body. A body this size, once sealed and framed, still fits the largest packet a
// receiver takes (Framing::maxPacketBytes, carried in up to four datagrams): enough for the
// longest name the results window holds, twice (as the pupil and inside the record), and a round
// of 100 problems.
inline constexpr qsizetype maxBytes = 255 * 1024;
inline constexpr qsizetype maxProblems = 300;
inline constexpr qsizetype maxAnswers = 16;    // blanks of one problem
inline constexpr qsizetype maxMapEntries = 64; // keys of one map, unknown ones included
inline constexpr int maxIgnoredDepth = 16;     // levels of a skipped value, itself the first
inline constexpr qint32 maxDividend = 9999;
inline constexpr qint32 maxDivisor = 999;
inline constexpr qint64 maxMilliseconds = 31LL * 24 * 3600 * 1000; // one problem, a month
inline constexpr quint32 maxSeconds = 31u * 24 * 3600;             // the round clock, a month
// Texts, in UTF-8 bytes.
inline constexpr qsizetype maxKeyBytes = 64;
inline constexpr qsizetype maxAppBytes = 32;
inline constexpr qsizetype maxHostBytes = 255;
// The results window's name field holds 32,767 UTF-16 units, each at most 3 bytes in UTF-8.
inline constexpr qsizetype maxPupilBytes = 96 * 1024;
// The record is the name and the round's result lines.
inline constexpr qsizetype maxRecordBytes = maxPupilBytes + 4096;
inline constexpr qsizetype maxAnswerBytes = 64;

// Why a body was refused. Each has a short fixed name (refusalName) for counting and logging.
enum class Refusal {
    None,
    TooLarge,      // more than maxBytes, or a detail whose body written again would be
    Malformed,     // not well-formed CBOR: cut short, a reserved or impossible encoding, bad UTF-8
    TrailingBytes, // anything after the one map
    WrongType,     // a value (or the body, or a map key) of another CBOR type than its own
    MissingKey,
    DuplicateKey,
    NotInSet,     // kind, outcome or step not one of its words
    BadValue,     // id not 16 bytes or nil; a time that is not an RFC 3339 time with its offset
    OutOfRange,   // a number or a text's length out of its bounds
    TooMany,      // more problems, answers or map entries than allowed
    StepMismatch, // a step given for a right answer, or none for a wrong one
    Arithmetic,   // dividend, divisor, quotient and remainder do not agree with each other or the kind
    TooDeep,      // a skipped value nested deeper than maxIgnoredDepth
};

// "too-large", "malformed", ...: stable, for a collector's counts and log lines.
const char *refusalName(Refusal refusal);

struct Parsed {
    std::optional<RoundDetail> detail; // set exactly when refusal is None
    Refusal refusal = Refusal::None;
    // The key at fault, e.g. "problems[3].step", empty for the body as a whole; for malformed
    // data, where reading stopped. Printable ASCII only, whatever the sender wrote.
    QString where;
};

// The body of a detail; empty (which parse() refuses) for a detail that check() refuses, so
// that whatever is sent is what arrives.
QByteArray encode(const RoundDetail &detail);

// Reads a body; never throws, never allocates more than a small multiple of the body's size.
Parsed parse(const QByteArray &body);

// Whether the values of a detail are ones a body may carry (bounds, words, the problems'
// arithmetic, times with an offset of whole minutes), and its body fits maxBytes. Lets the
// sender check before it sends.
Refusal check(const RoundDetail &detail, QString *where = nullptr);

} // namespace RoundDetailBody
