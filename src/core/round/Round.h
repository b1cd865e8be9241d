#pragma once

#include "core/problems/Problem.h"
#include "core/report/RoundDetail.h"
#include "core/round/ResultTexts.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>
#include <utility>

// Where a round stood when it finished or ended: what the results window, the certificate and the
// reports show, whatever happens to mGlobals afterwards (the set-up window resets the score and
// the clock when it opens, before the results window has closed).
struct RoundResults {
    qint32 score = 0;
    qint32 total = 0;
    QString mode;
    bool practice = false;
    bool clock = false;
    qint32 seconds = 0;
    qint32 minutes = 0;
    qint32 hours = 0;

    // The result lines as the results window shows them (shown), or as the score report and the
    // round detail carry them (recorded, in English). A line the round does not fill keeps the
    // window's initial text (the time line of a round without clock).
    QString scoreLine(ResultTexts::Words words = ResultTexts::Words::Shown) const;
    QString practiceLine(ResultTexts::Words words = ResultTexts::Words::Shown) const;
    QString timeLine(ResultTexts::Words words = ResultTexts::Words::Shown) const;
    bool perfect() const { return score == total; }
    quint32 totalSeconds() const;
};

// One answer of the round: the problem, what was typed, and how it went.
struct Answer {
    Problem problem;
    ProblemDetail detail;
    // The first blank of a long division that was wrong, in the order the pupil fills them;
    // nothing for a right answer or a simple problem.
    std::optional<Blank> wrongBlank;
};

// A round of problems: its settings, the problems it hands out, every answer given, the score,
// the remaining count and the clock. The settings, the score, the remaining count, the clock
// and the problem on screen live in mGlobals, where the design's windows read them; the round
// keeps them in step and adds what mGlobals does not hold: when it started and ended, and a
// record of every answer.
//
// There is one round at a time, the one being played or the last one played, as there is one
// mGlobals.
class Round
{
public:
    // Playing until the last answer (Finished) or "End This Round" (Ended).
    enum class Outcome { Playing, Finished, Ended };

    static Round &current();
    // Starts a round from the settings "Begin" stored in mGlobals (iTotalProbs, mode,
    // isTimerOn): a fresh id, the time it started, no answers yet. Score, remaining count and
    // clock are the design's own fields, set by the set-up window.
    static Round &start();
    // Starts a practice round of exactly these problems, in this order: the total and the
    // remaining count become their number, the score and the clock start again from 0; mode and
    // isTimerOn stay as they are. When it finishes or ends, iTotalProbs is again the number the
    // set-up window chose, which that window offers for the next round.
    static Round &startPractice(const QList<Problem> &problems);
    // Forgets the round (for tests, with mGlobals = {}).
    static void reset();

    QUuid id() const { return m_id; }
    Problem::Kind kind() const { return m_kind; }
    bool isPractice() const { return m_practice; }
    QDateTime started() const { return m_started; }
    QDateTime ended() const { return m_ended; }
    Outcome outcome() const { return m_outcome; }

    // Draws the next problem, from the bank of the round's kind or from the practice list, and
    // puts it on screen. Its time runs from now.
    Problem drawProblem();
    // The kind of the next problem drawProblem() will hand out.
    Problem::Kind nextKind() const;

    // Checks a typed answer to the simple problem on screen. A non-empty answer lowers the
    // remaining count and, when right, raises the score; it is recorded. Returns whether it was
    // right. An empty answer is no answer: nothing changes.
    bool answerSimple(const QString &typed);
    // Checks every blank of the long division on screen, in the order the pupil fills them.
    // Lowers the remaining count, raises the score when every blank is right, and records it.
    bool answerLong(const QList<std::pair<Blank, QString>> &blanks);

    // One second of the round clock.
    void tick();

    // Whether every problem has been answered.
    bool isOver() const;
    // The last answer was given and the results are shown.
    void finish();
    // "End This Round": the round is abandoned before its end.
    void end();

    // Every answer, in the order given.
    const QList<Answer> &answers() const { return m_answers; }
    // The answers that were wrong.
    QList<Answer> wrongAnswers() const;

    // Where the round stands: as it finished or ended, or now while it is played.
    RoundResults results() const;
    bool isPlaying() const { return !m_id.isNull() && m_outcome == Outcome::Playing; }

    // The detail a teacher's collector receives, for a pupil's name and the record the plain
    // score report carries.
    RoundDetail detail(const QString &pupil, const QString &record, const QString &host) const;

private:
    Round() = default;
    void record(const Problem &problem, QStringList typed, bool right, QString step,
                std::optional<Blank> wrongBlank = std::nullopt);
    void stop(Outcome outcome);

    QUuid m_id;
    Problem::Kind m_kind = Problem::Kind::Simple;
    bool m_practice = false;
    QList<Problem> m_practiceProblems;
    qsizetype m_nextPractice = 0;
    // The number of problems chosen in the set-up window, for the rounds that practise its
    // mistakes.
    qint32 m_setUpTotal = 0;
    QDateTime m_started;
    QDateTime m_ended;
    Outcome m_outcome = Outcome::Playing;
    RoundResults m_final;
    qint64 m_shownAt = 0;
    QList<Answer> m_answers;
};

// The kind of problem a mode names ("simple", "long", "longwremainders"); nothing for another.
std::optional<Problem::Kind> kindOfMode(const QString &mode);
QString modeOfKind(Problem::Kind kind);
