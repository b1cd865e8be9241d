/*
 * Gives this ZWindow its title and content size, with decorations off.
 */
#include "drills/MainWindow2.h"

MainWindow2::MainWindow2()
{
    setWindowTitle("Long Division ");
    setContentSize(450, 331);
    setDecorations(false);
}
