#pragma once

#include <QFont>
#include <QString>

class QWidget;

// Texts that fit their controls in every language. The windows have the fixed sizes and places of
// their design, drawn for their English texts; a text in another language is often a third
// longer. Every text control of a window (label, push button, radio button, check box, the title
// of a group box) is fitted just before it is painted, whenever its text, its size or its font has
// changed:
//
//   - a text that fits as the control is made (its font, its wrapping) is left exactly as it is:
//     the English windows look as they always have;
//   - else the text first takes the room its control has: a label with height for two lines or
//     more breaks its text into lines;
//   - else the control's font is made smaller, a pixel at a time, just enough, but never below
//     the floor: two thirds of its design size, and never below 8 pixels (a design size under
//     that is kept). A text that does not fit even at the floor is drawn at the floor (and the test
//     of every window in every language fails).
//
// The design font is the one the window gives the control (and gives it again, when it changes
// its look: the drills enlarge a line to pick it out); the fitted one is only ever smaller.
namespace TextFit
{

// The smallest pixel size a control of this design size is shrunk to.
int floorPixelSize(int designPixelSize);

// Fits every text control inside the window from now on (safe to call again).
void watch(QWidget *window);

// What a control was made with, before fitting: its font and whether its text wraps.
QFont designFont(const QWidget *control);
bool designWraps(const QWidget *control);

// Turns fitting off and on (for the comparison of the English windows with and without it);
// on unless turned off.
void setEnabled(bool enabled);

} // namespace TextFit
