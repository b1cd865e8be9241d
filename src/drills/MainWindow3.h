/*
 * Declares a ZWindow subclass whose only member is its constructor.
 */
#pragma once

#include "app/ZWindow.h"

class MainWindow3 : public ZWindow
{
    Q_OBJECT
public:
    MainWindow3();
};
