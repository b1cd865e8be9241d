#include "core/report/RoundReport.h"

#include "core/modules/ReportOutput.h"
#include "core/report/ReportKey.h"
#include "core/report/RoundDetailBody.h"
#include "core/report/ScoreReport.h"
#include "core/round/ResultTexts.h"
#include "core/round/Round.h"
#include "core/state/Globals.h"

#include <QSet>
#include <QSysInfo>
#include <QUuid>

namespace
{
// The rounds whose detail has gone out in this run.
QSet<QUuid> &detailsSent()
{
    static QSet<QUuid> sent;
    return sent;
}
} // namespace

void mPrepareClassKey()
{
    if (!mGlobals.bTalliboxActive || !ReportKey::isPrivate())
        return;
    // The passphrase is taken once: the key is made once per run.
    if (const std::optional<QString> passphrase = ReportKey::takePassphrase())
        classKeyMaker(mGlobals.sTalliboxProgID, *passphrase);
}

void mSendRoundReport(const Round &round, const QString &pupil, const QString &record)
{
    if (!mGlobals.bTalliboxActive)
        return;
    if (!ReportKey::isPrivate()) {
        mSendScoreReport(record);
        return;
    }
    if (round.id().isNull() || detailsSent().contains(round.id()))
        return;
    detailsSent().insert(round.id());
    // Normally made as the first round began; a round begun otherwise has its key made now.
    mPrepareClassKey();
    // An empty body is a detail the collector's reader would refuse: nothing goes out then.
    const QByteArray body = RoundDetailBody::encode(round.detail(pupil, record, QSysInfo::machineHostName()));
    if (!body.isEmpty())
        detailSender(mGlobals.sTalliboxProgID, body);
}

void mReportEndedRound(const Round &round)
{
    if (!mGlobals.bTalliboxActive || !ReportKey::isPrivate() || round.outcome() != Round::Outcome::Ended)
        return;
    const RoundResults results = round.results();
    mSendRoundReport(round, QString(),
                     mBuildReportRecord(QString(), results.scoreLine(ResultTexts::Words::Recorded),
                                        results.practiceLine(ResultTexts::Words::Recorded),
                                        results.timeLine(ResultTexts::Words::Recorded),
                                        ResultTexts::dateLine(round.ended())));
}

bool mFinishReports(QDeadlineTimer deadline)
{
    return reportsFinisher(deadline);
}

Seam<void(const QString &, const QString &)> classKeyMaker{
    [](const QString &group, const QString &passphrase) {
        if (ReportOutput *output = reportOutput())
            output->makeClassKey(group, passphrase);
    }};

Seam<void(const QString &, const QByteArray &)> detailSender{
    [](const QString &group, const QByteArray &body) {
        if (ReportOutput *output = reportOutput())
            output->sendDetail(group, body);
    }};

Seam<bool(QDeadlineTimer)> reportsFinisher{[](QDeadlineTimer deadline) {
    ReportOutput *output = reportOutput(false);
    return !output || output->finishSending(deadline);
}};
