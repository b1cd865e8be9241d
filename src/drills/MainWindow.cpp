/*
 * Gives this ZWindow its title and content size, with decorations off.
 */
#include "drills/MainWindow.h"

MainWindow::MainWindow()
{
    setWindowTitle("Simple Division Practice");
    setContentSize(533, 195);
    setDecorations(false);
}
