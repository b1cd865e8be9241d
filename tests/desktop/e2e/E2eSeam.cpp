// The end-to-end test's build of the program: the real zorvadi (src/main.cpp, unchanged) with
// three differences, made here and only in this test executable: the problem pickers (and the
// shuffle of a practice round) draw from a fixed feed of numbers instead of the seeded random
// generator, so the test knows every problem the program will put; the key file is looked for
// beside the program only, never in the computer's /etc/zorvadi, so that the test alone decides
// whether rounds are reported; and Read Aloud finds a voice that writes what it would say to
// standard output, one line "spoken: <text>" each, so that a test that switches it on hears
// which problem is on the screen. Zorvadi itself has no command line and reads no environment.
//
// The test learns the problems from this same executable:
//
//   zorvadi_e2e --print-problems simple:11,long:10,longwremainders:4
//
// runs the real pickers on the fixed feed, in that order (11 simple draws, then 10 long ones,
// then 4 with remainders: the draws a test's rounds will make, in the order it makes them),
// prints one line per draw and exits without opening a window:
//
//   <kind> <dividend> <divisor> <quotient> <digit1> <digit2> <line1> <line2> <line3> <line4> <remainder>
//
// The pickers share their memory of the last index (iPreviousProb), which is why the whole
// sequence of draws is asked for at once.

#include "core/problems/Banks.h"
#include "core/speech/Speech.h"
#include "core/state/Globals.h"
#include "shell/App.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{

// The fixed feed: the fractional parts of a + n * phi, spread evenly over [0, 1).
double fixedFeed()
{
    static quint64 n = 0;
    const double golden = 0.6180339887498949;
    const double v = 0.137 + double(n++) * golden;
    return v - std::floor(v);
}

// Runs the pickers as the plan says and prints every problem drawn. False when the plan is not
// understood.
bool printProblems(const QString &plan)
{
    for (const QString &step : plan.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = step.split(u':');
        bool ok = false;
        const int count = parts.size() == 2 ? parts[1].toInt(&ok) : 0;
        if (!ok || count < 0)
            return false;
        void (*picker)() = nullptr;
        if (parts[0] == QLatin1String("simple"))
            picker = mSimpleGetProb;
        else if (parts[0] == QLatin1String("long"))
            picker = mLongGetProb;
        else if (parts[0] == QLatin1String("longwremainders"))
            picker = mLongGetProbR;
        else
            return false;
        for (int i = 0; i < count; ++i) {
            mGlobals.iAnswerDigit1 = mGlobals.iAnswerDigit2 = mGlobals.iRemainder = 0;
            mGlobals.iFirstLine = mGlobals.iSecondLine = mGlobals.iThirdLine = mGlobals.iFourthLine = 0;
            picker();
            const Globals &g = mGlobals;
            std::printf("%s %d %d %d %d %d %d %d %d %d %d\n", qPrintable(parts[0]), g.iPrimaryFactorIs,
                        g.iSecondaryFactorIs, g.iPrimaryFactorIs / g.iSecondaryFactorIs, g.iAnswerDigit1,
                        g.iAnswerDigit2, g.iFirstLine, g.iSecondLine, g.iThirdLine, g.iFourthLine,
                        g.iRemainder);
        }
    }
    return true;
}

// Runs as the application object is made, before the program's own start-up.
void useTheFixedFeed()
{
    randomReal.replace(fixedFeed);
    Speech::openVoice.replace([] { return std::optional<QString>(); });
    Speech::output.replace([](const QString &text) {
        std::printf("spoken: %s\n", qPrintable(text));
        std::fflush(stdout);
    });
    App::systemKeyFile.replace([f = QString(QCoreApplication::applicationDirPath() +
                                            "/no-system-key-file/TalliboxKeyFile")] { return f; });
    const QStringList args = QCoreApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--print-problems"));
    if (at < 0)
        return;
    const bool ok = at + 1 < args.size() && printProblems(args[at + 1]);
    if (!ok)
        std::fprintf(stderr, "usage: zorvadi_e2e --print-problems KIND:COUNT[,KIND:COUNT...]\n");
    std::fflush(stdout);
    std::_Exit(ok ? 0 : 2);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useTheFixedFeed)
