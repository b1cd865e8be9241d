/*
 * Builds the Help window: its title and a 700 by 500 content area.
 */
#include "info/wHelp.h"

wHelp::wHelp()
{
    setWindowTitle("Help");
    setContentSize(700, 500);
    setDecorations(true);
}
