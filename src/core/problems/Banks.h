#pragma once

#include "core/platform/Seam.h"

#include <QtGlobal>

// The three fixed problem banks and their pickers. Every routine reads and writes the
// current-problem fields of mGlobals.

// Uniform random real in [0, 1) used by the pickers, from the seam below.
double mRandomReal();
// Where mRandomReal draws from: the real, seeded generator, or a test's fixed sequence.
extern Seam<double()> randomReal;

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
