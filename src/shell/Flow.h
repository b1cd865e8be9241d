#pragma once

class ZWindow;

// Which window comes next. The windows only say what happened (a round was set up, finished or
// ended, "Tip", "Again", "Quit"); this is the one place that knows every window and answers.
// It also connects the shared menu actions to their handlers.
namespace Flow
{

// Connects every window made from now on, and the menu actions (once per run).
void install();

// A round was set up ("Begin"): it starts, and the drill window for its kind opens.
void beginRound();
// The last problem is done: the results window opens.
void showResults();
// "End This Round" or "Again": the set-up window opens.
void showSetUp();

// Connects what a new window says happened to what comes next.
void connectWindow(ZWindow *window);

} // namespace Flow
