/*
 * Declares the About window, a ZWindow that adds only its constructor.
 */
#pragma once

#include "app/ZWindow.h"

class wAbout : public ZWindow
{
    Q_OBJECT
public:
    wAbout();
};
