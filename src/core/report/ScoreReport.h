#pragma once

#include <QString>

#include "core/platform/Seam.h"

// The report of a finished round, sent to the teacher's score collector.

// The port the report goes to (and the collector listens on) and its command number.
inline constexpr qint32 reportPort = 5563;
inline constexpr qint32 reportCommand = 510;

// The record: name (or "NoName" when empty) + "," + "Zorvadi " + version + "," + score line + " " +
// practice line + " " + time line + ", " + date line.
QString mBuildReportRecord(const QString &name, const QString &scoreLine, const QString &practiceLine,
                           const QString &timeLine, const QString &dateLine);

// Scrambles the record and sends it once to the group mGlobals.sTalliboxProgID on port 5563.
// Does nothing at all (not even open a socket) when mGlobals.bTalliboxActive is false.
void mSendScoreReport(const QString &record);

// Who sends the scrambled report to the group: really the report module beside the executable
// (sendReportToGroup, loaded with the first report); a program or test that links the group
// messaging itself may hand that in, and a window test a recorder.
extern Seam<void(const QString &group, const QString &scrambled)> reportSender;

// The character substitution shared by the program and the collector; its own inverse.
QString mEncodeWordReverse(const QString &text);
