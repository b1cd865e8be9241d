/*
 * Supplies the real effects behind the two Clock seams.
 */
#include "core/platform/Clock.h"

#include <QElapsedTimer>

Seam<QDateTime()> Clock::now{[] { return QDateTime::currentDateTime(); }};

Seam<qint64()> Clock::elapsedMs{[] {
    // Starts on the first call, so readings count from that first call.
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}};
