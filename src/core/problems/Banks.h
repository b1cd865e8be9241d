#pragma once

#include <QtGlobal>
#include <functional>

// The three fixed problem banks and their pickers. Every routine reads and writes the
// current-problem fields of mGlobals.

// Uniform random real in [0, 1) used by the pickers. A test may feed a fixed sequence;
// an empty function restores the real, seeded generator.
double mRandomReal();
void setRandomSource(std::function<double()> source);

// Simple division facts: indices 0..200.
void mSimpleGetProb();
void mSimpleTo100(qint32 index);
void mSimpleTo200(qint32 index);

// Long division without remainder: indices 0..70.
void mLongGetProb();
void mLongTo100(qint32 index);

// Long division with remainder: indices 0..70.
void mLongGetProbR();
void mLongTo100R(qint32 index);
