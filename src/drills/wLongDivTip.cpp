/*
 * Gives this ZWindow its title and content size, with decorations on.
 */
#include "drills/wLongDivTip.h"

wLongDivTip::wLongDivTip()
{
    setWindowTitle("Tips for Long Division Practice");
    setContentSize(420, 266);
    setDecorations(true);
}
