#pragma once

#include "core/report/RoundDetailBody.h"

#include <QList>
#include <QStringList>

class QWidget;

// Helpers shared by the window tests.
namespace TestSupport
{

// Closes every open window (running close steps), drops pending deletions, and starts the
// program state afresh (no key file read): every seam real again, then sounds, message boxes,
// reports, round details, class keys, speech and closed windows go to the recorders below. Read
// Aloud is off, and a voice is found when it is looked for (a test that wants none replaces
// Speech::openVoice).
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
// Round details handed to the report module since the last reset, in order, each with its group
// and its body as a collector reads it. No test window ever reaches the network.
struct SentDetail {
    QString group;
    RoundDetailBody::Parsed parsed;
};
QList<SentDetail> &detailsSent();
// The class keys asked of the report module since the last reset, each as its group (the
// passphrase is never recorded).
QStringList &classKeysMade();
// The windows whose close step ran since the last reset, by name, in order.
QStringList &windowsClosed();

// Lets deferred deletions and posted events run.
void settle();

// The text a blank of a long-division window ("EditField1" to "EditField7") must hold, read
// from the problem fields the bank left in the program state.
QString want(const QString &blank);

} // namespace TestSupport
