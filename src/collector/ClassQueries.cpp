/*
 * Answers a class board's questions about one group from the store: lists of rounds and reports,
 * per-pupil totals, the pupil list, fact and step tallies, recent misses and a change marker, plus
 * two edits of the pupil name table. Every read builds its SQL text and a positional value list
 * side by side (the group twice for each group condition, then range bounds, then pupil spellings)
 * and hands both to prepare, which connects, binds in order, shows the text to the asked seam and
 * executes. A spelling as typed is shown as the teacher's name when pupil_names maps it, otherwise
 * as typed. Plain reports are parsed from their records and dropped when a round with the same
 * record arrived within sameRoundWindowMs. On failure a result is nullopt or false with problem
 * filled in.
 */
#include "collector/ClassQueries.h"

#include "collector/ScoreRecord.h"
#include "collector/StoreSchema.h"
#include "collector/StoreValues.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>

#include <algorithm>

using namespace StoreValues;
using StoreSchema::errorText;

namespace
{
// The reasons the board gives, in the language of the teacher's desktop.
struct Words {
    // Gives Words a static tr() whose translation context is ClassQueries, so every message below
    // is looked up under that context.
    Q_DECLARE_TR_FUNCTIONS(ClassQueries)
};

// A round detail and the plain report of the same round carry the same record; a report is left
// out when a round with its record arrived within this many milliseconds of it.
constexpr qint64 sameRoundWindowMs = 10 * 60 * 1000;

// The group's rounds or reports ("r" or "rp"), through the index on the group's first 100
// characters.
QString groupCondition(const QString &table)
{
    // Takes two bound values, both the stored group, in this order; the prefix comparison lets the
    // index narrow the rows, and the full comparison keeps apart groups whose first 100 characters
    // agree.
    return QStringLiteral("substr(%1.group_name, 1, 100) = substr(?, 1, 100) AND %1.group_name = ?")
        .arg(table);
}

// Builds a half-open range [from, to) on received_utc; an invalid bound leaves that side open and
// adds no value, so zero, one or two values are appended in the order their placeholders appear.
QString rangeCondition(const QString &table, const ClassQueries::Range &range, QVariantList &values)
{
    QString sql;
    if (range.from.isValid()) {
        sql += QStringLiteral(" AND %1.received_utc >= ?").arg(table);
        values << utcMilliseconds(range.from);
    }
    if (range.to.isValid()) {
        sql += QStringLiteral(" AND %1.received_utc < ?").arg(table);
        values << utcMilliseconds(range.to);
    }
    return sql;
}

// The teacher's name for a spelling: the row of pupil_names "n" for it, if any.
QString namesJoin(const QString &table, const QString &typed)
{
    // The second argument is an SQL expression, not a placeholder, so the join binds nothing; the
    // expression is pasted twice, once for the prefix test and once for the exact test, which is
    // why a report's name expression is evaluated twice per row.
    return QStringLiteral(
               " LEFT JOIN pupil_names n ON substr(n.group_name, 1, 100) = substr(%1.group_name, 1, 100)"
               " AND n.group_name = %1.group_name AND substr(n.typed, 1, 100) = substr(%2, 1, 100)"
               " AND n.typed = %2")
        .arg(table, typed);
}

// Three gives "?, ?, ?"; zero gives an empty string, which pupilCondition never produces because
// it returns " AND 1 = 0" for no spellings.
QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}
} // namespace

// The index into Totals::kinds; an unknown kind gives -1, and totals then counts the round only in
// the pupil's overall figures.
int ClassQueries::kindIndex(const QString &kind)
{
    if (kind == QLatin1String("simple"))
        return 0;
    if (kind == QLatin1String("long"))
        return 1;
    if (kind == QLatin1String("longwremainders"))
        return 2;
    return -1;
}

// An ended round is scored against the problems actually answered, others against total: ended
// with 6 answered and 3 right gives 50.0; a round with no problems gives 0.0 instead of dividing
// by zero.
double ClassQueries::Entry::percent() const
{
    const int asked = ended && answered > 0 ? answered : total;
    return asked > 0 ? 100.0 * score / asked : 0.0;
}

// Summed problem times win when present: 45000 ms over 9 answered gives 5.0. Otherwise the round's
// own seconds over total are used (60 s over 12 gives 5.0), and -1 means neither is known.
double ClassQueries::Entry::secondsPerProblem() const
{
    if (answered > 0 && ms >= 0)
        return ms / 1000.0 / answered;
    if (seconds >= 0 && total > 0)
        return double(seconds) / total;
    return -1;
}

// Called with the SQL text and its values for every statement prepare runs, just before execution;
// the default does nothing.
Seam<void(const QString &, const QVariantList &)> ClassQueries::asked{
    [](const QString &, const QVariantList &) {}};

// The group is converted to its stored form once here, since every query binds it at least twice.
ClassQueries::ClassQueries(Store &store, const QString &group)
    : mStore(store), mGroup(group), mStoredGroup(textToStored(group))
{
}

// The name a plain report's record begins with (see ScoreRecord), or NULL when it has none.
QString ClassQueries::nameOfReport(const QString &column) const
{
    // SQLite spells the substring search instr and other databases strpos, both taking the text
    // first and the sought marker second. The CASE has no ELSE, so a record without the marker
    // yields NULL, which keeps it out of joins, IN lists and the pupil list.
    const bool sqlite = mStore.mLocation.kind == StoreLocation::Kind::SqliteFile;
    const QString find = QStringLiteral("%1(%2, ',Zorvadi ')").arg(sqlite ? "instr" : "strpos", column);
    return QStringLiteral("(CASE WHEN %1 > 0 THEN substr(%2, 1, %1 - 1) END)").arg(find, column);
}

// problem has to point to a string, because every failure writes to it. The query is replaced by a
// fresh one on the store's connection, so any earlier statement on it is discarded.
bool ClassQueries::prepare(QSqlQuery &query, const QString &sql, const QVariantList &values, QString *problem)
{
    if (!mStore.ensureConnected(problem))
        return false;
    query = QSqlQuery(mStore.mDb);
    // Every caller reads the rows once from first to last, so the driver need not keep earlier
    // rows.
    query.setForwardOnly(true);
    // A statement the database rejects marks the store suspect, the same as one that fails to run.
    if (!query.prepare(sql)) {
        //: %1 is the store (a file or a database), %2 the database's reason.
        *problem = Words::tr("cannot read %1: %2").arg(mStore.describe(), errorText(query.lastError()));
        mStore.mSuspect = true;
        return false;
    }
    // Values bind by position, so each caller's list must follow the placeholders in the order
    // they occur in the text.
    for (const QVariant &value : values)
        query.addBindValue(value);
    // The seam sees the statement even when execution then fails.
    asked(sql, values);
    if (!query.exec()) {
        //: %1 is the store (a file or a database), %2 the database's reason.
        *problem = Words::tr("cannot read %1: %2").arg(mStore.describe(), errorText(query.lastError()));
        mStore.mSuspect = true;
        return false;
    }
    return true;
}

// "AND column IN (...)" for the spellings of a pupil; "" for every pupil. For the rounds' own
// pupil column the index on its first 100 characters serves.
std::optional<QString> ClassQueries::pupilCondition(const std::optional<QString> &pupil,
                                                    const QString &column, QVariantList &values,
                                                    QString *problem)
{
    // No pupil means every pupil: an empty condition and no values. A failed lookup of spellings
    // passes nullopt on.
    if (!pupil)
        return QString();
    const std::optional<QStringList> names = spellings(*pupil, problem);
    if (!names)
        return std::nullopt;
    // Empty only when the pupil's own spelling was given to someone else and no other spelling
    // maps to them; the condition then matches no row.
    if (names->isEmpty())
        return QStringLiteral(" AND 1 = 0");
    QString sql;
    // For the rounds' pupil column each spelling is bound twice, first for the prefix IN list that
    // the index serves, then for the exact IN list: two spellings append four values.
    if (column == QLatin1String("r.pupil")) {
        QStringList prefixes;
        for (qsizetype i = 0; i < names->size(); ++i)
            prefixes << QStringLiteral("substr(?, 1, 100)");
        sql +=
            QStringLiteral(" AND substr(r.pupil, 1, 100) IN (%1)").arg(prefixes.join(QStringLiteral(", ")));
        for (const QString &name : *names)
            values << textToStored(name);
    }
    // A report's name expression gets the exact IN list only, one value per spelling.
    sql += QStringLiteral(" AND %1 IN (%2)").arg(column, placeholders(names->size()));
    for (const QString &name : *names)
        values << textToStored(name);
    return sql;
}

// A row whose teacher's name is this pupil adds its spelling; a row whose spelling is this pupil
// but names someone else means the spelling was given away. For "John", the row Jon→John gives
// [Jon], and a row John→Johnny stops "John" itself being added; without that row the result is
// [John, Jon].
std::optional<QStringList> ClassQueries::spellings(const QString &pupil, QString *problem)
{
    QSqlQuery query;
    const QString sql =
        QStringLiteral("SELECT typed, pupil FROM pupil_names n WHERE %1 AND"
                       " ((substr(n.typed, 1, 100) = substr(?, 1, 100) AND n.typed = ?) OR n.pupil = ?)")
            .arg(groupCondition(QStringLiteral("n")));
    const QString stored = textToStored(pupil);
    // Two values for the group condition, then the pupil three times: the prefix and exact tests
    // of typed, and the match on n.pupil.
    if (!prepare(query, sql, {mStoredGroup, mStoredGroup, stored, stored, stored}, problem))
        return std::nullopt;
    QStringList names;
    bool givenAway = false;
    while (query.next()) {
        const QString typed = textFromStored(query.value(0).toString());
        const QString name = textFromStored(query.value(1).toString());
        if (name == pupil)
            names << typed;
        else if (typed == pupil)
            givenAway = true;
    }
    if (!givenAway && !names.contains(pupil))
        names.prepend(pupil);
    return names;
}

// Two passes: the round details first, ordered by arrival and id, then the plain reports that no
// round detail covers; the two lists are merged by arrival time.
std::optional<QList<ClassQueries::Entry>>
ClassQueries::entries(const Range &range, const std::optional<QString> &pupil, QString *problem, Times times)
{
    QList<Entry> found;
    {
        // Values start with the group twice for groupCondition; the range and then the pupil
        // values follow, matching the placeholders after WHERE, since the select list and join
        // bind nothing.
        QVariantList values{mStoredGroup, mStoredGroup};
        QString sql =
            QStringLiteral("SELECT r.id, r.received_at, r.host, r.pupil, n.pupil, r.kind, r.score,"
                           " r.total, r.seconds, r.clock, r.outcome, r.practice,"
                           // A finished round asked as many problems as it was
                           // set up with; only one ended early needs counting.
                           " CASE WHEN r.outcome = 'ended' THEN"
                           " (SELECT COUNT(*) FROM problems p WHERE p.round_id = r.id) ELSE r.total END, %1"
                           " FROM rounds r")
                .arg(times == Times::Summed
                         ? QStringLiteral("(SELECT SUM(p.ms) FROM problems p WHERE p.round_id = r.id)")
                         : QStringLiteral("NULL")) +
            namesJoin(QStringLiteral("r"), QStringLiteral("r.pupil")) + QStringLiteral(" WHERE ") +
            groupCondition(QStringLiteral("r")) + rangeCondition(QStringLiteral("r"), range, values);
        const std::optional<QString> who = pupilCondition(pupil, QStringLiteral("r.pupil"), values, problem);
        if (!who)
            return std::nullopt;
        sql += *who + QStringLiteral(" ORDER BY r.received_utc, r.id");
        QSqlQuery query;
        if (!prepare(query, sql, values, problem))
            return std::nullopt;
        while (query.next()) {
            Entry e;
            e.roundId = query.value(0).toString();
            e.received = timeFromStored(query.value(1).toString());
            e.computer = textFromStored(query.value(2).toString());
            e.typed = textFromStored(query.value(3).toString());
            // Without a name row the pupil is shown under the spelling as typed.
            e.pupil = query.value(4).isNull() ? e.typed : textFromStored(query.value(4).toString());
            e.kind = textFromStored(query.value(5).toString());
            e.score = query.value(6).toInt();
            e.total = query.value(7).toInt();
            // Column 9 is the clock flag: with no clock the round's seconds are not trusted and
            // become -1.
            e.seconds = query.value(9).toInt() != 0 ? int(query.value(8).toLongLong()) : -1;
            e.ended = query.value(10).toString() == QLatin1String("ended");
            e.practice = query.value(11).toInt() != 0;
            // Column 12 is the counted problems for an ended round and the round's total
            // otherwise.
            e.answered = query.value(12).toInt();
            // With Times::Left, ms is -1 so secondsPerProblem falls back to seconds; otherwise a
            // NULL sum, as when Times is not Summed or the round has no problem rows, becomes 0.
            e.ms = times == Times::Left ? -1 : query.value(13).isNull() ? 0 : query.value(13).toLongLong();
            found << e;
        }
    }

    // The plain reports of rounds that no round detail tells of.
    QVariantList values{mStoredGroup, mStoredGroup};
    // The report's name is cut from its record in SQL, so the join and the pupil filter both work
    // on that expression.
    const QString name = nameOfReport(QStringLiteral("rp.record"));
    QString sql = QStringLiteral("SELECT rp.received_at, rp.sender, rp.record, n.pupil FROM reports rp") +
                  namesJoin(QStringLiteral("rp"), name) + QStringLiteral(" WHERE ") +
                  groupCondition(QStringLiteral("rp")) + rangeCondition(QStringLiteral("rp"), range, values);
    const std::optional<QString> who = pupilCondition(pupil, name, values, problem);
    if (!who)
        return std::nullopt;
    // A report is dropped when a round in its group with the same record arrived within 600000 ms
    // either side: a round five minutes later hides it, one eleven minutes later does not.
    sql += *who + QStringLiteral(
                      " AND NOT EXISTS (SELECT 1 FROM rounds r WHERE r.received_utc >= rp.received_utc - %1"
                      " AND r.received_utc <= rp.received_utc + %1 AND r.record = rp.record"
                      " AND r.group_name = rp.group_name) ORDER BY rp.received_utc")
                      .arg(sameRoundWindowMs);
    QSqlQuery query;
    if (!prepare(query, sql, values, problem))
        return std::nullopt;
    QList<Entry> reports;
    while (query.next()) {
        const std::optional<ScoreRecord> record =
            ScoreRecord::parse(textFromStored(query.value(2).toString()));
        if (!record)
            continue; // not as Zorvadi writes a record: nothing to show
        Entry e;
        e.received = timeFromStored(query.value(0).toString());
        e.computer = textFromStored(query.value(1).toString());
        e.typed = record->name;
        e.pupil = query.value(3).isNull() ? e.typed : textFromStored(query.value(3).toString());
        e.kind = record->kind;
        e.score = record->score;
        e.total = record->total;
        e.seconds = record->seconds;
        reports << e;
    }
    // The rounds are already in order, so sorting is needed only when reports were added; the
    // stable sort keeps rounds in id order at equal times and rounds before reports that arrived
    // at the same moment.
    if (!reports.isEmpty()) {
        found += reports;
        std::stable_sort(found.begin(), found.end(),
                         [](const Entry &a, const Entry &b) { return a.received < b.received; });
    }
    return found;
}

// Counts the reports that the second pass of entries would fetch, in SQL alone, so records that
// ScoreRecord::parse would reject are counted too; no row gives 0.
std::optional<qint64> ClassQueries::reportsOnly(const Range &range, const std::optional<QString> &pupil,
                                                QString *problem)
{
    QVariantList values{mStoredGroup, mStoredGroup};
    const QString name = nameOfReport(QStringLiteral("rp.record"));
    QString sql = QStringLiteral("SELECT COUNT(*) FROM reports rp WHERE ") +
                  groupCondition(QStringLiteral("rp")) + rangeCondition(QStringLiteral("rp"), range, values);
    const std::optional<QString> who = pupilCondition(pupil, name, values, problem);
    if (!who)
        return std::nullopt;
    sql += *who + QStringLiteral(
                      " AND NOT EXISTS (SELECT 1 FROM rounds r WHERE r.received_utc >= rp.received_utc - %1"
                      " AND r.received_utc <= rp.received_utc + %1 AND r.record = rp.record"
                      " AND r.group_name = rp.group_name)")
                      .arg(sameRoundWindowMs);
    QSqlQuery query;
    if (!prepare(query, sql, values, problem))
        return std::nullopt;
    return query.next() ? query.value(0).toLongLong() : 0;
}

std::optional<QList<ClassQueries::Totals>> ClassQueries::totals(const Range &range, QString *problem)
{
    QVariantList values{mStoredGroup, mStoredGroup};
    // Rounds are summed in SQL per teacher's name and kind, so one pupil with three kinds yields
    // three rows that add merges into one Totals.
    const QString sql =
        QStringLiteral("SELECT COALESCE(n.pupil, r.pupil), r.kind, COUNT(*), SUM(r.score), SUM(r.total)"
                       " FROM rounds r") +
        namesJoin(QStringLiteral("r"), QStringLiteral("r.pupil")) + QStringLiteral(" WHERE ") +
        groupCondition(QStringLiteral("r")) + rangeCondition(QStringLiteral("r"), range, values) +
        QStringLiteral(" GROUP BY COALESCE(n.pupil, r.pupil), r.kind");
    QSqlQuery query;
    if (!prepare(query, sql, values, problem))
        return std::nullopt;
    QHash<QString, Totals> byPupil;
    const auto add = [&byPupil](const QString &pupil, const QString &kind, qint64 rounds, qint64 score,
                                qint64 total) {
        Totals &t = byPupil[pupil];
        t.rounds += rounds;
        t.score += score;
        t.total += total;
        // The kind's own figures are added only for a known kind; the overall figures always are.
        if (const int k = kindIndex(kind); k >= 0) {
            t.kinds[k].rounds += rounds;
            t.kinds[k].score += score;
            t.kinds[k].total += total;
        }
    };
    while (query.next())
        add(textFromStored(query.value(0).toString()), textFromStored(query.value(1).toString()),
            query.value(2).toLongLong(), query.value(3).toLongLong(), query.value(4).toLongLong());
    // Ends the first result set before prepare replaces the query for the reports.
    query.finish();
    // Plain reports are few where round details arrive; each has to be read from its record.
    QVariantList reportValues{mStoredGroup, mStoredGroup};
    const QString name = nameOfReport(QStringLiteral("rp.record"));
    const QString reportSql =
        QStringLiteral("SELECT rp.record, n.pupil FROM reports rp") + namesJoin(QStringLiteral("rp"), name) +
        QStringLiteral(" WHERE ") + groupCondition(QStringLiteral("rp")) +
        rangeCondition(QStringLiteral("rp"), range, reportValues) +
        QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM rounds r WHERE r.received_utc >= rp.received_utc - %1"
                       " AND r.received_utc <= rp.received_utc + %1 AND r.record = rp.record"
                       " AND r.group_name = rp.group_name)")
            .arg(sameRoundWindowMs);
    if (!prepare(query, reportSql, reportValues, problem))
        return std::nullopt;
    while (query.next()) {
        const std::optional<ScoreRecord> record =
            ScoreRecord::parse(textFromStored(query.value(0).toString()));
        if (!record)
            continue;
        // Each parsed report counts as one round, under the teacher's name for its spelling or
        // else the name in its record.
        add(query.value(1).isNull() ? record->name : textFromStored(query.value(1).toString()), record->kind,
            1, record->score, record->total);
    }
    QList<Totals> all;
    for (auto it = byPupil.cbegin(); it != byPupil.cend(); ++it) {
        Totals t = it.value();
        t.pupil = it.key();
        all << t;
    }
    // Sorted by plain QString comparison, by character code, unlike the locale-aware order of
    // pupils.
    std::sort(all.begin(), all.end(), [](const Totals &a, const Totals &b) { return a.pupil < b.pupil; });
    return all;
}

std::optional<QStringList> ClassQueries::pupils(QString *problem)
{
    const QString name = nameOfReport(QStringLiteral("rp.record"));
    // The report half keeps only records with a name, so the union never yields NULL; it binds the
    // group four times, twice per group condition.
    const QString sql =
        QStringLiteral("SELECT DISTINCT COALESCE(n.pupil, r.pupil) FROM rounds r") +
        namesJoin(QStringLiteral("r"), QStringLiteral("r.pupil")) + QStringLiteral(" WHERE ") +
        groupCondition(QStringLiteral("r")) +
        QStringLiteral(" UNION SELECT DISTINCT COALESCE(n.pupil, %1) FROM reports rp").arg(name) +
        namesJoin(QStringLiteral("rp"), name) + QStringLiteral(" WHERE ") +
        groupCondition(QStringLiteral("rp")) + QStringLiteral(" AND %1 IS NOT NULL").arg(name);
    QSqlQuery query;
    if (!prepare(query, sql, {mStoredGroup, mStoredGroup, mStoredGroup, mStoredGroup}, problem))
        return std::nullopt;
    QStringList names;
    while (query.next())
        names << textFromStored(query.value(0).toString());
    // UNION already drops duplicates in stored form; this drops any that remain after conversion
    // back from the stored form.
    names.removeDuplicates();
    // Locale order first; names the locale counts as equal fall back to character order so the
    // result does not depend on the input order.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = QString::localeAwareCompare(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

// Only simple rounds count; for each divisor and quotient pair it gives the problems asked and how
// many of them were wrong, in ascending order.
std::optional<QList<ClassQueries::Fact>>
ClassQueries::facts(const Range &range, const std::optional<QString> &pupil, QString *problem)
{
    QVariantList values{mStoredGroup, mStoredGroup};
    QString sql = QStringLiteral(
                      "SELECT p.divisor, p.quotient, COUNT(*), SUM(CASE WHEN p.correct = 0 THEN 1 ELSE 0 END)"
                      " FROM rounds r JOIN problems p ON p.round_id = r.id WHERE ") +
                  groupCondition(QStringLiteral("r")) + QStringLiteral(" AND r.kind = 'simple'") +
                  rangeCondition(QStringLiteral("r"), range, values);
    const std::optional<QString> who = pupilCondition(pupil, QStringLiteral("r.pupil"), values, problem);
    if (!who)
        return std::nullopt;
    sql += *who + QStringLiteral(" GROUP BY p.divisor, p.quotient ORDER BY p.divisor, p.quotient");
    QSqlQuery query;
    if (!prepare(query, sql, values, problem))
        return std::nullopt;
    QList<Fact> found;
    while (query.next())
        found << Fact{query.value(0).toInt(), query.value(1).toInt(), query.value(2).toLongLong(),
                      query.value(3).toLongLong()};
    return found;
}

std::optional<QList<ClassQueries::Step>>
ClassQueries::firstWrongSteps(const Range &range, const std::optional<QString> &pupil, QString *problem)
{
    // Two questions: the wrong ones by step, and the right ones counted. Kept apart, the second
    // is answered from an index alone, and the first reads the rows of wrong answers only.
    QList<Step> found;
    // The wrong pass gives one row per step; the right pass has no GROUP BY, so it always gives
    // exactly one row, with 0 when nothing was right.
    for (const bool right : {false, true}) {
        QVariantList values{mStoredGroup, mStoredGroup};
        QString sql = QStringLiteral("SELECT %1 FROM rounds r JOIN problems p ON p.round_id = r.id WHERE ")
                          .arg(right ? "COUNT(*)" : "p.step, COUNT(*)") +
                      groupCondition(QStringLiteral("r")) +
                      QStringLiteral(" AND r.kind IN ('long', 'longwremainders')") +
                      rangeCondition(QStringLiteral("r"), range, values);
        const std::optional<QString> who = pupilCondition(pupil, QStringLiteral("r.pupil"), values, problem);
        if (!who)
            return std::nullopt;
        sql += *who + QStringLiteral(" AND p.correct = %1").arg(right ? 1 : 0);
        if (!right)
            sql += QStringLiteral(" GROUP BY p.step");
        QSqlQuery query;
        if (!prepare(query, sql, values, problem))
            return std::nullopt;
        while (query.next()) {
            // The right-answer count is stored under an empty step; a wrong answer with a NULL
            // step also gets an empty step.
            if (right)
                found << Step{QString(), query.value(0).toLongLong()};
            else
                found << Step{query.value(0).isNull() ? QString() : textFromStored(query.value(0).toString()),
                              query.value(1).toLongLong()};
        }
    }
    // Empty steps sort before every named step.
    std::sort(found.begin(), found.end(), [](const Step &a, const Step &b) { return a.step < b.step; });
    return found;
}

std::optional<QList<ClassQueries::Missed>> ClassQueries::missedAt(const QString &step, const Range &range,
                                                                  const std::optional<QString> &pupil,
                                                                  int limit, QString *problem)
{
    QVariantList values{mStoredGroup, mStoredGroup};
    QString sql =
        QStringLiteral("SELECT r.received_at, r.pupil, n.pupil, r.kind, p.dividend, p.divisor, p.quotient,"
                       " p.remainder, p.answer FROM rounds r JOIN problems p ON p.round_id = r.id") +
        namesJoin(QStringLiteral("r"), QStringLiteral("r.pupil")) + QStringLiteral(" WHERE ") +
        groupCondition(QStringLiteral("r")) + QStringLiteral(" AND r.kind IN ('long', 'longwremainders')") +
        rangeCondition(QStringLiteral("r"), range, values);
    const std::optional<QString> who = pupilCondition(pupil, QStringLiteral("r.pupil"), values, problem);
    if (!who)
        return std::nullopt;
    // Newest arrivals first, then by round id and the problem's position within the round; the
    // step and the limit are bound last because their placeholders come last.
    sql += *who + QStringLiteral(" AND p.correct = 0 AND p.step = ?"
                                 " ORDER BY r.received_utc DESC, r.id, p.position LIMIT ?");
    values << textToStored(step) << limit;
    QSqlQuery query;
    if (!prepare(query, sql, values, problem))
        return std::nullopt;
    QList<Missed> found;
    while (query.next()) {
        Missed m;
        m.received = timeFromStored(query.value(0).toString());
        // Column 2 is the teacher's name for the spelling; when it is NULL the spelling as typed
        // in column 1 is used.
        m.pupil = textFromStored(query.value(query.value(2).isNull() ? 1 : 2).toString());
        m.kind = textFromStored(query.value(3).toString());
        m.dividend = query.value(4).toInt();
        m.divisor = query.value(5).toInt();
        m.quotient = query.value(6).toInt();
        m.remainder = query.value(7).toInt();
        // An answer that cannot be read back gives an empty list instead of failing the whole
        // query.
        m.answer = answersFromStored(textFromStored(query.value(8).toString())).value_or(QStringList());
        found << m;
    }
    return found;
}

std::optional<ClassQueries::Marker> ClassQueries::marker(const QDateTime &since, QString *problem)
{
    // The same millisecond value is bound twice, once for each count since then.
    const qint64 from = utcMilliseconds(since);
    QSqlQuery query;
    if (!prepare(
            query,
            QStringLiteral("SELECT (SELECT MAX(received_utc) FROM rounds),"
                           " (SELECT MAX(received_utc) FROM reports),"
                           " (SELECT COUNT(*) FROM rounds WHERE received_utc >= ?),"
                           " (SELECT COUNT(*) FROM reports WHERE received_utc >= ?),"
                           " (SELECT COUNT(*) FROM pupil_names), (SELECT MAX(changed_utc) FROM pupil_names)"),
            {from, from}, problem))
        return std::nullopt;
    // The subqueries always form one row, so a missing row is treated as a read failure.
    if (!query.next()) {
        //: %1 is the store (a file or a database), %2 the database's reason.
        *problem = Words::tr("cannot read %1: %2").arg(mStore.describe(), errorText(query.lastError()));
        return std::nullopt;
    }
    Marker marker;
    // Six numbers: latest arrival of rounds and of reports, rounds and reports since since, name
    // rows, and the latest name change; a NULL from an empty table becomes -1.
    for (int i = 0; i < 6; ++i)
        marker.values << (query.value(i).isNull() ? -1 : query.value(i).toLongLong());
    return marker;
}

bool ClassQueries::renamePupil(const QString &pupil, const QString &name, QString *problem)
{
    // Only the board that stores rounds may change names; the reason is taken from the store.
    if (!mStore.isWriter()) {
        //: %1 says why this board does not store the rounds ("another tallibox is storing into ...").
        *problem = Words::tr("names are kept by the board that stores the rounds (%1).")
                       .arg(mStore.notWriterReason());
        return false;
    }
    if (name.trimmed().isEmpty()) {
        *problem = Words::tr("a pupil's name cannot be empty.");
        return false;
    }
    // Renaming a pupil to the same name succeeds without touching the store.
    if (name == pupil)
        return true;
    if (!mStore.ensureConnected(problem))
        return false;
    QSqlDatabase &db = mStore.mDb;
    QSqlQuery query(db);
    // Every failing step after the transaction starts goes through this: the message is set, the
    // transaction rolled back and the store marked suspect.
    const auto fail = [&](const QSqlError &error) {
        //: %1 is the store (a file or a database), %2 the database's reason.
        *problem = Words::tr("cannot keep the name in %1: %2").arg(mStore.describe(), errorText(error));
        db.rollback();
        mStore.mSuspect = true;
        return false;
    };
    const QVariant group = mStoredGroup, from = textToStored(pupil), to = textToStored(name);
    // Milliseconds since the epoch, the same scale marker reads back from changed_utc.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QString n = groupCondition(QStringLiteral("n"));
    if (!db.transaction())
        return fail(db.lastError());
    // Whether the spelling that is the pupil's name itself counts as this pupil: it does unless
    // the teacher gave it to another.
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM pupil_names n WHERE %1 AND"
                                 " substr(n.typed, 1, 100) = substr(?, 1, 100) AND n.typed = ?")
                      .arg(n));
    for (const QVariant &v : {group, group, from, from})
        query.addBindValue(v);
    if (!query.exec() || !query.next())
        return fail(query.lastError());
    // True when a row maps the pupil's own spelling, to this pupil or to another.
    const bool ownSpellingGiven = query.value(0).toLongLong() > 0;
    query.finish();

    query.prepare(
        QStringLiteral("UPDATE pupil_names SET pupil = ?, changed_utc = ? WHERE"
                       " substr(group_name, 1, 100) = substr(?, 1, 100) AND group_name = ? AND pupil = ?"));
    // Every spelling that named the old pupil now names the new one, so all of the pupil's
    // spellings move together.
    for (const QVariant &v : {to, QVariant(now), group, group, from})
        query.addBindValue(v);
    if (!query.exec())
        return fail(query.lastError());
    // The spelling goes with its pupil only when it arrived: a name the teacher gave, renamed
    // again, leaves nothing behind that a later round could be taken for.
    bool arrived = false;
    if (!ownSpellingGiven) {
        // Inside this block name is the report's name expression, not the new name.
        const QString name = nameOfReport(QStringLiteral("rp.record"));
        query.prepare(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM rounds r WHERE %1 AND"
                           " substr(r.pupil, 1, 100) = substr(?, 1, 100) AND r.pupil = ?),"
                           " (SELECT COUNT(*) FROM reports rp WHERE %2 AND %3 = ?)")
                .arg(groupCondition(QStringLiteral("r")), groupCondition(QStringLiteral("rp")), name));
        // Group twice and spelling twice for the rounds count, then group twice and the spelling
        // once for the reports count.
        for (const QVariant &v : {group, group, from, from, group, group, from})
            query.addBindValue(v);
        if (!query.exec() || !query.next())
            return fail(query.lastError());
        arrived = query.value(0).toLongLong() + query.value(1).toLongLong() > 0;
        query.finish();
    }
    // Renaming Jon, who has rounds and no rows, to John inserts Jon→John; renaming John back to
    // Jon first rewrites that row as Jon→Jon, which the delete below then removes.
    if (!ownSpellingGiven && arrived) {
        query.prepare(QStringLiteral("INSERT INTO pupil_names (group_name, typed, pupil, changed_utc)"
                                     " VALUES (?, ?, ?, ?)"));
        for (const QVariant &v : {group, from, to, QVariant(now)})
            query.addBindValue(v);
        if (!query.exec())
            return fail(query.lastError());
    }
    // A spelling given back its own name is its own pupil: no row.
    query.prepare(
        QStringLiteral("DELETE FROM pupil_names WHERE substr(group_name, 1, 100) = substr(?, 1, 100)"
                       " AND group_name = ? AND typed = pupil"));
    query.addBindValue(group);
    query.addBindValue(group);
    if (!query.exec())
        return fail(query.lastError());
    // Nothing is kept unless every step succeeded; the commit itself can still fail and roll back.
    if (!db.commit())
        return fail(db.lastError());
    return true;
}

// Deleting the spelling's row makes the spelling its own pupil again; it is a single statement
// without a transaction, and a spelling with no row still succeeds.
bool ClassQueries::keepApart(const QString &spelling, QString *problem)
{
    if (!mStore.isWriter()) {
        //: %1 says why this board does not store the rounds ("another tallibox is storing into ...").
        *problem = Words::tr("names are kept by the board that stores the rounds (%1).")
                       .arg(mStore.notWriterReason());
        return false;
    }
    if (!mStore.ensureConnected(problem))
        return false;
    QSqlQuery query(mStore.mDb);
    query.prepare(
        QStringLiteral("DELETE FROM pupil_names WHERE substr(group_name, 1, 100) = substr(?, 1, 100)"
                       " AND group_name = ? AND substr(typed, 1, 100) = substr(?, 1, 100) AND typed = ?"));
    const QVariant group = mStoredGroup, typed = textToStored(spelling);
    for (const QVariant &v : {group, group, typed, typed})
        query.addBindValue(v);
    if (!query.exec()) {
        *problem =
            Words::tr("cannot keep the name in %1: %2").arg(mStore.describe(), errorText(query.lastError()));
        mStore.mSuspect = true;
        return false;
    }
    return true;
}
