/*
 * Fixes the long division tip window's Look and its translated advice. The Look is a 420 x 266
 * grey window, with the panel and text rectangles given in window coordinates. TipWindow builds
 * every widget from these.
 */
#include "gui/drills/wLongDivTip.h"

// Paragraphs are separated by blank lines inside the text itself; the label only wraps the lines.
wLongDivTip::wLongDivTip()
    : TipWindow(
          {tr("Tips for Long Division Practice"),
           {420, 266},
           QColor(0xb3, 0xb3, 0xb3),
           {13, 7, 394, 246},
           {28, 16, 364, 230}},
          tr("After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and "
             "press the TAB key to move to a previous blank.\n\n"
             "Fill in all blanks when doing Long Division Practice.  The program will not check your answer "
             "until all blanks have been filled in.  Any incorrect blank will result in the problem being "
             "counted as wrong.\n\n"
             "Remember division is the reverse of multiplication.   It's often easier to arrive at a "
             "solution "
             "when you convert a division problem to it's equivalent multiplication problem.\n\n"
             "Take your time and practice, practice, practice.  Good luck!\n\n"))
{
}
