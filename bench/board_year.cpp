// A school year of rounds for the class board's benchmark (bash bench/board.sh): for each class,
// its pupils play a number of rounds on every school day (Monday to Friday) up to the last day,
// each of about 20 problems, with the mistakes a class makes (every pupil has facts and a step of
// long division they often get wrong). Written as two CSV files in the store's columns,
// rounds.csv and problems.csv, for the sqlite3 shell's .import and PostgreSQL's \copy.
//
//   zorvadi_board_year --create-store LOCATION        (an empty store, for the shell to fill)
//   zorvadi_board_year --out FOLDER [--classes 1] [--pupils 30] [--rounds-per-day 5] [--days 180]
//                      [--last-day YYYY-MM-DD (today)] [--seed 1]
//
// The last day's rounds fall between 08:00 and the moment of the run, so that a board started
// then has today's rounds to show. Groups are "class-01", "class-02" ...
#include "collector/Store.h"
#include "collector/StoreValues.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>
#include <QUuid>

#include <cstdio>

using namespace StoreValues;

namespace
{
// Pupil p takes names[p % 36], and pupils past the 36th get a number after the name: with --pupils
// 40, p = 40 is index 4 again and becomes "Emil 2".
const char *const names[] = {"Ann",  "Ben",   "Chioma", "Dörte", "Emil", "Fatima", "Gus",   "Hana",  "Ivo",
                             "Jana", "Kofi",  "Lea",    "Mats",  "Nora", "Omar",   "Pia",   "Quinn", "Rosa",
                             "Sami", "Tilde", "Umar",   "Vera",  "Wim",  "Xenia",  "Yusuf", "Zoë",   "Arne",
                             "Bea",  "Cem",   "Dana",   "Eli",   "Finn", "Greta",  "Hugo",  "Ines",  "Jonas"};
// Indexed by the step a long-division problem first goes wrong at, 0 to 3; the last name is only
// reached for long division with remainders.
const char *const stepNames[] = {"quotient", "product", "difference", "remainder"};

// Every text cell is quoted and its inner quotes doubled, so commas and quotes survive the import:
// say "hi" becomes "say ""hi""" inside outer quotes; numbers are written bare.
QString csv(const QString &text)
{
    QString cell = text;
    cell.replace(u'"', QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

// A pupil's traits, drawn once per class from the seeded generator before any round, so the same
// seed and options give the same class.
struct Pupil {
    QString name;
    double skill;                     // chance of a right answer
    QList<QPair<int, int>> weakFacts; // (divisor, quotient) missed often
    int weakStep;                     // the step of long division most often first wrong
    double pace;                      // seconds per problem
};
} // namespace

// Either only makes an empty store and ends, or fills rounds.csv and problems.csv; the store
// itself is not touched on the second path.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption out("out", "Folder for rounds.csv and problems.csv.", "folder");
    const QCommandLineOption classes("classes", "Classes (groups).", "n", "1");
    const QCommandLineOption pupils("pupils", "Pupils per class.", "n", "30");
    const QCommandLineOption perDay("rounds-per-day", "Rounds per pupil and school day.", "n", "5");
    const QCommandLineOption days("days", "School days.", "n", "180");
    const QCommandLineOption lastDay("last-day", "The last school day (default today).", "date");
    const QCommandLineOption seed("seed", "Random seed.", "n", "1");
    const QCommandLineOption create(
        "create-store", "Only make an empty store at this location (a file or a URL).", "location");
    parser.addOptions({out, classes, pupils, perDay, days, lastDay, seed, create});
    parser.process(app);
    // Opening the location is what makes the empty store; on failure the store's own reason is
    // printed and the exit status is 1.
    if (parser.isSet(create)) {
        QString problem;
        if (!Store::open(parser.value(create), &problem)) {
            std::fprintf(stderr, "zorvadi_board_year: %s\n", qPrintable(problem));
            return 1;
        }
        return 0;
    }
    if (!parser.isSet(out)) {
        std::fprintf(stderr, "zorvadi_board_year: give --out FOLDER\n");
        return 2;
    }
    // Both files are truncated, so a second run replaces the data rather than adding to it.
    QDir().mkpath(parser.value(out));
    QFile rounds(QDir(parser.value(out)).filePath("rounds.csv"));
    QFile problems(QDir(parser.value(out)).filePath("problems.csv"));
    if (!rounds.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !problems.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "zorvadi_board_year: cannot write into %s\n", qPrintable(parser.value(out)));
        return 1;
    }
    QRandomGenerator random(parser.value(seed).toUInt());
    const QDateTime now = QDateTime::currentDateTime();
    QDate day = parser.isSet(lastDay) ? QDate::fromString(parser.value(lastDay), Qt::ISODate) : now.date();
    // The school days, counted back from the last one.
    QList<QDate> schoolDays;
    // Days are walked backwards and prepended, so the list ends up oldest first; with --days 3 and
    // a Sunday as last day it holds Thursday, Friday and that Sunday, the Saturday being skipped.
    while (schoolDays.size() < parser.value(days).toInt()) {
        // The last day counts whatever the weekday: a board started on a Sunday shows rounds too.
        if (day.dayOfWeek() <= 5 || schoolDays.isEmpty())
            schoolDays.prepend(day);
        day = day.addDays(-1);
    }
    const int classCount = parser.value(classes).toInt();
    const int pupilCount = parser.value(pupils).toInt();
    const int roundsPerDay = parser.value(perDay).toInt();
    qint64 roundCount = 0, problemCount = 0;

    for (int c = 1; c <= classCount; ++c) {
        // Two digits, zero-padded: class 1 is "class-01", class 100 is "class-100".
        const QString group = QStringLiteral("class-%1").arg(c, 2, 10, QLatin1Char('0'));
        QList<Pupil> kids;
        for (int p = 0; p < pupilCount; ++p) {
            Pupil kid;
            kid.name = QString::fromUtf8(names[p % std::size(names)]);
            if (p >= int(std::size(names)))
                kid.name += QStringLiteral(" %1").arg(p / int(std::size(names)) + 1);
            // Skill lies in [0.70, 0.97); the six weak facts have divisors 2 to 12 and quotients 0
            // to 12; pace is 3 to 12 seconds.
            kid.skill = 0.70 + random.bounded(0.27);
            for (int w = 0; w < 6; ++w)
                kid.weakFacts << qMakePair(int(random.bounded(2, 13)), int(random.bounded(0, 13)));
            kid.weakStep = int(random.bounded(4));
            kid.pace = 3 + random.bounded(9.0);
            kids << kid;
        }
        // The streams of each class write on to the same two files and flush as they go out of
        // scope at the end of the class.
        QTextStream r(&rounds), pr(&problems);
        for (const QDate &d : schoolDays) {
            // Compared with the run's own date, not with --last-day: a last day other than today
            // gets full 08:00 to 15:00 days.
            const bool today = d == now.date();
            for (int p = 0; p < pupilCount; ++p) {
                const Pupil &kid = kids.at(p);
                for (int n = 0; n < roundsPerDay; ++n) {
                    // Through the school day, 08:00 to 15:00; today only up to now.
                    qint64 span = 7 * 3600;
                    if (today)
                        span = qBound<qint64>(60, QDateTime(d, QTime(8, 0)).secsTo(now) - 60, span);
                    const QDateTime started =
                        QDateTime(d, QTime(8, 0)).addSecs(qint64(random.bounded(quint64(span))));
                    const int kind = int(random.bounded(3));
                    const char *kindName = kind == 0 ? "simple" : kind == 1 ? "long" : "longwremainders";
                    // One round in four has 25 problems, the rest 20.
                    const int total = random.bounded(4) == 0 ? 25 : 20;
                    // Better over the year, a little.
                    const double skill =
                        std::min(0.99, kid.skill + 0.08 * schoolDays.indexOf(d) / double(schoolDays.size()));
                    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                    qint64 elapsed = 0;
                    int score = 0;
                    for (int i = 0; i < total; ++i) {
                        int divisor, quotient, remainder = 0;
                        bool weak = false;
                        if (kind == 0) {
                            // In simple division one problem in five is one of the pupil's weak
                            // facts; long division uses divisors 2 to 9 and two-digit quotients,
                            // with a remainder below the divisor only for kind 2.
                            if (random.bounded(5) == 0) {
                                const auto fact = kid.weakFacts.at(int(random.bounded(kid.weakFacts.size())));
                                divisor = fact.first;
                                quotient = fact.second;
                                weak = true;
                            } else {
                                divisor = int(random.bounded(1, 13));
                                quotient = int(random.bounded(0, 13));
                            }
                        } else {
                            divisor = int(random.bounded(2, 10));
                            quotient = int(random.bounded(10, 100));
                            if (kind == 2)
                                remainder = int(random.bounded(divisor));
                        }
                        const int dividend = divisor * quotient + remainder;
                        // A weak fact cuts the chance of a right answer by 0.45: skill 0.80
                        // becomes 0.35.
                        const bool right = random.generateDouble() < (weak ? skill - 0.45 : skill);
                        score += right ? 1 : 0;
                        QString step;
                        QStringList answer;
                        if (kind == 0) {
                            // A wrong simple answer is always one too high, recorded under the
                            // step "answer".
                            answer << QString::number(right ? quotient : quotient + 1);
                            step = right ? QString() : QStringLiteral("answer");
                        } else {
                            // Half the time the mistake falls at the pupil's weak step, otherwise
                            // at any step; without remainders there is no fourth step, so index 3
                            // falls back to the difference.
                            int wrongAt = kid.weakStep;
                            if (random.bounded(2) == 0)
                                wrongAt = int(random.bounded(kind == 2 ? 4 : 3));
                            if (kind == 1 && wrongAt == 3)
                                wrongAt = 2;
                            step = right ? QString() : QString::fromLatin1(stepNames[wrongAt]);
                            // The written steps of a two-digit quotient: 483 ÷ 7 gives 6, 42, 48 -
                            // 42 = 6, 9, 63; a wrong answer has "1" appended to the entry at
                            // wrongAt, so 42 becomes 421.
                            answer << QString::number(quotient / 10)
                                   << QString::number(divisor * (quotient / 10))
                                   << QString::number(dividend / 10 - divisor * (quotient / 10))
                                   << QString::number(quotient % 10)
                                   << QString::number(divisor * (quotient % 10));
                            if (kind == 2)
                                answer << QString::number(remainder);
                            if (!right)
                                answer[wrongAt % answer.size()] += QStringLiteral("1");
                        }
                        // Pace 5 plus a draw of 2 gives 7 × 300 = 2100 ms for simple division and
                        // 7 × 1500 = 10500 ms for long division.
                        const qint64 ms = qint64((kid.pace + random.bounded(4.0)) * (kind == 0 ? 300 : 1500));
                        elapsed += ms;
                        // One row per problem: round id, 1-based position, dividend, divisor,
                        // quotient, remainder, stored answers, right flag, step (an empty unquoted
                        // cell when right), milliseconds.
                        pr << csv(id) << ',' << (i + 1) << ',' << dividend << ',' << divisor << ','
                           << quotient << ',' << remainder << ',' << csv(answersToStored(answer)) << ','
                           << (right ? 1 : 0) << ',' << (step.isEmpty() ? QString() : csv(step)) << ',' << ms
                           << '\n';
                        ++problemCount;
                    }
                    // The round ends after the sum of its problem times and is received 40 to 239
                    // ms later.
                    const QDateTime ended = started.addMSecs(elapsed);
                    const QDateTime received = ended.addMSecs(40 + qint64(random.bounded(200)));
                    const QString kindLine = kind == 0   ? QStringLiteral("simple division")
                                             : kind == 1 ? QStringLiteral("long division with no remainders")
                                                         : QStringLiteral("long division with remainders");
                    // Whole seconds, truncated: 41 999 ms is reported as 41.
                    const qint64 seconds = elapsed / 1000;
                    // The record line in the form of a score report, with the round's end time in
                    // the same "dd/MM/yy  HH:mm" form the reports carry.
                    const QString record =
                        QStringLiteral(
                            "%1,Zorvadi 3.3,You scored %2 out of %3 questions practicing %4. Your time "
                            "was %5 seconds., %6")
                            .arg(kid.name)
                            .arg(score)
                            .arg(total)
                            .arg(kindLine)
                            .arg(seconds)
                            .arg(ended.toString(QStringLiteral("dd/MM/yy  HH:mm")));
                    r << csv(id) << ',' << csv(timeToStored(received)) << ',' << utcMilliseconds(received)
                      << ',' << csv(QStringLiteral("10.%1.0.%2").arg(c).arg(p + 10)) << ',' << csv(group)
                      << ',' << csv("3.3") << ','
                      << csv(QStringLiteral("pc-%1").arg(p + 1, 2, 10, QLatin1Char('0'))) << ','
                      << csv(kid.name) << ',' << csv(QLatin1String(kindName)) << ",1,"
                      << csv(timeToStored(started)) << ',' << utcMilliseconds(started) << ','
                      << csv(timeToStored(ended)) << ',' << utcMilliseconds(ended) << ',' << csv("finished")
                      << ',' << total << ',' << score << ',' << seconds << ',' << csv(record) << ','
                      << (random.bounded(10) == 0 ? 1 : 0) << '\n';
                    ++roundCount;
                }
            }
        }
    }
    // Counts cover all classes; the day range is the same for every class.
    std::printf("%lld rounds, %lld problems, %lld school days from %s to %s\n", roundCount, problemCount,
                qint64(schoolDays.size()), qPrintable(schoolDays.first().toString(Qt::ISODate)),
                qPrintable(schoolDays.last().toString(Qt::ISODate)));
    return 0;
}
