#pragma once

#include "core/problems/Problem.h"

#include <QString>

// What Read Aloud says, in short sentences for a young pupil, every number in words, in the
// language the voice speaks (Speech::language()).
namespace Phrases
{

// "Seventy-two divided by nine."
QString problem(const Problem &p);
// "Right!"
QString right();
// "Right! Fifty-six divided by seven.": a right answer and the next problem, in one breath, so
// that the problem does not cut the praise short.
QString rightThen(const Problem &next);
// "Not right. Seventy-two divided by nine is eight."
QString wrongSimple(const Problem &p);
// The first wrong blank of a long division and what it should hold, e.g. "Not right. The first
// product is wrong: seven times eight is fifty-six."
QString wrongStep(const Problem &p, Blank blank);
// "Eighty-one divided by three is twenty-seven.", "Ninety-two divided by eight is eleven,
// remainder four."
QString correctAnswer(const Problem &p);

} // namespace Phrases
