#pragma once

#include "core/problems/Problem.h"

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
// "Practise Mistakes": a round of the problems the finished round got wrong starts, and the drill
// window for its first problem opens.
void practiseMistakes();
// The round's next problem is of another kind than the drill window showed: the window for it
// opens and goes on with the round.
void continueRound();
// Opens the drill window that asks problems of this kind.
void showDrill(Problem::Kind kind);
// "End This Round" or "Again": the set-up window opens.
void showSetUp();

// Connects what a new window says happened to what comes next.
void connectWindow(ZWindow *window);

} // namespace Flow
