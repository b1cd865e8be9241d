/*
 * Declares a ZWindow subclass whose only member is its constructor.
 */
#pragma once

#include "app/ZWindow.h"

class MainWindow : public ZWindow
{
    Q_OBJECT
public:
    MainWindow();
};
