#pragma once

#include "core/platform/Seam.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

class Round;

// The report of a round to the teacher's collector. With a class passphrase in the key file
// (ReportKey::isPrivate), a round goes out as its detail (command 511, RoundDetailBody), sealed by
// the report module with the class key and sent three times, in place of the plain score report
// (command 510, ScoreReport.h). Without one, the plain report goes out as it always has. Nothing
// at all goes out while mGlobals.bTalliboxActive is false.

// "Begin": with a passphrase, the report module starts making the class key on a thread of its
// own, once per run, so that no window ever waits for it. Never at start-up: making the key takes
// a good fraction of a second and 64 MiB.
void mPrepareClassKey();

// The report of a finished round as its results window closes, with the name as typed and the
// record of the plain report: the detail with a passphrase, else the plain report. A round's
// detail goes out once, however often it is asked for.
void mSendRoundReport(const Round &round, const QString &pupil, const QString &record);

// "End This Round": with a passphrase, the detail of the round as it stood when it ended, with no
// name, and the record its results window would have carried ("NoName", its result lines, and
// the date and time it ended). Nothing without a passphrase (no plain report is sent for a round
// that did not finish), nor for a round that has not ended.
void mReportEndedRound(const Round &round);

// At the end of the program: waits until every detail handed to the report module has gone out
// three times, or until the deadline; true when nothing is left to send. Never loads the module.
bool mFinishReports(QDeadlineTimer deadline);

// Who makes the class key of the group from the passphrase (really the report module, on its own
// thread), who seals and sends the body of a round detail to the group (really the report module,
// three times), and who waits for those sends (really the report module, when it is loaded). A
// window test puts recorders in their place.
extern Seam<void(const QString &group, const QString &passphrase)> classKeyMaker;
extern Seam<void(const QString &group, const QByteArray &body)> detailSender;
extern Seam<bool(QDeadlineTimer deadline)> reportsFinisher;
