/*
 * Declares a ZWindow subclass whose only member is its constructor.
 */
#pragma once

#include "app/ZWindow.h"

class wLongDivTip2 : public ZWindow
{
    Q_OBJECT
public:
    wLongDivTip2();
};
