/*
 * Sets up the long division drill without remainders. The constructor hands LongDivisionLayout a
 * fixed layout of labels, lines, buttons and six answer blanks, and LongDivisionWindow builds the
 * window from it. For each new problem, mGetProblem draws from the current round and then
 * mSetupLongProb refits the working. The draw must come first, because the fit reads mGlobals.
 */
#include "gui/drills/MainWindow2.h"

#include "core/state/Globals.h"

#include <QLineEdit>

namespace
{
const LongDivisionLayout &longDivisionLayout()
{
    // The layout is built on the first call and shared by every window made afterwards. Being a
    // function-local static, it does not depend on the order in which globals in other files are
    // initialised.
    static const LongDivisionLayout l{
        //: The window's title; English ends it with a blank.
        .title = QT_TRANSLATE_NOOP("LongDivisionWindow", "Long Division "),
        .kind = Problem::Kind::Long,
        .canvasHeight = 334,
        .Rectangle1 = {90, 64, 85, 52},
        .StaticText1 = {102, 71, 100, 35},
        .StaticText2 = {42, 71, 40, 37},
        .Line1 = {100, 160, 167, 160},
        .Line2 = {100, 264, 158, 264},
        .Placard1 = {211, 14, 185, 92},
        .StaticText8 = {220, 21, 165, 20},
        .StaticText9 = {220, 40, 165, 20},
        .StaticText10 = {220, 60, 170, 20},
        .StaticText11 = {220, 80, 165, 20},
        .PushButton1 = {210, 128, 185, 24},
        .StaticText3 = {203, 176, 200, 31},
        .PushButton2 = {210, 223, 185, 24},
        .StaticText4 = {197, 255, 212, 45},
        .BevelButton1 = {42, 295, 30, 18},
        .blanks =
            {
                {"EditField1", {98, 16, 30, 45}, 1, Blank::QuotientTens},
                {"EditField2", {99, 110, 30, 45}, 1, Blank::FirstProduct},
                {"EditField3", {118, 166, 30, 45}, 2, Blank::FirstDifference},
                {"EditField4", {131, 16, 30, 45}, 1, Blank::QuotientOnes},
                {"EditField5", {118, 214, 30, 45}, 2, Blank::SecondProduct},
                {"EditField6", {118, 270, 30, 45}, 1, Blank::SecondDifference},
            },
    };
    return l;
}
} // namespace

// The base receives a reference to the static layout, which outlives every window that uses it.
MainWindow2::MainWindow2() : LongDivisionWindow(longDivisionLayout()) {}

void MainWindow2::mGetProblem()
{
    // The problem is drawn before the fit, so mSetupLongProb sees the new problem's figures and
    // not the last one's.
    Round::current().drawProblem();
    mSetupLongProb();
}

void MainWindow2::mSetupLongProb()
{
    // In this bank the second product always equals the first difference, so one test
    // serves both lines.
    if (mGlobals.iSecondLine < 10) {
        // A one-digit first difference, say 7, gives both lines the narrow fit with 1 as the last
        // argument. A value of 14 takes the else branch and gets 2.
        fitBlank(EditField3, 120, 30, 1);
        fitBlank(EditField5, 120, 30, 1);
    } else {
        fitBlank(EditField3, 100, 50, 2);
        fitBlank(EditField5, 100, 50, 2);
        // The rule under the lines is respanned, to run from 100 to 160, only in the two-digit
        // case.
        Line2->setSpan(100, 160);
    }
    // EditField6 is refitted with its own current maxLength, so only its place and width follow
    // the problem, not how many digits it takes.
    fitBlank(EditField6, 120, 30, EditField6->maxLength());
}
