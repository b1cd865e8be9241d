/*
 * Gives this ZWindow its title and content size, with decorations on.
 */
#include "drills/wLongDivTip2.h"

wLongDivTip2::wLongDivTip2()
{
    setWindowTitle("Tips");
    setContentSize(366, 223);
    setDecorations(true);
}
