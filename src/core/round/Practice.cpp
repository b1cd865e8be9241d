#include "core/round/Practice.h"

#include "core/problems/Banks.h"

#include <algorithm>
#include <cmath>

namespace
{

// Fisher-Yates with the program's random reals, so that a test decides the order. An order that
// comes out as it went in is turned by one place: the pupil sees the problems in a new order.
void shuffle(QList<Problem> &problems)
{
    const QList<Problem> before = problems;
    for (qsizetype i = problems.size() - 1; i > 0; --i) {
        const auto j = std::clamp<qsizetype>(qsizetype(std::floor(mRandomReal() * double(i + 1))), 0, i);
        problems.swapItemsAt(i, j);
    }
    if (problems.size() > 1 && problems == before)
        std::rotate(problems.begin(), problems.begin() + 1, problems.end());
}

void addOnce(QList<Problem> &to, const Problem &p)
{
    if (!to.contains(p))
        to.append(p);
}

} // namespace

QList<Problem> factsOfWrongProduct(const Answer &answer)
{
    if (!answer.wrongBlank)
        return {};
    const Problem &p = answer.problem;
    qint32 digit = 0;
    if (*answer.wrongBlank == Blank::FirstProduct)
        digit = p.quotientTens;
    else if (*answer.wrongBlank == Blank::SecondProduct)
        digit = p.quotientOnes;
    else
        return {};
    if (digit == 0 || p.divisor == 0)
        return {};
    const qint32 product = p.divisor * digit;
    QList<Problem> facts{Problem::make(Problem::Kind::Simple, product, p.divisor)};
    if (digit != p.divisor)
        facts.append(Problem::make(Problem::Kind::Simple, product, digit));
    return facts;
}

QList<Problem> practiceProblems(const QList<Answer> &wrong)
{
    QList<Problem> longOnes;
    QList<Problem> simpleOnes;
    for (const Answer &a : wrong)
        addOnce(a.problem.kind == Problem::Kind::Simple ? simpleOnes : longOnes, a.problem);
    for (const Answer &a : wrong)
        for (const Problem &fact : factsOfWrongProduct(a))
            addOnce(simpleOnes, fact);
    shuffle(longOnes);
    shuffle(simpleOnes);
    return longOnes + simpleOnes;
}
