#pragma once

#include "collector/Store.h"
#include "core/report/RoundDetail.h"

#include <QDateTime>
#include <QUuid>

// A small class for the board's tests, every count known by hand: four pupils of the group
// "classroom12" (Ann, who also typed "ann"; Ben; Cy, whose only round came as a plain score
// report), and one round of another group that must never be counted.
//
//   A  3 May 10:00  Ann  simple  56/8=7 wrong, 56/8=7 right, 72/9=8 wrong, 100/50=2 wrong, 0/3=0 right
//   B  4 May 10:00  ann  simple  56/8=7 wrong
//   C  4 May 11:00  Ben  long    product, product, quotient wrong; one right
//   D  5 May 09:00  Ben  longwremainders  remainder wrong; one right
//   E  4 May 10:30  Ann  of the group classroom99: simple 56/8=7 wrong
//   R1 5 May 12:00  Cy   a plain report: 7 of 10, simple division, 45 seconds
//   R2 3 May 10:00  the plain report of round A (the same record): told of by A already
namespace ClassFixture
{

inline const QString group = QStringLiteral("classroom12");

inline QDateTime day(int d, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 5, d), QTime(hour, minute), Qt::OffsetFromUTC, 7200);
}

inline ProblemDetail problem(int dividend, int divisor, int remainder, bool right, const QString &step,
                             QStringList answer = {})
{
    ProblemDetail p;
    p.dividend = dividend;
    p.divisor = divisor;
    p.quotient = dividend / divisor;
    p.remainder = remainder;
    p.right = right;
    p.step = right ? QString() : step;
    p.answer = answer.isEmpty() ? QStringList{QString::number(p.quotient + (right ? 0 : 1))} : answer;
    p.ms = 4000;
    return p;
}

inline RoundDetail round(const char *name, const QString &pupil, const QString &kind, const QDateTime &at,
                         QList<ProblemDetail> problems)
{
    RoundDetail r;
    r.id = QUuid::createUuidV5(QUuid::fromString(QLatin1String("{6b0c7a52-3d1e-4f4a-9b7e-1c2d3e4f5a6b}")),
                               QByteArray(name));
    r.app = QStringLiteral("3.3");
    r.host = QStringLiteral("pc-%1").arg(QLatin1String(name));
    r.pupil = pupil;
    r.kind = kind;
    r.clock = true;
    r.started = at.addSecs(-120);
    r.ended = at.addSecs(-1);
    r.outcome = QStringLiteral("finished");
    r.total = int(problems.size());
    for (const ProblemDetail &p : problems)
        r.score += p.right ? 1 : 0;
    r.seconds = 119;
    r.problems = problems;
    const QString kindLine = kind == QLatin1String("simple") ? QStringLiteral("simple division")
                             : kind == QLatin1String("long")
                                 ? QStringLiteral("long division with no remainders")
                                 : QStringLiteral("long division with remainders");
    r.record =
        QStringLiteral("%1,Zorvadi 3.3,You scored %2 out of %3 questions practicing %4. Your time was 1:59., "
                       "%5")
            .arg(pupil)
            .arg(r.score)
            .arg(r.total)
            .arg(kindLine, r.ended.toString(QStringLiteral("dd/MM/yy  HH:mm")));
    return r;
}

inline RoundDetail roundA()
{
    return round("A", QStringLiteral("Ann"), QStringLiteral("simple"), day(3, 10),
                 {problem(56, 8, 0, false, "answer"), problem(56, 8, 0, true, {}),
                  problem(72, 9, 0, false, "answer"), problem(100, 50, 0, false, "answer"),
                  problem(0, 3, 0, true, {})});
}
inline RoundDetail roundB()
{
    return round("B", QStringLiteral("ann"), QStringLiteral("simple"), day(4, 10),
                 {problem(56, 8, 0, false, "answer")});
}
inline RoundDetail roundC()
{
    return round("C", QStringLiteral("Ben"), QStringLiteral("long"), day(4, 11),
                 {problem(84, 4, 0, false, "product", {"2", "9", "0", "4", "4"}),
                  problem(96, 8, 0, false, "product", {"1", "7", "1", "2", "16"}),
                  problem(91, 7, 0, false, "quotient", {"2", "14", "5", "3", "21"}),
                  problem(72, 6, 0, true, {}, {"1", "6", "1", "2", "12"})});
}
inline RoundDetail roundD()
{
    return round("D", QStringLiteral("Ben"), QStringLiteral("longwremainders"), day(5, 9),
                 {problem(47, 3, 2, false, "remainder", {"1", "3", "1", "5", "15", "3"}),
                  problem(58, 4, 2, true, {}, {"1", "4", "1", "4", "16", "2"})});
}
inline RoundDetail roundE()
{
    return round("E", QStringLiteral("Ann"), QStringLiteral("simple"), day(4, 10, 30),
                 {problem(56, 8, 0, false, "answer")});
}
inline QString reportR1()
{
    return QStringLiteral(
        "Cy,Zorvadi 3.3,You scored 7 out of 10 questions practicing simple division. Your time was "
        "45 seconds., 05/05/26  12:00");
}

// Stores the whole class; false with the reason.
inline bool fill(Store &store, QString *problem)
{
    const auto arrival = [](const QDateTime &at, const QString &g = group) {
        return Store::Arrival{at, QStringLiteral("192.168.1.7"), g};
    };
    for (const RoundDetail &r : {roundA(), roundB(), roundC(), roundD()})
        if (store.storeRound(r, arrival(r.ended.addSecs(1)), problem) != Store::Outcome::Stored)
            return false;
    const RoundDetail e = roundE();
    if (store.storeRound(e, arrival(e.ended.addSecs(1), QStringLiteral("classroom99")), problem) !=
        Store::Outcome::Stored)
        return false;
    if (store.storeReport(reportR1(), arrival(day(5, 12)), problem) != Store::Outcome::Stored)
        return false;
    const RoundDetail a = roundA();
    return store.storeReport(a.record, arrival(a.ended.addSecs(2)), problem) == Store::Outcome::Stored;
}

} // namespace ClassFixture
