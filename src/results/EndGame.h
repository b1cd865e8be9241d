/*
 * Declares the results window, a ZWindow configured entirely by its constructor.
 */
#pragma once

#include "app/ZWindow.h"

class EndGame : public ZWindow
{
    Q_OBJECT
public:
    EndGame();
};
