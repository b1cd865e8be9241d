/*
 * Declares the Help window, a ZWindow that adds only its constructor.
 */
#pragma once

#include "app/ZWindow.h"

class wHelp : public ZWindow
{
    Q_OBJECT
public:
    wHelp();
};
