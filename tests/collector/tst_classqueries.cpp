/*
 * Checks ClassQueries and ScoreRecord against a store that ClassFixture::fill refills before each
 * case. init opens a location that no earlier case has used, so renames and extra rounds never
 * leak between cases, and cleanup drops the store. Most cases compare counts worked out by hand
 * from the fixture's table. The names cases also open a raw connection to confirm that renames
 * only add rows to pupil_names, while rounds keep the names as typed. initTestCase decides once,
 * from ZORVADI_TEST_PGHOST, whether locations are SQLite files or new PostgreSQL databases.
 */
#include "ClassFixture.h"
#include "collector/ClassQueries.h"
#include "collector/ScoreRecord.h"
#include "collector/StoreLocation.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace ClassFixture;
using Range = ClassQueries::Range;

// The class board's questions to the store, on the small class of ClassFixture.h whose every
// count is known by hand. The same cases run on a SQLite file (tst_classqueries) and on a
// PostgreSQL server of the test's own (tst_classqueries_postgres, through
// tests/support/postgres.sh).
class tst_classqueries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Each _data function feeds rows to the slot of the same name, and QTest runs init and cleanup
    // around every row.
    void scoreRecords_data();
    void scoreRecords();

    void entriesOfTheClass();
    void entriesInRanges_data();
    void entriesInRanges();
    void totalsByKind();
    void factsMissed_data();
    void factsMissed();
    void firstWrongSteps();
    void problemsBehindAStep();

    void names_data();
    void names();
    void hostileNames_data();
    void hostileNames();
    void namesNeedAWriter();
    void markerChanges();

private:
    QString freshLocation();
    static QMap<QString, QString> factCounts(const QList<ClassQueries::Fact> &facts);

    // Holds the SQLite files, one per case. It is checked as valid even when PostgreSQL is used.
    QTemporaryDir mDir;
    bool mPostgres = false;
    // Numbers the locations and is never reset, so every case in the run gets a file or database
    // name of its own.
    int mCount = 0;
    // Kept so that a case can open a second store or a raw connection on the same data.
    QString mLocation;
    // The current case's store, the one that stored the fixture.
    std::unique_ptr<Store> mStore;
};

void tst_classqueries::initTestCase()
{
    QVERIFY(mDir.isValid());
    // A non-empty host selects PostgreSQL for every case. Otherwise SQLite files are used and no
    // server connection is made.
    const QString host = qEnvironmentVariable("ZORVADI_TEST_PGHOST");
    mPostgres = !host.isEmpty();
    if (!mPostgres)
        return;
    // The connection named admin, on the server's postgres database, stays registered for the
    // whole run because freshLocation creates each case's database through it.
    QSqlDatabase admin = QSqlDatabase::addDatabase("QPSQL", "admin");
    admin.setHostName(host);
    admin.setPort(qEnvironmentVariableIntValue("ZORVADI_TEST_PGPORT"));
    admin.setUserName(qEnvironmentVariable("ZORVADI_TEST_PGUSER"));
    admin.setDatabaseName("postgres");
    QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));
}

QString tst_classqueries::freshLocation()
{
    ++mCount;
    // SQLite gives class1.sqlite, class2.sqlite and so on, inside the temporary directory.
    if (!mPostgres)
        return mDir.filePath(QStringLiteral("class%1.sqlite").arg(mCount));
    const QString database = QStringLiteral("zc_%1").arg(mCount);
    QSqlQuery query(QSqlDatabase::database("admin"));
    // Returns an empty location when CREATE DATABASE fails, for example when a database of that
    // name already exists on the server.
    if (!query.exec("CREATE DATABASE " + database))
        return QString();
    // The URL names the new database with the server's host and port, so the third case gets zc_3.
    return QStringLiteral("postgresql:///%1?host=%2&port=%3")
        .arg(database, qEnvironmentVariable("ZORVADI_TEST_PGHOST"))
        .arg(qEnvironmentVariableIntValue("ZORVADI_TEST_PGPORT"));
}

// Every case starts from the class, freshly stored.
void tst_classqueries::init()
{
    // Each case gets a new location, so the renames, rounds and reports that one case stores never
    // reach another.
    mLocation = freshLocation();
    QString problem;
    mStore = Store::open(mLocation, &problem);
    QVERIFY2(mStore, qPrintable(problem));
    // fill stores rounds A to E and both reports, and stops at the first one that is not stored,
    // giving its reason.
    QVERIFY2(fill(*mStore, &problem), qPrintable(problem));
}

void tst_classqueries::cleanup()
{
    // Releases the case's store before the next init opens another location.
    mStore.reset();
}

QMap<QString, QString> tst_classqueries::factCounts(const QList<ClassQueries::Fact> &facts)
{
    // The key rebuilds the dividend as divisor times quotient, so 8 and 7 give 56/8 and 3 and 0
    // give 0/3. The value reads missed of asked. Facts with equal keys overwrite one another.
    QMap<QString, QString> counts;
    for (const ClassQueries::Fact &f : facts)
        counts.insert(QStringLiteral("%1/%2").arg(f.divisor * f.quotient).arg(f.divisor),
                      QStringLiteral("%1 of %2").arg(f.missed).arg(f.asked));
    return counts;
}

// ---------------------------------------------------------------------------------------------
// Plain reports read back from their record

void tst_classqueries::scoreRecords_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("seconds");

    // Every readable record ends with a date field after a comma. None of the checked values
    // depend on it.
    const QString tail = QStringLiteral(", 03/05/26  10:15");
    QTest::newRow("simple, seconds")
        << "Ann,Zorvadi 3.3,You scored 7 out of 10 questions practicing simple division. "
           "Your time was 45 seconds." +
               tail
        << true << "Ann"
        << "simple" << 7 << 10 << 45;
    // Times in m:ss become seconds, so 2:05 is 2*60+5 = 125. The h:mm:ss form gives 1:00:05 =
    // 3605.
    QTest::newRow("long, minutes")
        << "Bo,Zorvadi 3.3,You scored 18 out of 20 questions practicing long division with "
           "no remainders. Your time was 2:05." +
               tail
        << true << "Bo"
        << "long" << 18 << 20 << 125;
    QTest::newRow("remainders, hours")
        << "Cy,Zorvadi 3.3,You scored 0 out of 100 questions practicing long division "
           "with remainders. Your time was 1:00:05." +
               tail
        << true << "Cy"
        << "longwremainders" << 0 << 100 << 3605;
    // Underscores in place of a time mean no clock, read as -1 seconds.
    QTest::newRow("no clock")
        << "NoName,Zorvadi 3.3,You scored 10 out of 10 questions practicing simple division. "
           "Your time was __ seconds." +
               tail
        << true << "NoName"
        << "simple" << 10 << 10 << -1;
    // The name keeps its commas and markup, so the name field must end at the program field and
    // not at the first comma.
    QTest::newRow("a name with commas and markup")
        << "<b>Ann</b>, the 2nd,Zorvadi 3.3,You scored 1 out of 10 questions practicing simple division. "
           "Your time was "
           "1 seconds." +
               tail
        << true << "<b>Ann</b>, the 2nd"
        << "simple" << 1 << 10 << 1;
    // A practice text that names no known kind still reads, with an empty kind.
    QTest::newRow("an unknown kind")
        << "Di,Zorvadi 3.3,You scored 3 out of 10 questions practicing _____. Your time "
           "was 45 seconds." +
               tail
        << true << "Di"
        << "" << 3 << 10 << 45;
    // None of the rows from here on may read: a score above the total, no score sentence, another
    // program, a time in words, or an empty record.
    QTest::newRow("more right than asked")
        << "Ed,Zorvadi 3.3,You scored 11 out of 10 questions practicing simple "
           "division. Your time was 45 seconds." +
               tail
        << false << ""
        << "" << 0 << 0 << 0;
    QTest::newRow("no score line") << "Ed,Zorvadi 3.3,hello" << false << ""
                                   << "" << 0 << 0 << 0;
    QTest::newRow("no program")
        << "Ed,Other 3.3,You scored 1 out of 10 questions practicing simple division. Your "
           "time was 45 seconds." +
               tail
        << false << ""
        << "" << 0 << 0 << 0;
    QTest::newRow("a time that is no time")
        << "Ed,Zorvadi 3.3,You scored 1 out of 10 questions practicing simple "
           "division. Your time was soon." +
               tail
        << false << ""
        << "" << 0 << 0 << 0;
    QTest::newRow("empty") << "" << false << ""
                           << "" << 0 << 0 << 0;
}

void tst_classqueries::scoreRecords()
{
    QFETCH(QString, record);
    QFETCH(bool, read);
    const std::optional<ScoreRecord> got = ScoreRecord::parse(record);
    // The fields are checked only for records that were read.
    QCOMPARE(got.has_value(), read);
    if (!read)
        return;
    QTEST(got->name, "name");
    QTEST(got->kind, "kind");
    QTEST(got->score, "score");
    QTEST(got->total, "total");
    QTEST(got->seconds, "seconds");
}

// ---------------------------------------------------------------------------------------------
// Rounds, totals, facts and steps

// Round details and plain reports together in the order they arrived; the report of round A is
// not counted twice; the other group's round is not there.
void tst_classqueries::entriesOfTheClass()
{
    ClassQueries queries(*mStore, group);
    QString problem;
    // Entries come in arrival order: A on 3 May at 10:00, B on 4 May at 10:00, C at 11:00, D on 5
    // May at 09:00 and R1 at 12:00. A's own report arrived a second after A and adds no row. E
    // belongs to classroom99.
    const auto all = queries.entries({}, std::nullopt, &problem);
    QVERIFY2(all, qPrintable(problem));
    QStringList seen;
    for (const ClassQueries::Entry &e : *all)
        seen << QStringLiteral("%1 %2 %3/%4 %5")
                    .arg(e.typed, e.kind)
                    .arg(e.score)
                    .arg(e.total)
                    .arg(e.detail() ? "detail" : "report");
    QCOMPARE(seen, QStringList({"Ann simple 2/5 detail", "ann simple 0/1 detail", "Ben long 1/4 detail",
                                "Ben longwremainders 1/2 detail", "Cy simple 7/10 report"}));
    // Round A has two of five right, which is 40 percent. Its five problems of 4000 ms give 20000
    // ms, or 4 seconds a problem.
    const ClassQueries::Entry &a = all->first();
    QCOMPARE(a.computer, QString("pc-A"));
    QCOMPARE(a.answered, 5);
    QCOMPARE(a.ms, 5 * 4000);
    QCOMPARE(a.secondsPerProblem(), 4.0);
    QCOMPARE(a.percent(), 40.0);
    // R1 has no round detail, so its computer is the arrival address and its time per problem is
    // 45 / 10 = 4.5 seconds.
    const ClassQueries::Entry &r = all->last();
    QCOMPARE(r.computer, QString("192.168.1.7"));
    QCOMPARE(r.seconds, 45);
    QCOMPARE(r.secondsPerProblem(), 4.5);
    QCOMPARE(r.received, day(5, 12));

    // The rounds known from a report alone: R1, not A's report.
    for (const auto &[pupil, count] :
         {std::pair<std::optional<QString>, qint64>{std::nullopt, 1}, {"Cy", 1}, {"Ann", 0}}) {
        // Counts the rounds known only from a plain report: R1 for the class and for Cy, and none
        // for Ann, because A's report matches A's detail.
        const auto reportsOnly = queries.reportsOnly({}, pupil, &problem);
        QVERIFY2(reportsOnly, qPrintable(problem));
        QCOMPARE(*reportsOnly, count);
    }
}

void tst_classqueries::entriesInRanges_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QString>("pupil"); // "" for all
    QTest::addColumn<QStringList>("rounds");

    QTest::newRow("4 May") << day(4, 0) << day(5, 0) << "" << QStringList{"ann", "Ben"};
    // Ranges compare arrival times, not round ends. B ended at 09:59:59 and arrived at 10:00:00,
    // so a range from 10:00 includes it and a range ending at 10:00 does not. C, arriving at
    // 11:00, falls outside 10:00 to 11:00.
    QTest::newRow("from is included") << day(4, 10) << day(4, 11) << "" << QStringList{"ann"};
    QTest::newRow("to is not") << day(4, 9) << day(4, 10) << "" << QStringList{};
    QTest::newRow("open end") << day(5, 0) << QDateTime() << "" << QStringList{"Ben", "Cy"};
    // A null bound leaves that side open. Before 4 May only A is found, because its report is not
    // a row of its own.
    QTest::newRow("open start") << QDateTime() << day(4, 0) << "" << QStringList{"Ann"};
    QTest::newRow("one pupil") << QDateTime() << QDateTime() << "Ben" << QStringList{"Ben", "Ben"};
    // While no names are given, a pupil is matched by exact spelling, so Ann does not find B's
    // ann.
    QTest::newRow("a spelling is its own pupil") << QDateTime() << QDateTime() << "Ann" << QStringList{"Ann"};
    QTest::newRow("a pupil of plain reports") << QDateTime() << QDateTime() << "Cy" << QStringList{"Cy"};
    QTest::newRow("nobody") << QDateTime() << QDateTime() << "Zed" << QStringList{};
}

void tst_classqueries::entriesInRanges()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QString, pupil);
    ClassQueries queries(*mStore, group);
    QString problem;
    const auto found =
        queries.entries({from, to}, pupil.isEmpty() ? std::nullopt : std::optional(pupil), &problem);
    QVERIFY2(found, qPrintable(problem));
    QStringList typed;
    for (const ClassQueries::Entry &e : *found)
        typed << e.typed;
    QTEST(typed, "rounds");
}

void tst_classqueries::totalsByKind()
{
    ClassQueries queries(*mStore, group);
    QString problem;
    const auto totals = queries.totals({}, &problem);
    QVERIFY2(totals, qPrintable(problem));
    QMap<QString, QString> got;
    for (const ClassQueries::Totals &t : *totals)
        got.insert(t.pupil, QStringLiteral("%1 rounds %2/%3; %4 %5 %6")
                                .arg(t.rounds)
                                .arg(t.score)
                                .arg(t.total)
                                .arg(t.kinds[0].rounds)
                                .arg(t.kinds[1].rounds)
                                .arg(t.kinds[2].score));
    // Cy's report counts as one simple round of 7/10. kinds[0] and kinds[1] count simple and long
    // rounds, and kinds[2] gives the score of rounds with remainders. Ben has one long round
    // scoring 1 of 4 and one remainder round scoring 1 of 2, so he shows 2 rounds 2/6 and 0 1 1.
    const QMap<QString, QString> want{{"Ann", "1 rounds 2/5; 1 0 0"},
                                      {"ann", "1 rounds 0/1; 1 0 0"},
                                      {"Ben", "2 rounds 2/6; 0 1 1"},
                                      {"Cy", "1 rounds 7/10; 1 0 0"}};
    QCOMPARE(got, want);
}

void tst_classqueries::factsMissed_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QMap<QString, QString>>("counts");

    // Only problems of simple rounds count. 56/8 was asked twice in A, missed once, and once in B,
    // missed, giving 2 of 3. E's 56/8 belongs to classroom99, and Cy's report has no problems.
    QTest::newRow("the class") << "" << QDateTime()
                               << QMap<QString, QString>{{"56/8", "2 of 3"},
                                                         {"72/9", "1 of 1"},
                                                         {"100/50", "1 of 1"},
                                                         {"0/3", "0 of 1"}};
    // Here Ann is only round A, so 56/8 is 1 of 2, because B was typed as ann.
    QTest::newRow("one pupil") << "Ann" << QDateTime()
                               << QMap<QString, QString>{{"56/8", "1 of 2"},
                                                         {"72/9", "1 of 1"},
                                                         {"100/50", "1 of 1"},
                                                         {"0/3", "0 of 1"}};
    // From 4 May only B is left, with its one missed 56/8.
    QTest::newRow("from 4 May") << "" << day(4, 0) << QMap<QString, QString>{{"56/8", "1 of 1"}};
    // Ben's rounds are long division, so he has no facts at all.
    QTest::newRow("a pupil without simple rounds") << "Ben" << QDateTime() << QMap<QString, QString>{};
}

void tst_classqueries::factsMissed()
{
    QFETCH(QString, pupil);
    QFETCH(QDateTime, from);
    ClassQueries queries(*mStore, group);
    QString problem;
    const auto facts =
        queries.facts({from, {}}, pupil.isEmpty() ? std::nullopt : std::optional(pupil), &problem);
    QVERIFY2(facts, qPrintable(problem));
    QTEST(factCounts(*facts), "counts");
}

void tst_classqueries::firstWrongSteps()
{
    ClassQueries queries(*mStore, group);
    QString problem;
    const auto steps = queries.firstWrongSteps({}, std::nullopt, &problem);
    QVERIFY2(steps, qPrintable(problem));
    QMap<QString, qint64> got;
    for (const ClassQueries::Step &s : *steps)
        got.insert(s.step.isEmpty() ? QStringLiteral("(right)") : s.step, s.count);
    // Each long-division problem counts once under its step, and right ones under an empty step. C
    // gives product twice, quotient once and one right. D gives one remainder and one right.
    QCOMPARE(got, (QMap<QString, qint64>{{"(right)", 2}, {"product", 2}, {"quotient", 1}, {"remainder", 1}}));

    // Only the rounds of long division count, of the range.
    const auto later = queries.firstWrongSteps({day(5, 0), {}}, QStringLiteral("Ben"), &problem);
    QVERIFY2(later, qPrintable(problem));
    got.clear();
    for (const ClassQueries::Step &s : *later)
        got.insert(s.step.isEmpty() ? QStringLiteral("(right)") : s.step, s.count);
    // From 5 May, for Ben, only round D is left.
    QCOMPARE(got, (QMap<QString, qint64>{{"(right)", 1}, {"remainder", 1}}));
}

void tst_classqueries::problemsBehindAStep()
{
    ClassQueries queries(*mStore, group);
    QString problem;
    // Both product misses come from C, each carrying its answer cells as typed and the pupil of
    // its round.
    const auto products = queries.missedAt(QStringLiteral("product"), {}, std::nullopt, 10, &problem);
    QVERIFY2(products, qPrintable(problem));
    QCOMPARE(products->size(), 2);
    QCOMPARE(products->at(0).dividend, 84);
    QCOMPARE(products->at(0).answer, QStringList({"2", "9", "0", "4", "4"}));
    QCOMPARE(products->at(1).dividend, 96);
    QCOMPARE(products->at(1).pupil, QString("Ben"));
    // At most the limit, the newest first.
    const auto one = queries.missedAt(QStringLiteral("product"), {}, std::nullopt, 1, &problem);
    QVERIFY2(one, qPrintable(problem));
    QCOMPARE(one->size(), 1);
    // The only remainder miss is D's 47 / 3, with remainder 2.
    const auto remainder = queries.missedAt(QStringLiteral("remainder"), {}, std::nullopt, 10, &problem);
    QVERIFY2(remainder, qPrintable(problem));
    QCOMPARE(remainder->size(), 1);
    QCOMPARE(remainder->at(0).kind, QString("longwremainders"));
    QCOMPARE(remainder->at(0).remainder, 2);
}

// ---------------------------------------------------------------------------------------------
// The teacher's names

void tst_classqueries::names_data()
{
    // Each step: "rename FROM TO" (a merge when TO is a pupil already) or "apart SPELLING".
    QTest::addColumn<QStringList>("steps");
    // pupils lists every pupil after the steps. pupil names the one whose spellings and rounds are
    // checked. rows counts what the teacher's names add to pupil_names.
    QTest::addColumn<QStringList>("pupils");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QStringList>("spellings");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<int>("rows"); // in pupil_names

    // With no names given, each typed spelling is a pupil of its own and pupil_names stays empty.
    QTest::newRow("nothing changed") << QStringList{} << QStringList{"Ann", "ann", "Ben", "Cy"} << "Ann"
                                     << QStringList{"Ann"} << 1 << 0;
    // A name the teacher gave is a spelling of its pupil too: a round typed so later is theirs.
    QTest::newRow("rename") << QStringList{"rename|Ann|Anna"} << QStringList{"Anna", "ann", "Ben", "Cy"}
                            << "Anna" << QStringList{"Ann", "Anna"} << 1 << 1;
    // Renaming a spelling to an existing pupil merges the two. Ann then has A and B, and one row
    // records ann's new pupil.
    QTest::newRow("merge a spelling") << QStringList{"rename|ann|Ann"} << QStringList{"Ann", "Ben", "Cy"}
                                      << "Ann" << QStringList{"Ann", "ann"} << 2 << 1;
    QTest::newRow("merge, then rename the pupil")
        << QStringList{"rename|ann|Ann", "rename|Ann|Ann B."} << QStringList{"Ann B.", "Ben", "Cy"}
        << "Ann B." << QStringList{"Ann", "ann", "Ann B."} << 2 << 2;
    // keepApart undoes the merge and removes its row, which leaves the store as it started.
    QTest::newRow("merge, then keep apart")
        << QStringList{"rename|ann|Ann", "apart|ann"} << QStringList{"Ann", "ann", "Ben", "Cy"} << "Ann"
        << QStringList{"Ann"} << 1 << 0;
    // Naming a pupil back to its typed spelling leaves no row.
    QTest::newRow("renamed there and back")
        << QStringList{"rename|Ann|X", "rename|X|Ann"} << QStringList{"Ann", "ann", "Ben", "Cy"} << "Ann"
        << QStringList{"Ann"} << 1 << 0;
    // The intermediate X is not kept as a spelling. Only the typed Ann and the current Y remain,
    // in one row.
    QTest::newRow("a name given, renamed again, leaves nothing")
        << QStringList{"rename|Ann|X", "rename|X|Y"} << QStringList{"Y", "ann", "Ben", "Cy"} << "Y"
        << QStringList{"Ann", "Y"} << 1 << 1;
    QTest::newRow("a pupil of plain reports")
        << QStringList{"rename|Cy|Cyrus"} << QStringList{"Ann", "ann", "Ben", "Cyrus"} << "Cyrus"
        << QStringList{"Cy", "Cyrus"} << 1 << 1;
    // Ben gets A, B, C and D, four rounds in all, through two rows, one for each merged spelling.
    QTest::newRow("two merged into a third")
        << QStringList{"rename|Ann|Ben", "rename|ann|Ben"} << QStringList{"Ben", "Cy"} << "Ben"
        << QStringList{"Ben", "Ann", "ann"} << 4 << 2;
    // Once Ann has become Ben, the name Ann belongs to no pupil, so it has no spellings and no
    // rounds, while ann still stands alone.
    QTest::newRow("a spelling given to another pupil is not its own")
        << QStringList{"rename|Ann|Ben"} << QStringList{"ann", "Ben", "Cy"} << "Ann" << QStringList{} << 0
        << 1;
}

void tst_classqueries::names()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, pupil);
    ClassQueries queries(*mStore, group);
    QString problem;
    for (const QString &step : steps) {
        const QStringList part = step.split(u'|');
        // Steps run in order and each must succeed; otherwise the step's text is shown with the
        // reason.
        const bool ok = part.at(0) == "rename" ? queries.renamePupil(part.at(1), part.at(2), &problem)
                                               : queries.keepApart(part.at(1), &problem);
        QVERIFY2(ok, qPrintable(step + ": " + problem));
    }
    const auto gotPupils = queries.pupils(&problem);
    QVERIFY2(gotPupils, qPrintable(problem));
    QFETCH(QStringList, pupils);
    QCOMPARE(QSet<QString>(gotPupils->cbegin(), gotPupils->cend()),
             QSet<QString>(pupils.cbegin(), pupils.cend()));
    // The set comparison ignores order, and this size check catches a pupil listed twice.
    QCOMPARE(gotPupils->size(), pupils.size());
    const auto gotSpellings = queries.spellings(pupil, &problem);
    QVERIFY2(gotSpellings, qPrintable(problem));
    QFETCH(QStringList, spellings);
    QCOMPARE(QSet<QString>(gotSpellings->cbegin(), gotSpellings->cend()),
             QSet<QString>(spellings.cbegin(), spellings.cend()));
    const auto rounds = queries.entries({}, pupil, &problem);
    QVERIFY2(rounds, qPrintable(problem));
    QTEST(int(rounds->size()), "rounds");
    // Every entry found for the pupil carries the teacher's name, whatever spelling was typed.
    for (const ClassQueries::Entry &e : *rounds)
        QCOMPARE(e.pupil, pupil);

    // What arrived stays as it arrived; the names are kept beside it.
    const StoreLocation location = *StoreLocation::parse(mLocation, &problem);
    // A raw connection reads the tables directly, without the store, to see what is kept there.
    QSqlDatabase raw = location.addConnection("raw");
    QVERIFY(raw.open());
    {
        QSqlQuery query(raw);
        QVERIFY(query.exec("SELECT COUNT(*) FROM rounds WHERE pupil IN ('Ann', 'ann', 'Ben')") &&
                query.next());
        // The count is five: A, B, C, D and also E, because this query does not filter by group.
        // Rounds keep their typed names through every rename.
        QCOMPARE(query.value(0).toInt(), 5);
        QVERIFY(query.exec("SELECT COUNT(*) FROM pupil_names") && query.next());
        QTEST(query.value(0).toInt(), "rows");
    }
    raw.close();
    raw = QSqlDatabase();
    // The connection is closed and the local handle dropped before removeDatabase, which otherwise
    // warns that the connection is still in use.
    QSqlDatabase::removeDatabase("raw");
}

void tst_classqueries::hostileNames_data()
{
    // Each row is a name that could be taken for SQL, markup, a driver's or QString::arg
    // placeholder, control characters, the record's own text, or a long shared prefix.
    QTest::addColumn<QString>("name");
    QTest::newRow("SQL") << QStringLiteral("'); DROP TABLE rounds; --");
    QTest::newRow("markup") << QStringLiteral("<img src=x onerror=alert(1)><a href='http://x'>Ann</a>");
    QTest::newRow("placeholders") << QStringLiteral("? :pupil $1 %1");
    QTest::newRow("NUL and noncharacters") << QString::fromUtf8("Ann\0x", 5) + QStringLiteral("\uFFFF\u2400");
    QTest::newRow("the record's own separator") << QStringLiteral("Ann,Zorvadi 3.3,You scored");
    // The name is 150 letters followed by a b. Its neighbour below is the same 100 letters
    // followed by a tilde.
    QTest::newRow("200 characters alike at the start") << QString(150, u'a') + QStringLiteral("b");
}

// A name as a teacher or a sender may write it is a value, never SQL, on both databases: typed
// by a pupil, and given by the teacher.
void tst_classqueries::hostileNames()
{
    QFETCH(QString, name);
    QString problem;
    RoundDetail typed = roundB();
    // A new id, so that storeRound stores this copy of B instead of finding B's id already there.
    typed.id = QUuid::createUuid();
    typed.pupil = name;
    QCOMPARE(mStore->storeRound(typed, {day(6, 9), "192.168.1.9", group}, &problem), Store::Outcome::Stored);
    // A neighbour whose name only starts alike.
    RoundDetail near = roundB();
    near.id = QUuid::createUuid();
    // The same first 100 characters plus a tilde, so a match by prefix instead of by equality
    // would return two rounds.
    near.pupil = name.left(100) + QStringLiteral("~");
    QCOMPARE(mStore->storeRound(near, {day(6, 10), "192.168.1.9", group}, &problem), Store::Outcome::Stored);

    ClassQueries queries(*mStore, group);
    auto mine = queries.entries({}, name, &problem);
    QVERIFY2(mine, qPrintable(problem));
    QCOMPARE(mine->size(), 1);
    QCOMPARE(mine->first().typed, name);

    // Renaming Ann to the name merges Ann into the typed pupil. The name then has the typed round
    // and A, and Ann is no longer a pupil.
    QVERIFY2(queries.renamePupil(QStringLiteral("Ann"), name, &problem), qPrintable(problem));
    mine = queries.entries({}, name, &problem);
    QVERIFY2(mine, qPrintable(problem));
    QCOMPARE(mine->size(), 2);
    const auto pupils = queries.pupils(&problem);
    QVERIFY2(pupils, qPrintable(problem));
    QVERIFY(pupils->contains(name));
    QVERIFY(!pupils->contains("Ann"));
    const auto spellings = queries.spellings(name, &problem);
    QVERIFY2(spellings, qPrintable(problem));
    QCOMPARE(QSet<QString>(spellings->cbegin(), spellings->cend()),
             QSet<QString>({name, QStringLiteral("Ann")}));
    // Renamed to a plain name again, every table is still there.
    QVERIFY2(queries.renamePupil(name, QStringLiteral("Ann"), &problem), qPrintable(problem));
    const auto all = queries.entries({}, std::nullopt, &problem);
    QVERIFY2(all, qPrintable(problem));
    // Seven: the five entries of the class and the two rounds stored here.
    QCOMPARE(all->size(), 7);
}

void tst_classqueries::namesNeedAWriter()
{
    QString problem;
    ClassQueries queries(*mStore, group);
    // A name of two spaces is refused as empty.
    QVERIFY(!queries.renamePupil(QStringLiteral("Ann"), QStringLiteral("  "), &problem));
    QVERIFY2(problem.contains("cannot be empty"), qPrintable(problem));
    if (mPostgres)
        QSKIP("on PostgreSQL every store may write; a store opened to read is SQLite's second board");
    // Opened while mStore still holds the file, this store is not the writer, even though it asked
    // for write access.
    const std::unique_ptr<Store> reader = Store::open(mLocation, &problem, Store::Access::Write);
    QVERIFY2(reader, qPrintable(problem));
    QVERIFY(!reader->isWriter());
    ClassQueries reading(*reader, group);
    QVERIFY(!reading.renamePupil(QStringLiteral("Ann"), QStringLiteral("Anna"), &problem));
    QVERIFY2(problem.contains("kept by the board that stores the rounds") &&
                 problem.contains("another tallibox"),
             qPrintable(problem));
    // keepApart is refused in the same way.
    QVERIFY(!reading.keepApart(QStringLiteral("ann"), &problem));
    // It reads all the same.
    const auto pupils = reading.pupils(&problem);
    QVERIFY2(pupils, qPrintable(problem));
    // Reads are not refused and see the four pupils Ann, ann, Ben and Cy.
    QCOMPARE(pupils->size(), 4);
}

// The marker a second board polls changes with every round, report and name, whoever stores
// them, and not otherwise.
void tst_classqueries::markerChanges()
{
    ClassQueries queries(*mStore, group);
    QString problem;
    const QDateTime since = day(5, 0);
    const auto first = queries.marker(since, &problem);
    QVERIFY2(first, qPrintable(problem));
    const auto again = queries.marker(since, &problem);
    QVERIFY2(again, qPrintable(problem));
    // With nothing stored in between, two markers for the same since are equal.
    QCOMPARE(*again, *first);

    RoundDetail late = roundB();
    late.id = QUuid::createUuid();
    // A copy of B under a new id arrives on 5 May at 08:00, after since but before R1's arrival at
    // 12:00.
    QCOMPARE(mStore->storeRound(late, {day(5, 8), "192.168.1.9", group}, &problem), Store::Outcome::Stored);
    const auto afterRound = queries.marker(since, &problem);
    QVERIFY2(afterRound, qPrintable(problem));
    QVERIFY(*afterRound != *again); // stored with an older arrival than the newest: counted all the same

    // Renaming and keeping apart each change the marker, even though no round was stored.
    QVERIFY(queries.renamePupil(QStringLiteral("ann"), QStringLiteral("Ann"), &problem));
    const auto afterName = queries.marker(since, &problem);
    QVERIFY2(afterName, qPrintable(problem));
    QVERIFY(*afterName != *afterRound);
    QVERIFY(queries.keepApart(QStringLiteral("ann"), &problem));
    const auto afterApart = queries.marker(since, &problem);
    QVERIFY2(afterApart, qPrintable(problem));
    QVERIFY(*afterApart != *afterName);

    // The same text as R1, now arriving on 6 May at 08:00, is stored again and changes the marker.
    QCOMPARE(mStore->storeReport(reportR1(), {day(6, 8), "192.168.1.9", group}, &problem),
             Store::Outcome::Stored);
    const auto afterReport = queries.marker(since, &problem);
    QVERIFY2(afterReport, qPrintable(problem));
    QVERIFY(*afterReport != *afterApart);
}

QTEST_GUILESS_MAIN(tst_classqueries)
#include "tst_classqueries.moc"
