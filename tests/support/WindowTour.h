#pragma once

#include <QString>
#include <functional>

class ZWindow;

// Every window of the program, opened offscreen one after the other and brought into each of the
// states in which it shows other texts: the set-up window; each drill as it opens, with the round
// clock at hours, and through its feedback; the tip windows; the results window short, with
// "Practise Mistakes", with its name section, without the clock; the about window with reporting
// off and on; the help window on every topic; the educational goals. The rounds are always the
// same (fixed problems, a fixed moment), the clock shows the longest times and the counts their
// largest numbers, and the timers are stopped, so that each stop looks the same every time.
namespace WindowTour
{

// Plays the tour from a freshly reset program, calling visit at each stop with the stop's name
// ("MainWindow, wrong answer") and the window in front. Ends with every window closed.
void run(const std::function<void(const QString &stop, ZWindow *window)> &visit);

} // namespace WindowTour
