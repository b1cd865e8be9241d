/*
 * Keeps the one current round in step with mGlobals: start() and startPractice() wipe and set it
 * up, drawProblem() puts a problem on screen, and answerSimple() or answerLong() checks the answer
 * and records it. Each recorded answer carries the milliseconds since the problem was shown, so
 * answers should follow draws. finish() or end() freezes the results in m_final, and only the
 * first of them counts; from then on results() and detail() read the frozen copy, whatever
 * mGlobals later holds. RoundResults turns those numbers into the result lines.
 */
#include "core/round/Round.h"

#include "core/platform/BuildConfig.h"
#include "core/platform/Clock.h"
#include "core/problems/Banks.h"
#include "core/round/ResultTexts.h"
#include "core/round/RoundClock.h"
#include "core/state/Globals.h"

#include <algorithm>
#include <cmath>

namespace
{

// A text read as a number. Anything that is not a number reads as nothing, so it never
// matches a quotient; an entry such as "inf" is not a number here either.
std::optional<double> typedNumber(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Playing has no name and yields an empty string; detail() maps Playing to Ended before calling
// this.
QString outcomeName(Round::Outcome outcome)
{
    switch (outcome) {
    case Round::Outcome::Finished:
        return QStringLiteral("finished");
    case Round::Outcome::Ended:
        return QStringLiteral("ended");
    case Round::Outcome::Playing:
        break;
    }
    return QString();
}

} // namespace

// Only the exact lower-case words match; start() falls back to Simple for anything else.
std::optional<Problem::Kind> kindOfMode(const QString &mode)
{
    if (mode == QLatin1String("simple"))
        return Problem::Kind::Simple;
    if (mode == QLatin1String("long"))
        return Problem::Kind::Long;
    if (mode == QLatin1String("longwremainders"))
        return Problem::Kind::LongWithRemainder;
    return std::nullopt;
}

QString modeOfKind(Problem::Kind kind)
{
    switch (kind) {
    case Problem::Kind::Simple:
        return QStringLiteral("simple");
    case Problem::Kind::Long:
        return QStringLiteral("long");
    case Problem::Kind::LongWithRemainder:
        return QStringLiteral("longwremainders");
    }
    return QString();
}

Round &Round::current()
{
    static Round round;
    return round;
}

Round &Round::start()
{
    Round &r = current();
    // Assigning a fresh Round clears the outcome, the practice list, the answers and m_final,
    // while the static object keeps its address, so references from current() stay valid.
    r = Round();
    r.m_id = QUuid::createUuid();
    r.m_kind = kindOfMode(mGlobals.mode).value_or(Problem::Kind::Simple);
    r.m_started = Clock::now();
    r.m_shownAt = Clock::elapsedMs();
    r.m_setUpTotal = mGlobals.iTotalProbs;
    return r;
}

Round &Round::startPractice(const QList<Problem> &problems)
{
    // Both values are read before start() wipes the round. In a chain of practice rounds the first
    // set-up number survives: with 20 chosen, a practice of 3 and then a practice of 1 both keep
    // m_setUpTotal at 20.
    const Problem::Kind kind = current().m_kind;
    const qint32 setUpTotal = current().m_practice ? current().m_setUpTotal : mGlobals.iTotalProbs;
    Round &r = start();
    r.m_kind = kind;
    r.m_practice = true;
    r.m_practiceProblems = problems;
    r.m_setUpTotal = setUpTotal;
    Globals &g = mGlobals;
    g.iTotalProbs = qint32(problems.size());
    g.iRemainingProbs = g.iTotalProbs;
    // A new round: the set-up window resets these for an ordinary one.
    g.score = 0;
    g.seconds = 0;
    g.minutes = 0;
    g.Hours = 0;
    return r;
}

void Round::reset()
{
    current() = Round();
}

Problem::Kind Round::nextKind() const
{
    // Uses the same clamp as drawProblem(), so it names the kind that call will actually show.
    if (m_practice && !m_practiceProblems.isEmpty())
        return m_practiceProblems.at(qMin(m_nextPractice, m_practiceProblems.size() - 1)).kind;
    return m_kind;
}

Problem Round::drawProblem()
{
    Problem::Kind kind = m_kind;
    if (m_practice && !m_practiceProblems.isEmpty()) {
        // Past the last problem (the simple drill draws once more after its last answer) the
        // last one stays on screen.
        const Problem &p = m_practiceProblems.at(qMin(m_nextPractice, m_practiceProblems.size() - 1));
        // The counter stops at the list size, so the clamped index above never passes the last
        // problem. With 3 problems, the fourth draw shows index 2 again.
        m_nextPractice = qMin(m_nextPractice + 1, m_practiceProblems.size());
        p.putOnScreen();
        kind = p.kind;
    } else if (m_kind == Problem::Kind::Simple) {
        mSimpleGetProb();
    } else if (m_kind == Problem::Kind::Long) {
        mLongGetProb();
    } else {
        mLongGetProbR();
    }
    // The answer time in record() runs from this moment, after the new problem is on screen.
    m_shownAt = Clock::elapsedMs();
    return Problem::onScreen(kind);
}

bool Round::answerSimple(const QString &typed)
{
    if (typed.isEmpty())
        return false;
    mGlobals.iRemainingProbs -= 1;
    // The quotient is worked out in floating point and compared with the number typed. A
    // whole number reads at its value with or without leading zeros; an entry with a
    // fraction, or one that is no number at all, never equals the whole quotient.
    const double quotient =
        static_cast<double>(mGlobals.iPrimaryFactorIs) / static_cast<double>(mGlobals.iSecondaryFactorIs);
    const std::optional<double> answer = typedNumber(typed);
    // An answer that reads as no number is never right, whatever the quotient.
    const bool right = answer && *answer == quotient;
    if (right)
        mGlobals.score += 1;
    record(Problem::onScreen(Problem::Kind::Simple), {typed}, right,
           right ? QString() : QStringLiteral("answer"));
    return right;
}

bool Round::answerLong(const QList<std::pair<Blank, QString>> &blanks)
{
    mGlobals.iRemainingProbs -= 1;
    // A Remainder blank among the answers is what makes the problem count as one with a remainder.
    const bool withRemainder = std::any_of(blanks.cbegin(), blanks.cend(),
                                           [](const auto &b) { return b.first == Blank::Remainder; });
    const Problem problem =
        Problem::onScreen(withRemainder ? Problem::Kind::LongWithRemainder : Problem::Kind::Long);
    // Text against text: " 5" or "05" is not the 5 the working needs.
    QStringList typed;
    std::optional<Blank> wrongBlank;
    for (const auto &[blank, text] : blanks) {
        typed.append(text);
        // Only the first mismatching blank is kept as the wrong one, but every blank's text still
        // goes into the record.
        if (!wrongBlank && text != expectedText(problem, blank))
            wrongBlank = blank;
    }
    const bool right = !wrongBlank;
    if (right)
        mGlobals.score += 1;
    record(problem, typed, right, wrongBlank ? stepOf(*wrongBlank) : QString(), wrongBlank);
    return right;
}

void Round::record(const Problem &problem, QStringList typed, bool right, QString step,
                   std::optional<Blank> wrongBlank)
{
    Answer a;
    a.problem = problem;
    a.wrongBlank = wrongBlank;
    a.detail.dividend = problem.dividend;
    a.detail.divisor = problem.divisor;
    a.detail.quotient = problem.quotient();
    // A kind without remainders records 0, whatever the problem holds there.
    a.detail.remainder = problem.kind == Problem::Kind::LongWithRemainder ? problem.remainder : 0;
    a.detail.answer = std::move(typed);
    a.detail.right = right;
    a.detail.step = std::move(step);
    // Clamped so that a clock reading earlier than m_shownAt gives 0 ms, never a negative time.
    a.detail.ms = qMax<qint64>(0, Clock::elapsedMs() - m_shownAt);
    m_answers.append(a);
}

void Round::tick()
{
    mClockAdvance();
}

bool Round::isOver() const
{
    return mGlobals.iRemainingProbs < 1;
}

void Round::finish()
{
    stop(Outcome::Finished);
}

void Round::end()
{
    stop(Outcome::Ended);
}

void Round::stop(Outcome outcome)
{
    // A second finish() or end() does nothing, so the first outcome, end time and results stand.
    if (m_outcome != Outcome::Playing)
        return;
    // Taken before the outcome changes, because results() returns m_final once the round is no
    // longer Playing.
    m_final = results();
    m_outcome = outcome;
    m_ended = Clock::now();
    // The results are kept above; the set-up window offers the number it chose again.
    if (m_practice)
        mGlobals.iTotalProbs = m_setUpTotal;
}

RoundResults Round::results() const
{
    // After stop() the frozen copy is returned, so a score or clock reset by the set-up window
    // does not reach the results or reports.
    if (m_outcome != Outcome::Playing)
        return m_final;
    const Globals &g = mGlobals;
    RoundResults r;
    r.score = g.score;
    r.total = g.iTotalProbs;
    r.mode = g.mode;
    r.practice = m_practice;
    r.clock = g.isTimerOn;
    r.seconds = g.seconds;
    r.minutes = g.minutes;
    r.hours = g.Hours;
    return r;
}

QList<Answer> Round::wrongAnswers() const
{
    QList<Answer> wrong;
    for (const Answer &a : m_answers)
        if (!a.detail.right)
            wrong.append(a);
    return wrong;
}

QString RoundResults::scoreLine(ResultTexts::Words words) const
{
    return ResultTexts::scoreLine(score, total, words);
}

QString RoundResults::practiceLine(ResultTexts::Words words) const
{
    if (practice)
        return ResultTexts::mistakesPracticeLine(words);
    // An unknown mode keeps the window's initial "practicing _____." text.
    return ResultTexts::practiceLine(mode, words).value_or(ResultTexts::initialPracticeLine(words));
}

QString RoundResults::timeLine(ResultTexts::Words words) const
{
    if (!clock)
        return ResultTexts::initialTimeLine(words);
    return ResultTexts::timeLine(seconds, minutes, hours, words);
}

quint32 RoundResults::totalSeconds() const
{
    // 1 hour, 2 minutes and 5 seconds give 3600 + 120 + 5 = 3725; a negative sum reads as 0.
    return quint32(qMax(0, hours * 3600 + minutes * 60 + seconds));
}

RoundDetail Round::detail(const QString &pupil, const QString &record, const QString &host) const
{
    RoundDetail d;
    d.id = m_id;
    d.app = QString::fromLatin1(BuildConfig::version);
    d.host = host;
    d.pupil = pupil;
    const RoundResults r = results();
    d.kind = modeOfKind(m_kind);
    d.clock = r.clock;
    d.started = m_started;
    // A round still being played is described as ending now, and its outcome as "ended".
    d.ended = m_ended.isValid() ? m_ended : Clock::now();
    d.outcome = outcomeName(m_outcome == Outcome::Playing ? Outcome::Ended : m_outcome);
    d.total = r.total;
    d.score = r.score;
    d.seconds = r.totalSeconds();
    d.record = record;
    for (const Answer &a : m_answers)
        d.problems.append(a.detail);
    d.practice = m_practice;
    return d;
}
