/*
 * Fixes the Look and text of the tip window for long division with remainders. It is a smaller,
 * darker grey window, 366 x 223, whose text rectangle at 20,17 sits 11,10 inside the panel.
 */
#include "gui/drills/wLongDivTip2.h"

wLongDivTip2::wLongDivTip2()
    : TipWindow(
          {tr("Tips"), {366, 223}, QColor(0x99, 0x99, 0x99), {9, 7, 347, 206}, {20, 17, 326, 187}},
          tr("After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and "
             "press the TAB key to move to a previous blank.\n\n"
             "Remainders will never be greater than the divisor.  Remainders can be 0.\n\n"
             "Fill in all blanks when doing Long Division Practice.  The program will not check your answer "
             "until all blanks have been filled in.  Any incorrect blank will result in the problem being "
             "counted as wrong."))
{
}
