/*
 * Declares a ZWindow subclass whose only member is its constructor.
 */
#pragma once

#include "app/ZWindow.h"

class MainWindow2 : public ZWindow
{
    Q_OBJECT
public:
    MainWindow2();
};
