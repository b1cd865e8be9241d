#pragma once

#include "core/problems/Problem.h"

#include <QList>
#include <QStringList>

// A pupil at the drill windows, through their controls: answers the problem on screen in
// whichever drill window asks it, and goes through the feedback of a wrong answer.
namespace Play
{

// The drill pickers draw these bank indexes in turn (then alternate two others); bankSize is 201
// for the simple facts, 71 for the long divisions.
void drawIndexes(const QList<int> &indexes, int bankSize);

// Starts a round as "Begin" does, with this many problems of this kind and the clock on or off.
void begin(const QString &mode, int problems, bool clock = true);

// The name of the drill window open now ("MainWindow", "MainWindow2", "MainWindow3"), or an empty
// text when none is.
QString drill();

// Answers the simple problem on screen in the simple drill, right or wrong; after a wrong one the
// feedback panel runs until "OK" is offered, and "OK" is pressed. Returns the problem answered.
Problem simple(bool right);

// Fills every blank of the long division on screen, those named (EditField1 ...) wrong, and
// presses "Check My Work"; after a wrong working "Show Correct Answer" and "Continue". Returns the
// problem answered.
Problem longDivision(const QStringList &wrongBlanks = {});

// Answers the problem on screen in whichever drill window is open: a simple one right or wrong,
// a long one right or with its tens digit wrong.
Problem any(bool right);

} // namespace Play
