/*
 * Declares the Educational Goals window, a ZWindow that adds only its constructor.
 */
#pragma once

#include "app/ZWindow.h"

class wEdGoals : public ZWindow
{
    Q_OBJECT
public:
    wEdGoals();
};
