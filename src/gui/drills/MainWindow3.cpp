/*
 * Sets up the long division drill with remainders. As in the plain drill, a fixed layout goes to
 * LongDivisionWindow, this time with a seventh blank for the remainder, and the constructor then
 * adds the "r" label beside the quotient. For each new problem, mGetProblem draws from the current
 * round before mSetupLongProbR refits the working. That fit judges the first difference and the
 * second product separately from mGlobals.
 */
#include "gui/drills/MainWindow3.h"

#include "core/state/Globals.h"

#include "gui/kit/Fonts.h"

#include <QLabel>
#include <QLineEdit>

namespace
{
const LongDivisionLayout &longDivisionLayout()
{
    // The title shares the "LongDivisionWindow" translation context with the plain drill. The last
    // blank entry, EditField7, takes the Remainder.
    static const LongDivisionLayout l{
        .title = QT_TRANSLATE_NOOP("LongDivisionWindow", "Long Division with Remainders"),
        .kind = Problem::Kind::LongWithRemainder,
        .canvasHeight = 337,
        .Rectangle1 = {80, 62, 85, 52},
        .StaticText1 = {92, 69, 100, 35},
        .StaticText2 = {32, 69, 40, 37},
        .Line1 = {90, 158, 157, 158},
        .Line2 = {90, 262, 148, 262},
        .Placard1 = {235, 22, 185, 92},
        .StaticText8 = {244, 29, 165, 20},
        .StaticText9 = {244, 48, 165, 20},
        .StaticText10 = {244, 68, 170, 20},
        .StaticText11 = {244, 88, 165, 20},
        .PushButton1 = {234, 136, 185, 24},
        .StaticText3 = {227, 184, 200, 31},
        .PushButton2 = {234, 230, 185, 24},
        .StaticText4 = {224, 263, 207, 45},
        .BevelButton1 = {32, 293, 30, 18},
        .blanks =
            {
                {"EditField1", {88, 14, 30, 45}, 1, Blank::QuotientTens},
                {"EditField2", {89, 108, 30, 45}, 1, Blank::FirstProduct},
                {"EditField3", {108, 164, 30, 45}, 2, Blank::FirstDifference},
                {"EditField4", {121, 14, 30, 45}, 1, Blank::QuotientOnes},
                {"EditField5", {108, 212, 30, 45}, 2, Blank::SecondProduct},
                {"EditField6", {108, 268, 30, 45}, 1, Blank::SecondDifference},
                {"EditField7", {181, 14, 30, 45}, 1, Blank::Remainder},
            },
    };
    return l;
}
} // namespace

MainWindow3::MainWindow3() : LongDivisionWindow(longDivisionLayout())
{
    // The remainder blank is made by the base window from the layout. Here it is fetched by name
    // so the class holds a direct pointer to it.
    EditField7 = blank("EditField7");

    //: The letter before the remainder, beside the quotient (one letter: the box is narrow).
    StaticText5 = new QLabel(tr("r"), content());
    StaticText5->setObjectName("StaticText5");
    // The label sits between the quotient's ones blank (x 121, width 30, so it ends at 151) and
    // the remainder blank at x 181: it spans 155 to 177.
    StaticText5->setGeometry(155, 14, 22, 43);
    StaticText5->setFont(zFont("Geneva", 32));
    StaticText5->setAlignment(Qt::AlignCenter);
    // The text colour is set through the palette, so the label stays black whatever the window's
    // palette gives.
    QPalette pal = StaticText5->palette();
    pal.setColor(QPalette::WindowText, black);
    StaticText5->setPalette(pal);
}

void MainWindow3::mGetProblem()
{
    // The problem is drawn first so that the fit below reads the new problem's iSecondLine and
    // iThirdLine.
    Round::current().drawProblem();
    mSetupLongProbR();
}

void MainWindow3::mSetupLongProbR()
{
    // iSecondLine decides the first difference's width. With 8, both lines get the narrow fit with
    // 1 as the last argument.
    if (mGlobals.iSecondLine < 10) {
        fitBlank(EditField3, 112, 30, 1);
        fitBlank(EditField5, 112, 30, 1);
    } else {
        fitBlank(EditField3, 90, 50, 2);
        // With a two-digit first difference, iThirdLine decides EditField5 on its own. A value of
        // 12 gives the wide fit at x 90; a value of 6 gives the narrow one at x 110.
        if (mGlobals.iThirdLine >= 10)
            fitBlank(EditField5, 90, 50, 2);
        else
            fitBlank(EditField5, 110, 30, 1);
        // Line2 is respanned whenever the first difference has two digits, even when the second
        // product has only one.
        Line2->setSpan(90, 160);
    }
    // EditField6 keeps its current maxLength; only its place and width are refitted.
    fitBlank(EditField6, 112, 30, EditField6->maxLength());
}
