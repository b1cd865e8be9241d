/*
 * Gives the results window its title, a 487 by 197 content size and no decorations.
 */
#include "results/EndGame.h"

EndGame::EndGame()
{
    setWindowTitle("Zorvadi Results");
    setContentSize(487, 197);
    setDecorations(false);
}
