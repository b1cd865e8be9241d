/*
 * Builds the Educational Goals window with a 575 by 450 content area.
 */
#include "info/wEdGoals.h"

wEdGoals::wEdGoals()
{
    setWindowTitle("Educational Goals");
    setContentSize(575, 450);
    setDecorations(true);
}
