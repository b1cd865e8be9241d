/*
 * Gives this ZWindow its title and content size, with decorations off.
 */
#include "drills/MainWindow3.h"

MainWindow3::MainWindow3()
{
    setWindowTitle("Long Division with Remainders");
    setContentSize(450, 331);
    setDecorations(false);
}
