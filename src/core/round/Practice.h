#pragma once

#include "core/round/Round.h"

#include <QList>

// What a round of "Practise Mistakes" asks: the problems answered wrongly, each once, in a new
// order drawn from randomReal. A long division whose first wrong blank was a product also brings
// the two division facts of that product (for 7 x 8 = 56: 56 / 7 and 56 / 8), as simple
// problems, because that is where long division usually goes wrong. The long problems come
// first and then the simple ones, each group shuffled, so that the drill window changes at most
// once in the round.
QList<Problem> practiceProblems(const QList<Answer> &wrong);

// The simple division facts of the product a long division went wrong at first: none when its
// first wrong blank was not a product, or when that product has a factor 0 (0 / 7 is not the
// times table that goes wrong there, and 0 / 0 is no problem at all); one when both factors are
// equal.
QList<Problem> factsOfWrongProduct(const Answer &answer);
