#pragma once

#include "core/platform/Seam.h"

#include <QString>

class QWidget;

// What a screen reader speaks for the program's controls and feedback.
namespace Accessibility
{

// Gives a control the name and the description a screen reader speaks for it. Labels are
// left without a name of their own, so that their name follows their text.
void describe(QWidget *control, const QString &name, const QString &description);

// The status of a window: its accessible description, which tells what is on screen now
// ("72 divided by 9", "Right!", "Not right: ...").
void setStatus(QWidget *window, const QString &status);

// Feedback that is otherwise only seen or heard (a colour, a banner, a sound): the window's
// status becomes the text, and assistive technology is told at once with an alert raised
// on the control that shows the feedback.
void announce(QWidget *source, const QString &text);

// Alerts reach assistive technology only while one is listening; a test that wants to see
// them records them here, where every announcement goes too (really: nowhere).
extern Seam<void(QWidget *source, const QString &text)> announced;

} // namespace Accessibility
