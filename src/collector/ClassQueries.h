#pragma once

#include "collector/Store.h"
#include "core/platform/Seam.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The class board's questions to a store, about the rounds of one group: each answered in SQL
// by the database, aggregated there where the answer is a count, so that a school year of rounds
// is never read into memory. Plain score reports count as rounds too (read from their record,
// ScoreRecord), but for those that a round detail of the same round already carries.
//
// A pupil is a name as the teacher keeps it: each spelling that arrived is its own pupil until
// the teacher renames it or merges it into another (pupil_names); the rounds keep the name as
// it arrived.
//
// Every question returns nothing and says why in problem when the database fails.
class ClassQueries
{
public:
    ClassQueries(Store &store, const QString &group);
    const QString &group() const { return mGroup; }

    // From "from" (included) to "to" (not included); an invalid end leaves that side open.
    struct Range {
        QDateTime from;
        QDateTime to;
    };

    // One round as the board shows it.
    struct Entry {
        QString roundId; // empty for a plain score report
        QDateTime received;
        QString typed;    // the name as it arrived
        QString pupil;    // the name as the teacher keeps it
        QString computer; // the pupil's computer: its host name, or its address for a plain report
        QString kind;     // "simple", "long", "longwremainders"; "" when a report names none
        int score = 0;
        int total = 0;
        int answered = -1; // problems asked; -1 when not known (a plain report)
        qint64 ms = -1;    // time spent on them; -1 when not known
        int seconds = -1;  // on the round clock; -1 when the clock did not run or is not known
        bool practice = false;
        bool ended = false; // ended early
        bool detail() const { return !roundId.isEmpty(); }
        // Right answers in percent of the problems the round asked (of those answered when it
        // was ended early).
        double percent() const;
        // Seconds per problem; negative when not known.
        double secondsPerProblem() const;
    };
    // The rounds of a range, of every pupil or of one, in the order they arrived. The time spent
    // on the problems (Entry::ms) is summed from every problem's row, so only when asked for.
    enum class Times { Left, Summed };
    std::optional<QList<Entry>> entries(const Range &range, const std::optional<QString> &pupil,
                                        QString *problem, Times times = Times::Summed);

    // The rounds of a range known from their plain score report alone: without their problems,
    // they count in every view but the facts and steps.
    std::optional<qint64> reportsOnly(const Range &range, const std::optional<QString> &pupil,
                                      QString *problem);

    // Rounds, right answers and problems of each pupil over a range.
    struct Counts {
        qint64 rounds = 0;
        qint64 score = 0; // right answers
        qint64 total = 0; // problems
    };
    struct Totals {
        QString pupil;
        qint64 rounds = 0;
        qint64 score = 0;
        qint64 total = 0;
        Counts kinds[3]; // simple, long, long with remainders
    };
    // The kinds in the order of Totals::kinds.
    static int kindIndex(const QString &kind);
    std::optional<QList<Totals>> totals(const Range &range, QString *problem);

    // Every pupil of the group, sorted.
    std::optional<QStringList> pupils(QString *problem);
    // The spellings that arrived and count as this pupil (the name itself among them unless the
    // teacher gave that spelling to another pupil).
    std::optional<QStringList> spellings(const QString &pupil, QString *problem);

    // How often each simple division fact was asked and missed.
    struct Fact {
        int divisor = 0;
        int quotient = 0;
        qint64 asked = 0;
        qint64 missed = 0;
    };
    std::optional<QList<Fact>> facts(const Range &range, const std::optional<QString> &pupil,
                                     QString *problem);

    // For long division: how often each step was the first wrong one; step "" counts the
    // problems answered right.
    struct Step {
        QString step;
        qint64 count = 0;
    };
    std::optional<QList<Step>> firstWrongSteps(const Range &range, const std::optional<QString> &pupil,
                                               QString *problem);
    // The problems behind one count, newest first, at most limit of them.
    struct Missed {
        QDateTime received;
        QString pupil;
        QString kind;
        int dividend = 0;
        int divisor = 0;
        int quotient = 0;
        int remainder = 0;
        QStringList answer;
    };
    std::optional<QList<Missed>> missedAt(const QString &step, const Range &range,
                                          const std::optional<QString> &pupil, int limit, QString *problem);

    // Changes whenever something the board shows may have changed: a round or a report stored,
    // by any collector, or a name changed. Cheap: a few index look-ups.
    struct Marker {
        QList<qint64> values;
        bool operator==(const Marker &) const = default;
    };
    std::optional<Marker> marker(const QDateTime &since, QString *problem);

    // The teacher's names; only a store that may write keeps them. Every spelling of "pupil"
    // becomes a spelling of "name", which may be another pupil already (a merge) or a new
    // name (a rename).
    bool renamePupil(const QString &pupil, const QString &name, QString *problem);
    // The spelling counts as a pupil of its own again.
    bool keepApart(const QString &spelling, QString *problem);

    // Told of every question as it is asked, with its bound values (really: nobody); lets the
    // benchmark ask the database's own shell the same.
    static Seam<void(const QString &sql, const QVariantList &values)> asked;

private:
    QString nameOfReport(const QString &column) const;
    bool prepare(class QSqlQuery &query, const QString &sql, const QVariantList &values, QString *problem);
    std::optional<QString> pupilCondition(const std::optional<QString> &pupil, const QString &column,
                                          QVariantList &values, QString *problem);

    Store &mStore;
    QString mGroup;
    QString mStoredGroup; // as the store keeps it
};
