#pragma once

#include <QStringList>

class QWidget;

// Helpers shared by the window tests.
namespace TestSupport
{

// Closes every open window (running close steps), drops pending deletions, and starts the
// program state afresh: every seam real again, then sounds, message boxes, reports, speech and
// closed windows go to the recorders below. Read Aloud is off, and a voice is found when it is
// looked for (a test that wants none replaces Speech::openVoice).
void resetProgram();

// Sounds played since the last reset, by resource name, in order.
QStringList &soundsPlayed();
// Message box texts shown since the last reset, in order.
QStringList &messagesShown();
// Score reports sent since the last reset, unscrambled, each as "group: record". No test
// window ever reaches the network.
QStringList &reportsSent();
// What Read Aloud said since the last reset, in order: each text as it would be spoken, in
// place of whatever was still being said.
QStringList &spoken();
// The windows whose close step ran since the last reset, by name, in order.
QStringList &windowsClosed();

// Lets deferred deletions and posted events run.
void settle();

// The text a blank of a long-division window ("EditField1" to "EditField7") must hold, read
// from the problem fields the bank left in the program state.
QString want(const QString &blank);

} // namespace TestSupport
