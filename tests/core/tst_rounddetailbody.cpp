/*
 * Tests RoundDetailBody, which writes a round's RoundDetail as one CBOR map (encode), checks a
 * detail before sending (check), and reads a received body (parse). parse returns either the
 * detail or a Refusal plus a "where" path naming the key it stopped at. A hand-built fixture and
 * its byte listing pin the exact encoding. Round-trip rows require parse(encode(d)) == d and
 * identical bytes on re-encoding. The remaining rows build hostile bodies by editing the fixture's
 * decoded map, or by splicing raw bytes over a unique placeholder, and expect one named refusal at
 * one path.
 */
#include "../support/LongestRound.h"
#include "core/report/RoundDetailBody.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QTest>
#include <QTimeZone>

#include <functional>

// The body of the round detail message: its exact bytes, the round trip, and what a collector
// refuses from anyone on the network.

using RoundDetailBody::Refusal;
// Registers Refusal with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(Refusal)

namespace
{

// Builds a time with a fixed UTC offset given in seconds. The millisecond argument lets fractional
// seconds be tested.
QDateTime at(int y, int mo, int d, int h, int mi, int s, int ms, int offsetSeconds)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::OffsetFromUTC, offsetSeconds);
}

// A round of long division with remainders ended after two problems, one right and one wrong.
// Its bytes are written out by hand below.
RoundDetail fixture()
{
    RoundDetail d;
    d.id = QUuid(QStringLiteral("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"));
    d.app = QStringLiteral("3.3");
    d.host = QStringLiteral("pc-07");
    d.pupil = QStringLiteral("Ann");
    d.kind = QStringLiteral("longwremainders");
    d.clock = true;
    d.started = at(2026, 5, 3, 10, 15, 2, 0, 7200);
    d.ended = at(2026, 5, 3, 10, 16, 47, 250, 7200);
    d.outcome = QStringLiteral("ended");
    d.total = 10;
    d.score = 1;
    d.seconds = 105;
    d.record = QStringLiteral("Ann,Zorvadi 3.3");
    d.practice = true;
    d.problems = {
        {47, 3, 15, 2, {"15", "2"}, true, "", 8250},
        {58, 4, 14, 2, {"14", "3"}, false, "remainder", 12000},
    };
    return d;
}

// The fixture's body as RFC 8949 lays it out, written from the format's description and not
// from the encoder (checked once with another CBOR decoder).
const char fixtureHex[] = "af"                                            // map of 15
                          "62 6964"                                       // "id"
                          "50 0f1e2d3c4b5a69788796a5b4c3d2e1f0"           //   16 bytes
                          "63 617070 63 332e33"                           // "app": "3.3"
                          "64 686f7374 65 70632d3037"                     // "host": "pc-07"
                          "65 707570696c 63 416e6e"                       // "pupil": "Ann"
                          "64 6b696e64 6f 6c6f6e677772656d61696e64657273" // "kind": "longwremainders"
                          "65 636c6f636b f5"                              // "clock": true
                          "67 73746172746564" // "started": 0("2026-05-03T10:15:02+02:00")
                          "c0 78 19 323032362d30352d30335431303a31353a30322b30323a3030"
                          "65 656e646564" // "ended": 0("2026-05-03T10:16:47.250+02:00")
                          "c0 78 1d 323032362d30352d30335431303a31363a34372e3235302b30323a3030"
                          "67 6f7574636f6d65 65 656e646564"                     // "outcome": "ended"
                          "65 746f74616c 0a"                                    // "total": 10
                          "65 73636f7265 01"                                    // "score": 1
                          "67 7365636f6e6473 18 69"                             // "seconds": 105
                          "66 7265636f7264 6f 416e6e2c5a6f7276616469 20 332e33" // "record": "Ann,Zorvadi 3.3"
                          "68 7072616374696365 f5"                              // "practice": true
                          "68 70726f626c656d73 82"                              // "problems": array of 2
                          "a8"                                                  //   map of 8
                          "68 6469766964656e64 18 2f"                           //   "dividend": 47
                          "67 64697669736f72 03"                                //   "divisor": 3
                          "68 71756f7469656e74 0f"                              //   "quotient": 15
                          "69 72656d61696e646572 02"                            //   "remainder": 2
                          "66 616e73776572 82 62 3135 61 32"                    //   "answer": ["15", "2"]
                          "65 7269676874 f5"                                    //   "right": true
                          "64 73746570 f6"                                      //   "step": null
                          "62 6d73 19 203a"                                     //   "ms": 8250
                          "a8"                                                  //   map of 8
                          "68 6469766964656e64 18 3a"                           //   "dividend": 58
                          "67 64697669736f72 04"                                //   "divisor": 4
                          "68 71756f7469656e74 0e"                              //   "quotient": 14
                          "69 72656d61696e646572 02"                            //   "remainder": 2
                          "66 616e73776572 82 62 3134 61 33"                    //   "answer": ["14", "3"]
                          "65 7269676874 f4"                                    //   "right": false
                          "64 73746570 69 72656d61696e646572"                   //   "step": "remainder"
                          "62 6d73 19 2ee0";                                    //   "ms": 12000

// Qt's own encoder, used to build byte fragments for searching and splicing independently of
// RoundDetailBody::encode.
QByteArray cbor(const QCborValue &value)
{
    return value.toCbor();
}

// Includes the text's CBOR head, so a search for it finds the encoded item rather than the same
// letters inside a longer string.
QByteArray text(const QString &t)
{
    return cbor(QCborValue(t));
}

// The fixture's body with one change made on its decoded map.
QByteArray changed(const std::function<void(QCborMap &)> &change)
{
    QCborMap map = QCborValue::fromCbor(RoundDetailBody::encode(fixture())).toMap();
    change(map);
    return cbor(map);
}

QByteArray problemChanged(int index, const std::function<void(QCborMap &)> &change)
{
    // The array and map taken out of the body are values, not references, so both must be written
    // back after the edit.
    return changed([&](QCborMap &map) {
        QCborArray problems = map.value(QStringLiteral("problems")).toArray();
        QCborMap p = problems.at(index).toMap();
        change(p);
        problems[index] = p;
        map.insert(QStringLiteral("problems"), problems);
    });
}

// Bytes no map can make (a key twice, nesting deeper than an encoder recurses): written into a
// body in place of a placeholder value that occurs exactly once.
QByteArray replaced(QByteArray body, const QByteArray &from, const QByteArray &to)
{
    // qFatal stops the whole run when the placeholder is missing or repeated, so a splice never
    // lands in the wrong place or silently does nothing.
    if (body.count(from) != 1)
        qFatal("placeholder %s occurs %lld times", from.toHex().constData(), (long long)body.count(from));
    return body.replace(from, to);
}

const QString placeholder = QStringLiteral("placeholder-7f3a");

// Adds an unknown key through the map with the placeholder text as its value. The encoded
// placeholder is then swapped for raw, so any bytes at all, even invalid CBOR, sit as that key's
// value.
QByteArray withUnknownRaw(const QString &key, const QByteArray &raw)
{
    return replaced(changed([&](QCborMap &m) { m.insert(key, placeholder); }), text(placeholder), raw);
}

QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

// Repeats the opener depth times before innermost. For example nested(hex("81"), 3, hex("80"))
// gives 81 81 81 80: three one-element arrays around an empty array.
QByteArray nested(const QByteArray &opener, int depth, const QByteArray &innermost)
{
    return opener.repeated(depth) + innermost;
}

} // namespace

class tst_rounddetailbody : public QObject
{
    Q_OBJECT
private slots:
    void encodesTheDocumentedBytes();
    void roundTrip_data();
    void roundTrip();
    void acceptsWhatALaterVersionMayAdd_data();
    void acceptsWhatALaterVersionMayAdd();
    void times_data();
    void times();
    void refuses_data();
    void refuses();
    void largestBody();
    void aBodyTooLargeWhenWrittenAgainIsRefused();
    void detailsCheckRefusesAreRefusedOnTheWay_data();
    void detailsCheckRefusesAreRefusedOnTheWay();
    void theLongestNameAndAHundredProblemsFit();
};

void tst_rounddetailbody::encodesTheDocumentedBytes()
{
    const QByteArray expected = QByteArray::fromHex(fixtureHex);
    const QByteArray body = RoundDetailBody::encode(fixture());
    // Hex with separating blanks makes a failure show which bytes differ.
    QCOMPARE(body.toHex(' '), expected.toHex(' '));
    // And the documented bytes read as the fixture, which the encoder did not make.
    const RoundDetailBody::Parsed parsed = RoundDetailBody::parse(expected);
    QCOMPARE(RoundDetailBody::refusalName(parsed.refusal), "none");
    // Parsing the hand-written listing proves that the reader agrees with the format, not just
    // with its own writer.
    QVERIFY(parsed.detail == fixture());
}

void tst_rounddetailbody::roundTrip_data()
{
    QTest::addColumn<RoundDetail>("detail");

    RoundDetail simple = fixture();
    simple.kind = "simple";
    simple.practice = false;
    simple.outcome = "finished";
    simple.total = 3;
    simple.score = 2;
    simple.problems = {{84, 7, 12, 0, {"12"}, true, "", 3100},
                       {144, 12, 12, 0, {"21"}, false, "answer", 15999},
                       {7, 7, 1, 0, {"1"}, true, "", 800}};
    QTest::newRow("simple, whole round") << simple;

    RoundDetail longRound = fixture();
    longRound.kind = "long";
    longRound.clock = false;
    longRound.seconds = 0;
    longRound.pupil = "";
    longRound.practice = false;
    longRound.total = 20;
    longRound.problems = {{96, 4, 24, 0, {"2", "8", "16", "16", "4", "0"}, true, "", 41000},
                          {75, 5, 15, 0, {"1", "5", "3", "25", "5", "0"}, false, "difference", 30000}};
    QTest::newRow("long, ended early, no name, clock off") << longRound;

    RoundDetail remainders = fixture();
    // 9999 = 999 × 10 + 9, so the largest dividend and divisor still agree with their quotient and
    // remainder. total and score go to their maxima although only three problems are listed, which
    // shows the list need not have total entries.
    remainders.problems.append(
        {9999, 999, 10, 9, {"10", "9"}, false, "quotient", RoundDetailBody::maxMilliseconds});
    remainders.total = RoundDetailBody::maxProblems;
    remainders.score = RoundDetailBody::maxProblems;
    remainders.seconds = RoundDetailBody::maxSeconds;
    QTest::newRow("remainders, practice, largest numbers") << remainders;

    RoundDetail none = fixture();
    // An empty problem list is valid when the score is 0.
    none.problems.clear();
    none.score = 0;
    QTest::newRow("no problem asked") << none;

    RoundDetail many = fixture();
    many.total = many.score = RoundDetailBody::maxProblems;
    many.problems.clear();
    // Dividends cycle through 47 to 96 over divisor 3, with quotient and remainder computed so the
    // arithmetic check passes. Each problem carries six answers, and ms starts at 0.
    for (int i = 0; i < RoundDetailBody::maxProblems; ++i)
        many.problems.append({47 + i % 50,
                              3,
                              (47 + i % 50) / 3,
                              (47 + i % 50) % 3,
                              {"1", "2", "3", "4", "5", "6"},
                              true,
                              "",
                              i});
    QTest::newRow("most problems") << many;

    RoundDetail unicode = fixture();
    unicode.pupil = QStringLiteral("Zoë Ångström 😀, 4b");
    unicode.host = QStringLiteral("Schüler-PC");
    unicode.record = QStringLiteral("Zoë Ångström 😀, 4b,Zorvadi 3.3,…");
    // Answers are stored as typed texts, digits outside ASCII and surrounding blanks included, and
    // must come back unchanged.
    unicode.problems[1].answer = {QStringLiteral("١٤"), QStringLiteral(" 3 ")};
    QTest::newRow("texts as typed, outside ASCII") << unicode;

    RoundDetail times = fixture();
    times.started = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0, 1), Qt::UTC);
    // The end carries a −3:30 offset and 999 ms, so both a negative half-hour offset and the last
    // millisecond must survive.
    times.ended = at(2026, 1, 1, 9, 59, 59, 999, -(3 * 3600 + 30 * 60));
    QTest::newRow("UTC, a negative half-hour offset, milliseconds") << times;

    RoundDetail zone = fixture();
    zone.started = QDateTime(QDate(2026, 5, 3), QTime(10, 15), QTimeZone(5 * 3600 + 45 * 60));
    // A local time without an explicit zone must come back with the same UTC offset it had here.
    zone.ended = QDateTime(QDate(2026, 5, 3), QTime(10, 20));
    QTest::newRow("a time zone, local time") << zone;
}

void tst_rounddetailbody::roundTrip()
{
    QFETCH(RoundDetail, detail);
    // check is run first so every row is known to be a detail the sender would send.
    QCOMPARE(RoundDetailBody::refusalName(RoundDetailBody::check(detail)), "none");
    const QByteArray body = RoundDetailBody::encode(detail);
    const RoundDetailBody::Parsed parsed = RoundDetailBody::parse(body);
    QVERIFY2(parsed.detail, qPrintable(QStringLiteral("refused: %1 at %2")
                                           .arg(RoundDetailBody::refusalName(parsed.refusal), parsed.where)));
    QVERIFY(*parsed.detail == detail);
    // Equal times are the same instant; the offset the pupil's computer had comes through too.
    QCOMPARE(parsed.detail->started.offsetFromUtc(), detail.started.offsetFromUtc());
    QCOMPARE(parsed.detail->ended.offsetFromUtc(), detail.ended.offsetFromUtc());
    QCOMPARE(parsed.detail->ended.time().msec(), detail.ended.time().msec());
    // Re-encoding the parsed detail gives the same bytes, so encoding is deterministic and parsing
    // loses nothing.
    QCOMPARE(RoundDetailBody::encode(*parsed.detail), body);
    QVERIFY(body.size() <= RoundDetailBody::maxBytes);
}

void tst_rounddetailbody::acceptsWhatALaterVersionMayAdd_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<RoundDetail>("expected");

    RoundDetail noPractice = fixture();
    noPractice.practice = false;
    // A body without "practice" reads as practice false.
    QTest::newRow("practice absent is false")
        << changed([](QCborMap &m) { m.remove(QStringLiteral("practice")); }) << noPractice;

    // Values of many CBOR types, and an unregistered tag, show that an unknown key's value is
    // skipped whatever its type.
    QCborMap later{
        {"a", QCborArray{1, 2.5, QByteArray("\0", 1), nullptr, QCborValue(QCborSimpleType::Undefined)}},
        {"b", QCborValue(QCborTag(1234), QCborMap{{"c", "d"}})}};
    const RoundDetail d = fixture();
    QTest::newRow("unknown keys, any values") << changed([&](QCborMap &m) {
        m.insert(QStringLiteral("teacher"), later);
        m.insert(QStringLiteral("z"), -5);
    }) << d;
    QTest::newRow("unknown key in a problem")
        << problemChanged(1, [](QCborMap &p) { p.insert(QStringLiteral("hint"), QStringLiteral("x")); }) << d;
    // 15 one-element arrays around an empty array make 16 levels, which is still accepted; 17
    // levels are refused further down.
    QTest::newRow("unknown value 16 deep")
        << withUnknownRaw(QStringLiteral("deep"), nested(hex("81"), 15, hex("80"))) << d;
    // Tags stacked 50000 deep on an unknown value are accepted, so tags alone do not count toward
    // the depth bound.
    QTest::newRow("unknown value behind many tags")
        << withUnknownRaw(QStringLiteral("tags"), nested(hex("c6"), 50000, hex("00"))) << d;
    // The two times are accepted as plain text without tag 0.
    QTest::newRow("untagged times") << changed([](QCborMap &m) {
        m.insert(QStringLiteral("started"), QStringLiteral("2026-05-03T10:15:02+02:00"));
        m.insert(QStringLiteral("ended"), QStringLiteral("2026-05-03T10:16:47.250+02:00"));
    }) << d;

    // An indefinite-length map, a text in chunks, an integer in a longer form than needed.
    QByteArray forms = RoundDetailBody::encode(d);
    // 0xbf opens a map of indefinite length in place of the counted head, and the appended 0xff
    // closes it.
    forms[0] = char(0xbf);
    forms += char(0xff);
    // "pc-07" is re-sent as two text chunks, "pc" and "-07", between a chunked-text head and a
    // break.
    forms = replaced(forms, text("pc-07"), QByteArray::fromHex("7f 62 7063 63 2d3037 ff"));
    // total 10 is re-sent as an eight-byte integer, which is longer than needed but the same
    // value.
    forms =
        replaced(forms, text("total") + "\x0a", text("total") + QByteArray::fromHex("1b 000000000000000a"));
    QTest::newRow("other lengths and forms") << forms << d;
}

void tst_rounddetailbody::acceptsWhatALaterVersionMayAdd()
{
    QFETCH(QByteArray, body);
    QFETCH(RoundDetail, expected);
    const RoundDetailBody::Parsed parsed = RoundDetailBody::parse(body);
    QVERIFY2(parsed.detail, qPrintable(QStringLiteral("refused: %1 at %2")
                                           .arg(RoundDetailBody::refusalName(parsed.refusal), parsed.where)));
    QVERIFY(*parsed.detail == expected);
}

void tst_rounddetailbody::times_data()
{
    QTest::addColumn<QString>("text");
    // Accepted forms follow RFC 3339: an offset or Z in either case, one to nine fraction digits,
    // and an offset no further than 14 hours.
    QTest::addColumn<QDateTime>("expected"); // invalid: refused

    const QDateTime refused;
    QTest::newRow("offset") << "2026-05-03T10:15:02+02:00" << at(2026, 5, 3, 10, 15, 2, 0, 7200);
    QTest::newRow("Z") << "2026-05-03T08:15:02Z" << QDateTime(QDate(2026, 5, 3), QTime(8, 15, 2), Qt::UTC);
    QTest::newRow("lower case t and z")
        << "2026-05-03t08:15:02z" << QDateTime(QDate(2026, 5, 3), QTime(8, 15, 2), Qt::UTC);
    QTest::newRow("negative offset") << "2026-12-31T23:59:59-12:00"
                                     << at(2026, 12, 31, 23, 59, 59, 0, -12 * 3600);
    QTest::newRow("tenths") << "2026-05-03T10:15:02.5+02:00" << at(2026, 5, 3, 10, 15, 2, 500, 7200);
    // The fraction is truncated, not rounded: .123999999 keeps 123 ms rather than 124.
    QTest::newRow("nanoseconds, kept to the millisecond")
        << "2026-05-03T10:15:02.123999999+02:00" << at(2026, 5, 3, 10, 15, 2, 123, 7200);
    QTest::newRow("leap day") << "2028-02-29T00:00:00+14:00" << at(2028, 2, 29, 0, 0, 0, 0, 14 * 3600);
    QTest::newRow("no offset") << "2026-05-03T10:15:02" << refused;
    QTest::newRow("blank for T") << "2026-05-03 10:15:02+02:00" << refused;
    QTest::newRow("offset without colon") << "2026-05-03T10:15:02+0200" << refused;
    QTest::newRow("offset one digit") << "2026-05-03T10:15:02+2:00" << refused;
    // +14:00 is accepted by the leap-day row, so one minute past it is the first refused offset.
    QTest::newRow("offset past 14 hours") << "2026-05-03T10:15:02+14:01" << refused;
    QTest::newRow("offset minutes 60") << "2026-05-03T10:15:02+01:60" << refused;
    QTest::newRow("ten fraction digits") << "2026-05-03T10:15:02.1234567890Z" << refused;
    QTest::newRow("empty fraction") << "2026-05-03T10:15:02.Z" << refused;
    QTest::newRow("no such day") << "2026-02-29T10:15:02Z" << refused;
    QTest::newRow("hour 24") << "2026-05-03T24:00:00Z" << refused;
    QTest::newRow("second 60") << "2026-05-03T23:59:60Z" << refused;
    QTest::newRow("year 0") << "0000-01-01T00:00:00Z" << refused;
    QTest::newRow("five-digit year") << "12026-05-03T10:15:02Z" << refused;
    QTest::newRow("blank after") << "2026-05-03T10:15:02Z " << refused;
    QTest::newRow("date only") << "2026-05-03" << refused;
    QTest::newRow("digits outside ASCII") << QStringLiteral("２026-05-03T10:15:02Z") << refused;
    QTest::newRow("empty") << "" << refused;
}

void tst_rounddetailbody::times()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    // original is the fixture's encoded start: the tag 0 head followed by the text.
    const QByteArray original = QByteArray::fromHex("c0") + ::text("2026-05-03T10:15:02+02:00");
    // Each row is tried once tagged with 0 and once untagged, and both must give the same result.
    for (const QByteArray &prefix : {QByteArray::fromHex("c0"), QByteArray()}) {
        const QByteArray body = replaced(RoundDetailBody::encode(fixture()), original, prefix + ::text(text));
        const RoundDetailBody::Parsed parsed = RoundDetailBody::parse(body);
        if (!expected.isValid()) {
            // Every refused text is reported as bad-value at "started", whatever is wrong with it.
            QCOMPARE(RoundDetailBody::refusalName(parsed.refusal), "bad-value");
            QCOMPARE(parsed.where, QStringLiteral("started"));
            continue;
        }
        QVERIFY2(parsed.detail, RoundDetailBody::refusalName(parsed.refusal));
        QCOMPARE(parsed.detail->started, expected);
        QCOMPARE(parsed.detail->started.offsetFromUtc(), expected.offsetFromUtc());
        QCOMPARE(parsed.detail->started.time().msec(), expected.time().msec());
    }
}

void tst_rounddetailbody::refuses_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("where");

    const QByteArray good = RoundDetailBody::encode(fixture());
    // Replaces or adds one top-level key of the fixture.
    auto set = [](const char *key, const QCborValue &value) {
        return changed([=](QCborMap &m) { m.insert(QString::fromLatin1(key), value); });
    };
    auto setInProblem = [](int index, const char *key, const QCborValue &value) {
        return problemChanged(index, [=](QCborMap &p) { p.insert(QString::fromLatin1(key), value); });
    };

    // Not the body's CBOR, or not all of it.
    QTest::newRow("empty") << QByteArray() << Refusal::Malformed << "";
    QTest::newRow("map header only") << good.left(1) << Refusal::Malformed << "";
    // A cut inside a key leaves no key to report, while a cut inside a value names that value's
    // key.
    QTest::newRow("cut inside a key")
        << good.left(good.indexOf(text("pupil")) + 3) << Refusal::Malformed << "";
    QTest::newRow("cut inside a text")
        << good.left(good.indexOf(text("Ann")) + 2) << Refusal::Malformed << "pupil";
    // Dropping the last byte cuts into the final value, the second problem's ms.
    QTest::newRow("last byte missing") << good.chopped(1) << Refusal::Malformed << "problems[1].ms";
    QTest::newRow("invalid UTF-8") << replaced(good, text("Ann"), QByteArray::fromHex("63 41c328"))
                                   << Refusal::Malformed << "pupil";
    QTest::newRow("reserved encoding")
        << replaced(good, text("pc-07"), QByteArray::fromHex("1c")) << Refusal::Malformed << "host";
    QTest::newRow("break inside a counted map")
        << replaced(good, text("pc-07"), QByteArray::fromHex("ff")) << Refusal::Malformed << "host";
    QTest::newRow("bytes in a chunked text")
        << replaced(good, text("pc-07"), QByteArray::fromHex("7f 42 7063 ff")) << Refusal::Malformed
        << "host";
    // A declared length longer than the bytes that remain is malformed, even on a key the reader
    // does not know.
    QTest::newRow("unknown text longer than the body")
        << withUnknownRaw("pad", QByteArray::fromHex("7b 7fffffffffffffff") + "abc") << Refusal::Malformed
        << "pad";
    QTest::newRow("impossible simple value")
        << withUnknownRaw("pad", QByteArray::fromHex("f8 10")) << Refusal::Malformed << "pad";
    // Anything after the complete map is refused, whether it is a lone byte, a break, an
    // unfinished item or a whole second body.
    QTest::newRow("trailing zero") << good + '\0' << Refusal::TrailingBytes << "";
    QTest::newRow("trailing break") << good + '\xff' << Refusal::TrailingBytes << "";
    QTest::newRow("trailing cut item") << good + '\x19' << Refusal::TrailingBytes << "";
    QTest::newRow("two bodies") << good + good << Refusal::TrailingBytes << "";
    QByteArray tooLarge = good;
    // The good body padded with zero bytes to maxBytes + 1 is refused as too large, not as
    // trailing bytes, so size is judged before content.
    tooLarge.append(RoundDetailBody::maxBytes + 1 - good.size(), '\0');
    QTest::newRow("larger than a body may be") << tooLarge << Refusal::TooLarge << "";

    // Every key this version knows is needed, practice apart.
    for (const char *key : {"id", "app", "host", "pupil", "kind", "clock", "started", "ended", "outcome",
                            "total", "score", "seconds", "record", "problems"})
        QTest::addRow("missing %s", key) << changed([=](QCborMap &m) { m.remove(QString::fromLatin1(key)); })
                                         << Refusal::MissingKey << QString::fromLatin1(key);
    // Problem keys are removed from the second problem, so where reads "problems[1]." plus the
    // key.
    for (const char *key : {"dividend", "divisor", "quotient", "remainder", "answer", "right", "step", "ms"})
        QTest::addRow("missing problem %s", key)
            << problemChanged(1, [=](QCborMap &p) { p.remove(QString::fromLatin1(key)); })
            << Refusal::MissingKey << "problems[1]." + QString::fromLatin1(key);

    // Each value has one CBOR type.
    const QByteArray started = QByteArray::fromHex("c0") + text("2026-05-03T10:15:02+02:00");
    QTest::newRow("body an array") << cbor(QCborArray{1}) << Refusal::WrongType << "";
    QTest::newRow("body a text") << text("x") << Refusal::WrongType << "";
    // A key that is not text gives WrongType with an empty where, since there is no key name to
    // report.
    QTest::newRow("key a number") << changed([](QCborMap &m) { m.insert(qint64(7), 1); })
                                  << Refusal::WrongType << "";
    QTest::newRow("id as text") << set("id", "0f1e2d3c4b5a69788796a5b4c3d2e1f0") << Refusal::WrongType
                                << "id";
    // id must be a plain byte string; a value tagged as a UUID is refused.
    QTest::newRow("id tagged as a UUID") << set("id", QCborValue(fixture().id)) << Refusal::WrongType << "id";
    QTest::newRow("app a number") << set("app", 3) << Refusal::WrongType << "app";
    QTest::newRow("clock 1") << set("clock", 1) << Refusal::WrongType << "clock";
    // A negative integer is its own CBOR major type, so −1 is the wrong type for total rather than
    // out of range.
    QTest::newRow("total negative") << set("total", -1) << Refusal::WrongType << "total";
    // 1.0 is a float, and a float is refused where an integer is needed even when its value is
    // whole.
    QTest::newRow("score a float") << set("score", 1.0) << Refusal::WrongType << "score";
    QTest::newRow("seconds a text") << set("seconds", "105") << Refusal::WrongType << "seconds";
    QTest::newRow("practice null") << set("practice", nullptr) << Refusal::WrongType << "practice";
    QTest::newRow("problems a map") << set("problems", QCborMap{}) << Refusal::WrongType << "problems";
    QTest::newRow("started a number") << set("started", 1777796102) << Refusal::WrongType << "started";
    // Tag 1 with epoch seconds is refused; only text, tagged 0 or untagged, carries a time.
    QTest::newRow("started in epoch seconds")
        << replaced(good, started, QByteArray::fromHex("c1 1a 69f70406")) << Refusal::WrongType << "started";
    QTest::newRow("started a tagged number")
        << set("started", QCborValue(QCborKnownTags::DateTimeString, 5)) << Refusal::WrongType << "started";
    // Tag 0 twice, or 50000 tags over the start, are refused on a known key, unlike the stacked
    // tags accepted on an unknown one.
    QTest::newRow("started tag 0 twice")
        << replaced(good, started, "\xc0" + started) << Refusal::WrongType << "started";
    QTest::newRow("started behind many tags")
        << replaced(good, started, nested(hex("c6"), 50000, started)) << Refusal::WrongType << "started";
    QTest::newRow("problem an array")
        << set("problems", QCborArray{QCborArray{}}) << Refusal::WrongType << "problems[0]";
    QTest::newRow("answer a text") << setInProblem(0, "answer", "15") << Refusal::WrongType
                                   << "problems[0].answer";
    QTest::newRow("answer holds a number")
        << setInProblem(0, "answer", QCborArray{"15", 2}) << Refusal::WrongType << "problems[0].answer[1]";
    // The answer list is replaced by 50000 nested arrays. Its first element is not a text, so the
    // refusal is WrongType at answer[0]; a known value is type-checked before any depth matters.
    QTest::newRow("answer nested deep")
        << replaced(good, QByteArray::fromHex("82 62 3135 61 32"), nested(hex("81"), 50000, hex("00")))
        << Refusal::WrongType << "problems[0].answer[0]";
    QTest::newRow("right 0") << setInProblem(0, "right", 0) << Refusal::WrongType << "problems[0].right";
    QTest::newRow("step false") << setInProblem(1, "step", false) << Refusal::WrongType << "problems[1].step";
    QTest::newRow("ms negative") << setInProblem(1, "ms", -1) << Refusal::WrongType << "problems[1].ms";

    // Words from their sets only.
    QTest::newRow("kind unknown") << set("kind", "division") << Refusal::NotInSet << "kind";
    QTest::newRow("kind in capitals") << set("kind", "Simple") << Refusal::NotInSet << "kind";
    // A 5000-character kind is simply not in the set of kinds; its length is not reported as out
    // of range.
    QTest::newRow("kind very long") << set("kind", QString(5000, u'x')) << Refusal::NotInSet << "kind";
    QTest::newRow("outcome unknown") << set("outcome", "aborted") << Refusal::NotInSet << "outcome";
    QTest::newRow("outcome empty") << set("outcome", "") << Refusal::NotInSet << "outcome";
    QTest::newRow("step unknown") << setInProblem(1, "step", "carry") << Refusal::NotInSet
                                  << "problems[1].step";
    QTest::newRow("step empty text") << setInProblem(1, "step", "") << Refusal::NotInSet
                                     << "problems[1].step";

    // The step must be null for a right answer and one of the step words for a wrong one.
    QTest::newRow("step for a right answer")
        << setInProblem(0, "step", "answer") << Refusal::StepMismatch << "problems[0].step";
    QTest::newRow("no step for a wrong answer")
        << setInProblem(1, "step", nullptr) << Refusal::StepMismatch << "problems[1].step";

    // Bounds.
    QTest::newRow("total above most problems")
        << set("total", RoundDetailBody::maxProblems + 1) << Refusal::OutOfRange << "total";
    // 2^32 fits the CBOR integer but not the field, so it is out of range rather than the wrong
    // type.
    QTest::newRow("total past 32 bits") << set("total", qint64(1) << 32) << Refusal::OutOfRange << "total";
    QTest::newRow("score above total") << set("score", 11) << Refusal::OutOfRange << "score";
    QTest::newRow("seconds above a month")
        << set("seconds", RoundDetailBody::maxSeconds + 1) << Refusal::OutOfRange << "seconds";
    QTest::newRow("seconds past 32 bits")
        << set("seconds", qint64(1) << 32) << Refusal::OutOfRange << "seconds";
    // A divisor or dividend outside its range is reported at the problem, not at the key.
    QTest::newRow("divisor 0") << setInProblem(0, "divisor", 0) << Refusal::OutOfRange << "problems[0]";
    QTest::newRow("divisor 1000") << setInProblem(0, "divisor", 1000) << Refusal::OutOfRange << "problems[0]";
    QTest::newRow("dividend 10000") << setInProblem(0, "dividend", 10000) << Refusal::OutOfRange
                                    << "problems[0]";
    QTest::newRow("ms above a month") << setInProblem(0, "ms", RoundDetailBody::maxMilliseconds + 1)
                                      << Refusal::OutOfRange << "problems[0]";
    // An ms too large for a signed 64-bit value is reported at the key itself, unlike ms above a
    // month, which is reported at the problem.
    QTest::newRow("ms past 63 bits") << replaced(good, text("ms") + QByteArray::fromHex("19 203a"),
                                                 text("ms") + QByteArray::fromHex("1b 8000000000000000"))
                                     << Refusal::OutOfRange << "problems[0].ms";
    QTest::newRow("app 33 bytes") << set("app", QString(33, u'3')) << Refusal::OutOfRange << "app";
    QTest::newRow("host 256 bytes") << set("host", QString(256, u'h')) << Refusal::OutOfRange << "host";
    // ü takes two UTF-8 bytes, so the bound on the name counts bytes, not letters.
    QTest::newRow("pupil two bytes over, in half as many letters as bytes")
        << set("pupil", QString(RoundDetailBody::maxPupilBytes / 2 + 1, u'ü')) << Refusal::OutOfRange
        << "pupil";
    // A text head declaring 4 GiB is refused at pupil as out of range.
    QTest::newRow("pupil declared 4 GiB")
        << replaced(good, text("Ann"), QByteArray::fromHex("7b 0000000100000000")) << Refusal::OutOfRange
        << "pupil";
    QTest::newRow("record one byte over") << set("record", QString(RoundDetailBody::maxRecordBytes + 1, u'r'))
                                          << Refusal::OutOfRange << "record";
    QTest::newRow("answer 65 bytes") << setInProblem(1, "answer", QCborArray{QString(65, u'1')})
                                     << Refusal::OutOfRange << "problems[1].answer[0]";
    // Two chunks of 40 make one answer text of 80 bytes, so the byte bound applies to the joined
    // chunks.
    QTest::newRow("answer in chunks past 64 bytes")
        << replaced(good, QByteArray::fromHex("62 3134 61 33"),
                    "\x7f" + text(QString(40, u'1')).repeated(2) + "\xff" + text("3"))
        << Refusal::OutOfRange << "problems[1].answer[0]";
    // A key over 64 bytes is refused with an empty where, so the long key is never echoed.
    QTest::newRow("key 65 bytes") << set(QByteArray(65, 'k').constData(), 1) << Refusal::OutOfRange << "";

    // The numbers of a problem agree.
    QTest::newRow("quotient off by one")
        << setInProblem(0, "quotient", 16) << Refusal::Arithmetic << "problems[0]";
    QTest::newRow("remainder off by one")
        << setInProblem(0, "remainder", 1) << Refusal::Arithmetic << "problems[0]";
    // With the kind set to "long", the fixture's remainder of 2 can no longer stand.
    QTest::newRow("remainder in a kind without")
        << set("kind", "long") << Refusal::Arithmetic << "problems[0]";

    // id must be exactly 16 bytes; 15 or 17 bytes are bad values.
    QTest::newRow("id 15 bytes") << set("id", QByteArray(15, 'i')) << Refusal::BadValue << "id";
    QTest::newRow("id 17 bytes") << set("id", QByteArray(17, 'i')) << Refusal::BadValue << "id";
    QTest::newRow("id declared 4 GiB")
        << replaced(good, cbor(fixture().id.toRfc4122()), QByteArray::fromHex("5b 0000000100000000"))
        << Refusal::BadValue << "id";
    QTest::newRow("id nil") << set("id", QByteArray(16, '\0')) << Refusal::BadValue << "id";
    QTest::newRow("ended not a time") << set("ended", QCborValue(QCborKnownTags::DateTimeString, "yesterday"))
                                      << Refusal::BadValue << "ended";

    // How much: problems, answers, keys of a map.
    QCborArray tooManyProblems;
    // The loop runs maxProblems + 1 times, each appending a copy of the fixture's first problem.
    for (int i = 0; i <= RoundDetailBody::maxProblems; ++i)
        tooManyProblems.append(
            QCborValue::fromCbor(good).toMap().value(QStringLiteral("problems")).toArray().at(0));
    QTest::newRow("301 problems") << set("problems", tooManyProblems) << Refusal::TooMany << "problems";
    // An array head declaring 2^32 problems is refused as too many on its count alone.
    QTest::newRow("problems declared 2^32")
        << replaced(good, text("problems") + '\x82',
                    text("problems") + QByteArray::fromHex("9b 0000000100000000"))
        << Refusal::TooMany << "problems";
    QCborArray seventeen;
    for (int i = 0; i < 17; ++i)
        seventeen.append("1");
    QTest::newRow("17 answers") << setInProblem(1, "answer", seventeen) << Refusal::TooMany
                                << "problems[1].answer";
    QTest::newRow("65 keys") << changed([](QCborMap &m) {
        // The map grows by numbered unknown keys until it holds one more entry than maxMapEntries.
        for (int i = 0; m.size() < RoundDetailBody::maxMapEntries + 1; ++i)
            m.insert(QStringLiteral("later%1").arg(i), i);
    }) << Refusal::TooMany << "";
    // The same map with an indefinite-length head, which carries no count, so the entries must be
    // counted while they are read.
    QTest::newRow("65 keys in an open map") << [] {
        QByteArray open = changed([](QCborMap &m) {
            for (int i = 0; m.size() < RoundDetailBody::maxMapEntries + 1; ++i)
                m.insert(QStringLiteral("later%1").arg(i), i);
        });
        return "\xbf" + open.mid(2) + "\xff"; // in place of b8 41, a map of 65
    }() << Refusal::TooMany << "";
    // A head declaring 2^64 − 1 keys followed by only one key is refused as too many rather than
    // malformed, so the declared count is judged first.
    QTest::newRow("body declares 2^64-1 keys")
        << QByteArray::fromHex("bb ffffffffffffffff 62 6964") << Refusal::TooMany << "";

    // A key once per map, however its text is written.
    QTest::newRow("host twice") << replaced(set("hosX", "pc-08"), text("hosX"), text("host"))
                                << Refusal::DuplicateKey << "host";
    // A key spelled in chunks is the same key as its plain spelling.
    QTest::newRow("host twice, once in chunks")
        << replaced(set("hosX", "pc-08"), text("hosX"), QByteArray::fromHex("7f 62 686f 62 7374 ff"))
        << Refusal::DuplicateKey << "host";
    QTest::newRow("ms twice in a problem")
        << replaced(problemChanged(1, [](QCborMap &p) { p.insert(QStringLiteral("mX"), 5); }), text("mX"),
                    text("ms"))
        << Refusal::DuplicateKey << "problems[1].ms";
    QTest::newRow("unknown key twice") << replaced(changed([](QCborMap &m) {
                                                       m.insert(QStringLiteral("later1"), 1);
                                                       m.insert(QStringLiteral("later2"), 2);
                                                   }),
                                                   text("later2"), text("later1"))
                                       << Refusal::DuplicateKey << "later1";
    QTest::newRow("a key with control characters twice")
        << replaced(changed([](QCborMap &m) {
                        m.insert(QStringLiteral("\x1b[2J1"), 1);
                        m.insert(QStringLiteral("\x1b[2J2"), 2);
                    }),
                    text("\x1b[2J2"), text("\x1b[2J1"))
        << Refusal::DuplicateKey << "?[2J1";

    // What is skipped is skipped to a bounded depth.
    QTest::newRow("unknown value 17 deep")
        << withUnknownRaw("deep", nested(hex("81"), 16, hex("80"))) << Refusal::TooDeep << "deep";
    QTest::newRow("unknown value 50000 deep")
        << withUnknownRaw("deep", nested(hex("81"), 50000, hex("00"))) << Refusal::TooDeep << "deep";
    // a1 00 opens a map of one entry whose key is 0; each map counts as a level of depth.
    QTest::newRow("unknown maps 25000 deep")
        << withUnknownRaw("deep", nested(hex("a1 00"), 25000, hex("00"))) << Refusal::TooDeep << "deep";
    // Tags between the arrays do not hide the arrays' depth.
    QTest::newRow("unknown tags and arrays 25000 deep")
        << withUnknownRaw("deep", nested(hex("c6 81"), 25000, hex("00"))) << Refusal::TooDeep << "deep";
}

void tst_rounddetailbody::refuses()
{
    QFETCH(QByteArray, body);
    QFETCH(Refusal, refusal);
    QFETCH(QString, where);
    const RoundDetailBody::Parsed parsed = RoundDetailBody::parse(body);
    // The comparison uses refusal names so a failure prints readable words.
    QCOMPARE(RoundDetailBody::refusalName(parsed.refusal), RoundDetailBody::refusalName(refusal));
    QCOMPARE(parsed.where, where);
    QVERIFY(!parsed.detail);
}

void tst_rounddetailbody::largestBody()
{
    // A body of exactly the largest size is read; one byte more is not even looked at.
    const auto padded = [](qsizetype size) {
        // Starts the padding at the target size and re-encodes, then corrects the padding by the
        // shortfall. Another pass may be needed when the length head of the padding text changes
        // size.
        qsizetype padding = size;
        for (;;) {
            const QByteArray body =
                changed([&](QCborMap &m) { m.insert(QStringLiteral("pad"), QString(padding, u'p')); });
            if (body.size() == size)
                return body;
            padding += size - body.size();
        }
    };
    const QByteArray largest = padded(RoundDetailBody::maxBytes);
    const RoundDetailBody::Parsed parsed = RoundDetailBody::parse(largest);
    QVERIFY2(parsed.detail, RoundDetailBody::refusalName(parsed.refusal));
    // The padding sits under an unknown key, so the largest body still reads as the fixture.
    QVERIFY(*parsed.detail == fixture());
    QCOMPARE(
        RoundDetailBody::refusalName(RoundDetailBody::parse(padded(RoundDetailBody::maxBytes + 1)).refusal),
        "too-large");
}

// A detail whose body is maxBytes + overBy bytes long: problems with the longest answers, then
// the record to the byte.
RoundDetail nearlyLargest(qsizetype overBy)
{
    RoundDetail d = fixture();
    d.practice = false;
    d.total = d.score = RoundDetailBody::maxProblems;
    const ProblemDetail full{47, 3, 15, 2, QStringList(16, QString(64, u'7')), true, "", 1};
    d.problems.clear();
    d.record.clear();
    for (;;) {
        d.problems.append(full);
        const QByteArray body = RoundDetailBody::encode(d); // empty once too large
        if (body.isEmpty() || body.size() > RoundDetailBody::maxBytes - 300) {
            d.problems.removeLast();
            break;
        }
    }
    // The record's text grows from 1 byte of head to 3 once it is 256 bytes or longer.
    const qsizetype size = RoundDetailBody::encode(d).size();
    d.record = QString(RoundDetailBody::maxBytes + overBy - size - 2, u'r');
    return d;
}

void tst_rounddetailbody::aBodyTooLargeWhenWrittenAgainIsRefused()
{
    // Ten bytes short of the largest body, in the program's own form.
    RoundDetail d = nearlyLargest(-10);
    QByteArray body = RoundDetailBody::encode(d);
    QCOMPARE(body.size(), RoundDetailBody::maxBytes - 10);
    // Twelve more bytes of record, and "practice": false (ten bytes) left out: still in bounds,
    // but written again the detail needs two bytes more than a body may have.
    body = replaced(body, text(d.record), text(d.record + QString(12, u'r')));
    // "practice" with false is ten bytes, and the map head goes from 15 entries to 14. Net change:
    // +12 − 10 = +2, so the body is maxBytes − 8.
    body = replaced(body, text("practice") + hex("f4"), {});
    body[0] = char(0xae); // a map of 14
    QCOMPARE(body.size(), RoundDetailBody::maxBytes - 8);
    const RoundDetailBody::Parsed parsed = RoundDetailBody::parse(body);
    // The reader judges the detail by its size when encoded again, which puts practice false back
    // in: −8 + 10 = 2 bytes over.
    QCOMPARE(RoundDetailBody::refusalName(parsed.refusal), "too-large");
    // Written again at exactly the largest size, the same detail goes.
    body = replaced(body, text(d.record + QString(12, u'r')), text(d.record + QString(10, u'r')));
    const RoundDetailBody::Parsed largest = RoundDetailBody::parse(body);
    QVERIFY2(largest.detail, RoundDetailBody::refusalName(largest.refusal));
    QCOMPARE(RoundDetailBody::encode(*largest.detail).size(), RoundDetailBody::maxBytes);
}

void tst_rounddetailbody::detailsCheckRefusesAreRefusedOnTheWay_data()
{
    QTest::addColumn<RoundDetail>("detail");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("where");

    const RoundDetail d = fixture();
    auto with = [&](const std::function<void(RoundDetail &)> &change) {
        RoundDetail changed = d;
        change(changed);
        return changed;
    };
    // A default-constructed detail is refused first at id.
    QTest::newRow("default detail") << RoundDetail() << Refusal::BadValue << "id";
    QTest::newRow("no start") << with([](RoundDetail &r) { r.started = {}; }) << Refusal::BadValue
                              << "started";
    // An offset of 3617 seconds is not whole minutes, and RFC 3339 cannot write it.
    QTest::newRow("offset with seconds")
        << with([](RoundDetail &r) { r.ended = at(2026, 5, 3, 10, 16, 47, 0, 3600 + 17); })
        << Refusal::BadValue << "ended";
    // Year 10000 needs five digits, which the time format does not allow.
    QTest::newRow("year 10000") << with([](RoundDetail &r) { r.ended = at(10000, 1, 1, 0, 0, 0, 0, 0); })
                                << Refusal::BadValue << "ended";
    // A lone surrogate has no UTF-8 form, so the name cannot be written.
    QTest::newRow("lone surrogate in the name")
        << with([](RoundDetail &r) { r.pupil = QChar(0xd800) + QStringLiteral("nn"); }) << Refusal::BadValue
        << "pupil";
    QTest::newRow("negative divisor")
        << with([](RoundDetail &r) { r.problems[0].divisor = -3; }) << Refusal::OutOfRange << "problems[0]";
    QTest::newRow("negative score") << with([](RoundDetail &r) { r.score = -1; }) << Refusal::OutOfRange
                                    << "score";
    QTest::newRow("score above total")
        << with([](RoundDetail &r) { r.score = 11; }) << Refusal::OutOfRange << "score";
    QTest::newRow("step for a right answer") << with([](RoundDetail &r) { r.problems[0].step = "answer"; })
                                             << Refusal::StepMismatch << "problems[0].step";
    QTest::newRow("no step for a wrong answer") << with([](RoundDetail &r) { r.problems[1].step.clear(); })
                                                << Refusal::StepMismatch << "problems[1].step";
    // One byte over the largest body, built by nearlyLargest.
    QTest::newRow("body one byte too large") << nearlyLargest(1) << Refusal::TooLarge << "";
    QTest::newRow("too many answers")
        << with([](RoundDetail &r) { r.problems[1].answer = QStringList(17, "1"); }) << Refusal::TooMany
        << "problems[1].answer";
}

// A detail the sender's check refuses is never written: no body at all, which is refused too.
void tst_rounddetailbody::detailsCheckRefusesAreRefusedOnTheWay()
{
    QFETCH(RoundDetail, detail);
    QFETCH(Refusal, refusal);
    QFETCH(QString, where);
    QString checkedWhere;
    // check reports the same path through its optional out-parameter that parse reports in where.
    QCOMPARE(RoundDetailBody::refusalName(RoundDetailBody::check(detail, &checkedWhere)),
             RoundDetailBody::refusalName(refusal));
    QCOMPARE(checkedWhere, where);
    const QByteArray body = RoundDetailBody::encode(detail);
    // encode writes nothing for a detail that check refuses, and an empty body parses as
    // malformed.
    QCOMPARE(body, QByteArray());
    QCOMPARE(RoundDetailBody::refusalName(RoundDetailBody::parse(body).refusal), "malformed");
}

// The largest round the program can send is written and read back; its name or record one byte
// longer is refused on both sides.
void tst_rounddetailbody::theLongestNameAndAHundredProblemsFit()
{
    // longestRound is a support helper; its name is 98301 bytes in UTF-8.
    RoundDetail d = longestRound();
    QCOMPARE(d.pupil.toUtf8().size(), 98301);
    QCOMPARE(RoundDetailBody::refusalName(RoundDetailBody::check(d)), "none");
    const QByteArray body = RoundDetailBody::encode(d);
    QVERIFY(!body.isEmpty());
    QVERIFY(body.size() <= RoundDetailBody::maxBytes);
    const RoundDetailBody::Parsed parsed = RoundDetailBody::parse(body);
    QVERIFY2(parsed.detail, RoundDetailBody::refusalName(parsed.refusal));
    QVERIFY(*parsed.detail == d);

    // A name and a record of exactly their bounds go; one byte more does not.
    d.pupil = QString(RoundDetailBody::maxPupilBytes / 3, QChar(0x20ac));
    d.record = QString(RoundDetailBody::maxRecordBytes / 2, u'é');
    QCOMPARE(RoundDetailBody::refusalName(RoundDetailBody::check(d)), "none");
    QVERIFY(RoundDetailBody::parse(RoundDetailBody::encode(d)).detail);
    for (QString *text : {&d.pupil, &d.record}) {
        RoundDetail over = d;
        (text == &d.pupil ? over.pupil : over.record) += u'x';
        QString where;
        QCOMPARE(RoundDetailBody::refusalName(RoundDetailBody::check(over, &where)), "out-of-range");
        QCOMPARE(where, text == &d.pupil ? "pupil" : "record");
        // Written by hand, past the writer's own check, the reader refuses it as well.
        QCborMap map = QCborValue::fromCbor(RoundDetailBody::encode(d)).toMap();
        map.insert(QString::fromLatin1(text == &d.pupil ? "pupil" : "record"),
                   (text == &d.pupil ? over.pupil : over.record));
        const RoundDetailBody::Parsed refused = RoundDetailBody::parse(map.toCborValue().toCbor());
        QCOMPARE(RoundDetailBody::refusalName(refused.refusal), "out-of-range");
        // The reader reports the same path the writer's check gave.
        QCOMPARE(refused.where, where);
    }
}

QTEST_GUILESS_MAIN(tst_rounddetailbody)
#include "tst_rounddetailbody.moc"
