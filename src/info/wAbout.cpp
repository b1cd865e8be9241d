/*
 * Builds the About window: its title and a 450 by 225 content area.
 */
#include "info/wAbout.h"

wAbout::wAbout()
{
    setWindowTitle("About");
    setContentSize(450, 225);
    setDecorations(true);
}
