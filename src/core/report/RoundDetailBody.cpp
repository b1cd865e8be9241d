/*
 * Checks a RoundDetail against the body's bounds, writes it as one CBOR map, and turns a received
 * body back into one. Both directions end in checkAll(): checkDetail() tests the values field by
 * field, keeping the path of the field under test in where so a refusal names it, and only then is
 * the body written to test its size. parse() first has readBody() stream the bytes into a
 * RoundDetail, then runs the same checks, so it accepts a body only when encode() would accept its
 * detail.
 */
#include "core/report/RoundDetailBody.h"

#include "core/report/RoundDetailReader.h"

#include <QCborStreamWriter>

namespace RoundDetailBody
{
namespace
{

// RFC 3339 with the offset the time was taken at: 2026-05-03T10:15:02+02:00, milliseconds only
// when there are some. For a time that timeFits().
QString timeText(const QDateTime &time)
{
    const int offset = time.offsetFromUtc();
    // Taking date and clock at the time's own offset writes the wall time where it was taken, not
    // UTC.
    const QDateTime there = time.toOffsetFromUtc(offset);
    const QDate d = there.date();
    const QTime t = there.time();
    QString text = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(),
                                     t.minute(), t.second());
    if (t.msec() != 0)
        text += QString::asprintf(".%03d", t.msec());
    // The magnitude comes first so both parts are non-negative: an offset of -19800 seconds gives
    // 330 minutes and the suffix -05:30.
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    text += QString::asprintf("%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

// A valid time that RFC 3339 can tell exactly: a four-digit year, an offset of whole minutes.
bool timeFits(const QDateTime &time)
{
    if (!time.isValid())
        return false;
    const int offset = time.offsetFromUtc();
    const int year = time.toOffsetFromUtc(offset).date().year();
    // Leftover seconds in the offset could not be written as +hh:mm; the year is tested in the
    // same offset timeText() writes.
    return offset % 60 == 0 && qAbs(offset) <= maxOffsetSeconds && year >= 1 && year <= 9999;
}

qsizetype utf8Bytes(const QString &text)
{
    return text.toUtf8().size();
}

// Texts go as UTF-8: one that is not valid UTF-16 would come back changed.
Refusal checkText(const QString &text, qsizetype maxBytes)
{
    if (!text.isValidUtf16())
        return Refusal::BadValue;
    // The bound is in encoded bytes, not characters: "é" counts 2.
    return utf8Bytes(text) > maxBytes ? Refusal::OutOfRange : Refusal::None;
}

Refusal checkProblem(const ProblemDetail &p, bool remainders, QString &where, const QString &at)
{
    where = at;
    // Range checks come first, so the division and modulo below never see a divisor below 1; where
    // still names the problem itself.
    if (p.divisor < 1 || p.divisor > maxDivisor || p.dividend < 0 || p.dividend > maxDividend ||
        p.quotient < 0 || p.remainder < 0 || p.ms < 0 || p.ms > maxMilliseconds)
        return Refusal::OutOfRange;
    // For 17 and 5 the quotient must be 3 and the remainder 2, and outside longwremainders that
    // problem is refused, since its remainder must be 0.
    if (p.quotient != p.dividend / p.divisor || p.remainder != p.dividend % p.divisor ||
        (!remainders && p.remainder != 0))
        return Refusal::Arithmetic;
    if (p.answer.size() > maxAnswers) {
        where = member(at, u"answer");
        return Refusal::TooMany;
    }
    for (qsizetype i = 0; i < p.answer.size(); ++i) {
        if (const Refusal r = checkText(p.answer[i], maxAnswerBytes); r != Refusal::None) {
            where = element(member(at, u"answer"), i);
            return r;
        }
    }
    where = member(at, u"step");
    // right and an empty step must agree: a right answer with step "product", or a wrong one with
    // none, is a StepMismatch.
    if (p.right != p.step.isEmpty())
        return Refusal::StepMismatch;
    if (!p.right && !inSet(steps, p.step))
        return Refusal::NotInSet;
    where.clear();
    return Refusal::None;
}

Refusal checkDetail(const RoundDetail &d, QString &where)
{
    struct Text {
        const char *key;
        const QString &value;
        qsizetype maxBytes;
    };
    // where is set before each test, so a refusal leaves it naming that field; on success it is
    // cleared at the end.
    for (const Text &t : {Text{"app", d.app, maxAppBytes}, Text{"host", d.host, maxHostBytes},
                          Text{"pupil", d.pupil, maxPupilBytes}, Text{"record", d.record, maxRecordBytes}}) {
        where = QString::fromLatin1(t.key);
        if (const Refusal r = checkText(t.value, t.maxBytes); r != Refusal::None)
            return r;
    }
    where = QStringLiteral("id");
    if (d.id.isNull())
        return Refusal::BadValue;
    where = QStringLiteral("kind");
    if (!inSet(kinds, d.kind))
        return Refusal::NotInSet;
    where = QStringLiteral("outcome");
    if (!inSet(outcomes, d.outcome))
        return Refusal::NotInSet;
    where = QStringLiteral("started");
    if (!timeFits(d.started))
        return Refusal::BadValue;
    where = QStringLiteral("ended");
    if (!timeFits(d.ended))
        return Refusal::BadValue;
    where = QStringLiteral("total");
    if (d.total < 0 || d.total > maxProblems)
        return Refusal::OutOfRange;
    where = QStringLiteral("score");
    // score is bounded by total, not by maxProblems: total 10 with score 11 is refused.
    if (d.score < 0 || d.score > d.total)
        return Refusal::OutOfRange;
    where = QStringLiteral("seconds");
    if (d.seconds > maxSeconds)
        return Refusal::OutOfRange;
    where = QStringLiteral("problems");
    // Only the count is bounded; nothing here requires problems.size() to equal total.
    if (d.problems.size() > maxProblems)
        return Refusal::TooMany;
    const bool remainders = d.kind == u"longwremainders";
    for (qsizetype i = 0; i < d.problems.size(); ++i) {
        if (const Refusal r =
                checkProblem(d.problems[i], remainders, where, element(QStringLiteral("problems"), i));
            r != Refusal::None)
            return r;
    }
    where.clear();
    return Refusal::None;
}

void writeText(QCborStreamWriter &w, const QString &text)
{
    w.append(text);
}

void writeKey(QCborStreamWriter &w, QLatin1StringView key)
{
    w.append(key);
}

void writeProblem(QCborStreamWriter &w, const ProblemDetail &p)
{
    w.startMap(8);
    writeKey(w, QLatin1StringView("dividend"));
    // Integers go as qint64; the checks keep them non-negative, so each is written as a CBOR
    // unsigned integer, the only integer type BodyReader::number accepts.
    w.append(qint64(p.dividend));
    writeKey(w, QLatin1StringView("divisor"));
    w.append(qint64(p.divisor));
    writeKey(w, QLatin1StringView("quotient"));
    w.append(qint64(p.quotient));
    writeKey(w, QLatin1StringView("remainder"));
    w.append(qint64(p.remainder));
    writeKey(w, QLatin1StringView("answer"));
    w.startArray(quint64(p.answer.size()));
    for (const QString &answer : p.answer)
        writeText(w, answer);
    w.endArray();
    writeKey(w, QLatin1StringView("right"));
    w.append(p.right);
    writeKey(w, QLatin1StringView("step"));
    // A right answer's empty step goes as CBOR null, which BodyReader::step reads back as an empty
    // step.
    if (p.step.isEmpty())
        w.append(nullptr);
    else
        writeText(w, p.step);
    writeKey(w, QLatin1StringView("ms"));
    w.append(p.ms);
    w.endMap();
}

void writeTime(QCborStreamWriter &w, const QDateTime &time)
{
    // Tag 0 marks a standard date/time string; the reader also takes the same text untagged.
    w.append(QCborKnownTags::DateTimeString);
    writeText(w, timeText(time));
}

} // namespace

const char *refusalName(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return "none";
    case Refusal::TooLarge:
        return "too-large";
    case Refusal::Malformed:
        return "malformed";
    case Refusal::TrailingBytes:
        return "trailing-bytes";
    case Refusal::WrongType:
        return "wrong-type";
    case Refusal::MissingKey:
        return "missing-key";
    case Refusal::DuplicateKey:
        return "duplicate-key";
    case Refusal::NotInSet:
        return "not-in-set";
    case Refusal::BadValue:
        return "bad-value";
    case Refusal::OutOfRange:
        return "out-of-range";
    case Refusal::TooMany:
        return "too-many";
    case Refusal::StepMismatch:
        return "step-mismatch";
    case Refusal::Arithmetic:
        return "arithmetic";
    case Refusal::TooDeep:
        return "too-deep";
    }
    return "unknown";
}

namespace
{

// The body, whatever the values.
QByteArray write(const RoundDetail &d)
{
    QByteArray body;
    QCborStreamWriter w(&body);
    // Shortest forms and definite lengths throughout, keys in this order.
    w.startMap(15);
    // Fifteen entries: the fourteen keys the reader requires, plus practice, which it reads when
    // present but does not require.
    writeKey(w, QLatin1StringView("id"));
    // The id goes as its 16 bytes in RFC 4122 order, the form BodyReader::uuid expects and turns
    // back with QUuid::fromRfc4122.
    w.append(d.id.toRfc4122());
    writeKey(w, QLatin1StringView("app"));
    writeText(w, d.app);
    writeKey(w, QLatin1StringView("host"));
    writeText(w, d.host);
    writeKey(w, QLatin1StringView("pupil"));
    writeText(w, d.pupil);
    writeKey(w, QLatin1StringView("kind"));
    writeText(w, d.kind);
    writeKey(w, QLatin1StringView("clock"));
    w.append(d.clock);
    writeKey(w, QLatin1StringView("started"));
    writeTime(w, d.started);
    writeKey(w, QLatin1StringView("ended"));
    writeTime(w, d.ended);
    writeKey(w, QLatin1StringView("outcome"));
    writeText(w, d.outcome);
    writeKey(w, QLatin1StringView("total"));
    w.append(qint64(d.total));
    writeKey(w, QLatin1StringView("score"));
    w.append(qint64(d.score));
    writeKey(w, QLatin1StringView("seconds"));
    w.append(quint64(d.seconds));
    writeKey(w, QLatin1StringView("record"));
    writeText(w, d.record);
    writeKey(w, QLatin1StringView("practice"));
    w.append(d.practice);
    writeKey(w, QLatin1StringView("problems"));
    w.startArray(quint64(d.problems.size()));
    for (const ProblemDetail &p : d.problems)
        writeProblem(w, p);
    w.endArray();
    w.endMap();
    return body;
}

// The values, then the size of the body they make: what is read is always written again in
// bounds, whatever shorter forms the sender chose.
Refusal checkAll(const RoundDetail &d, QString &where)
{
    if (const Refusal r = checkDetail(d, where); r != Refusal::None)
        return r;
    // Runs only after checkDetail() passed, so timeText() only ever formats times that timeFits().
    if (write(d).size() > maxBytes)
        return Refusal::TooLarge;
    return Refusal::None;
}

} // namespace

QByteArray encode(const RoundDetail &detail)
{
    QString where;
    // A refused detail yields an empty array and its reason is dropped; check() gives the reason.
    if (checkAll(detail, where) != Refusal::None)
        return {};
    return write(detail);
}

Parsed parse(const QByteArray &body)
{
    Parsed parsed;
    // The size is tested before any reading, so an oversized body costs no parsing; exactly
    // maxBytes still passes.
    if (body.size() > maxBytes) {
        parsed.refusal = Refusal::TooLarge;
        return parsed;
    }
    RoundDetail detail;
    parsed.refusal = readBody(body, detail, parsed.where);
    // Values are checked only once the whole body was read: a read refusal wins, and where then
    // points at the read fault.
    if (parsed.refusal == Refusal::None)
        parsed.refusal = checkAll(detail, parsed.where);
    if (parsed.refusal == Refusal::None)
        parsed.detail = std::move(detail);
    return parsed;
}

Refusal check(const RoundDetail &detail, QString *where)
{
    // A local path lets where be null; on None both checks have cleared it, so the caller's string
    // is set empty.
    QString at;
    const Refusal refusal = checkAll(detail, at);
    if (where)
        *where = at;
    return refusal;
}

} // namespace RoundDetailBody
