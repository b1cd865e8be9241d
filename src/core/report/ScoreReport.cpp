#include "core/report/ScoreReport.h"

#include "core/platform/BuildConfig.h"

#include "core/modules/ReportOutput.h"
#include "core/state/Globals.h"

#include <array>

namespace
{

// The scramble table as pairs: each letter or digit stands for its partner and the partner for
// it, so one table scrambles and unscrambles. Lower and upper case are paired differently.
// Score collectors unscramble with this same table (it is linked into them).
constexpr std::array<const char *, 3> scramblePairs = {
    "aqbwcedrfxgkhmizjoltnpsuvy", // a<->q, b<->w, c<->e, ...
    "AMBZCHDQEWFKGSIUJXLONRPVTY", // A<->M, B<->Z, C<->H, ...
    "0715293846",                 // 0<->7, 1<->5, 2<->9, 3<->8, 4<->6
};

struct ScrambleTable {
    std::array<char16_t, 128> to{};
    constexpr ScrambleTable()
    {
        for (const char *pairs : scramblePairs) {
            for (int i = 0; pairs[i] != '\0'; i += 2) {
                to[static_cast<unsigned char>(pairs[i])] = static_cast<char16_t>(pairs[i + 1]);
                to[static_cast<unsigned char>(pairs[i + 1])] = static_cast<char16_t>(pairs[i]);
            }
        }
    }
};

constexpr ScrambleTable scrambleTable;

} // namespace

QString mBuildReportRecord(const QString &name, const QString &scoreLine, const QString &practiceLine,
                           const QString &timeLine, const QString &dateLine)
{
    QString record;
    // The name stands exactly as typed: blanks are a name, commas stay commas.
    record += name.isEmpty() ? QStringLiteral("NoName,") : name + u',';
    record += QStringLiteral("Zorvadi ");
    record += QString::fromLatin1(BuildConfig::version);
    record += u',';
    record += scoreLine;
    record += u' ';
    record += practiceLine;
    record += u' ';
    record += timeLine;
    record += QStringLiteral(", ");
    record += dateLine;
    return record;
}

QString mEncodeWordReverse(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        const char16_t code = c.unicode();
        if (code < scrambleTable.to.size() && scrambleTable.to[code] != 0)
            c = QChar(scrambleTable.to[code]);
    }
    return result;
}

namespace
{
// The report module's sender; without the module nothing is sent.
void sendThroughModule(const QString &group, const QString &scrambled)
{
    if (ReportOutput *output = reportOutput())
        output->sendReport(group, scrambled);
}
} // namespace

void mSendScoreReport(const QString &record)
{
    if (!mGlobals.bTalliboxActive)
        return;
    const QString scrambled = mEncodeWordReverse(record);
    const QString &group = mGlobals.sTalliboxProgID;
    reportSender(group, scrambled);
}

Seam<void(const QString &, const QString &)> reportSender{&sendThroughModule};
