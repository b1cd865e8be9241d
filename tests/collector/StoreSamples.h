/*
 * Builds sample rounds and arrivals from a seed alone, so two processes given the same seed build
 * identical data, id included, without sharing anything. round takes its fixed fields from
 * remainders of the seed and its problems from a QRandomGenerator seeded with it, drawing in a
 * fixed order. arrival places each next seed just over a minute after the previous one.
 */
#pragma once

#include "collector/Store.h"
#include "core/report/RoundDetail.h"

#include <QRandomGenerator>
#include <QUuid>

// Rounds for the store's tests, the same for a seed in every process: the test itself and the
// writer it starts (store_writer.cpp) make the same round, with the same id, from the same seed.
namespace StoreSamples
{

inline QDateTime at(int year, int month, int day, int hour, int minute, int second, int ms, int offsetMinutes)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::OffsetFromUTC,
                     offsetMinutes * 60);
}

// Seed 7 gives host pc-07, kind long, no clock, outcome ended and no practice; seed 4 gives an
// empty pupil name.
inline RoundDetail round(quint32 seed, int problemCount)
{
    static const QUuid space = QUuid::fromString(QLatin1String("{3d1c4e0a-7f52-4b8e-9c61-2a5f0e9d7b13}"));
    static const char *const kinds[] = {"simple", "long", "longwremainders"};
    static const char *const pupils[] = {"Ann", "Ben", "Chioma", "Dörte", ""};
    QRandomGenerator random(seed);

    RoundDetail r;
    r.id = QUuid::createUuidV5(space, QByteArray::number(seed));
    r.app = QStringLiteral("3.3");
    r.host = QStringLiteral("pc-%1").arg(seed % 30, 2, 10, QLatin1Char('0'));
    r.pupil = QString::fromUtf8(pupils[seed % 5]);
    r.kind = QString::fromLatin1(kinds[seed % 3]);
    r.clock = seed % 2 == 0;
    // Start is 10:15:02 plus seed % 1000 ms, then one minute per seed: seed 3 starts 10:18:02.003
    // at +02:00.
    r.started = at(2026, 5, 3, 10, 15, 2, int(seed % 1000), 120).addSecs(qint64(seed) * 60);
    r.outcome = seed % 7 == 0 ? QStringLiteral("ended") : QStringLiteral("finished");
    r.total = problemCount;
    r.practice = seed % 4 == 0;
    qint64 elapsed = 0;
    for (int i = 0; i < problemCount; ++i) {
        ProblemDetail p;
        p.divisor = int(random.bounded(2, 10));
        p.quotient = int(random.bounded(10, 100));
        p.remainder = r.kind == QLatin1String("longwremainders") ? int(random.bounded(p.divisor)) : 0;
        p.dividend = p.divisor * p.quotient + p.remainder;
        p.right = random.bounded(4) != 0;
        const QString quotient = QString::number(p.quotient + (p.right ? 0 : 1));
        if (r.kind == QLatin1String("simple")) {
            p.answer = {quotient};
            p.step = p.right ? QString() : QStringLiteral("answer");
        } else {
            // Long-division answers are four cells: the typed quotient's first digit, the divisor
            // times the true tens digit, the typed quotient's rest, and the remainder. Divisor 4
            // and quotient 23, answered right, give 2, 8, 3, 0.
            p.answer = {quotient.left(1), QString::number(p.divisor * (p.quotient / 10)), quotient.mid(1),
                        QString::number(p.remainder)};
            p.step = p.right ? QString() : QStringLiteral("quotient");
        }
        p.ms = random.bounded(800, 60000);
        elapsed += p.ms;
        r.score += p.right ? 1 : 0;
        r.problems << p;
    }
    r.seconds = quint32(elapsed / 1000);
    r.ended = r.started.addMSecs(elapsed);
    r.record = QStringLiteral("%1,Zorvadi 3.3,You scored %2 out of %3 questions. Your time was %4 seconds.")
                   .arg(r.pupil)
                   .arg(r.score)
                   .arg(r.total)
                   .arg(r.seconds);
    return r;
}

inline Store::Arrival arrival(quint32 seed)
{
    // Seeds arrive 61.001 seconds apart after a 10:20 base, and the address's last byte runs from
    // 2 to 251.
    return {at(2026, 5, 3, 10, 20, 0, 0, 120).addMSecs(qint64(seed) * 61001),
            QStringLiteral("192.168.1.%1").arg(seed % 250 + 2), QStringLiteral("classroom12")};
}

} // namespace StoreSamples
