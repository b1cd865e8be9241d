#pragma once

#include "core/platform/Seam.h"

#include <QDateTime>

namespace Clock
{
// Now, on the wall clock (a test sets a fixed moment).
extern Seam<QDateTime()> now;
// Milliseconds of a clock that only goes forward, for durations (a test steps it by hand).
extern Seam<qint64()> elapsedMs;
} // namespace Clock
