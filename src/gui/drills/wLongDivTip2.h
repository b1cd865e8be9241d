#pragma once

#include "gui/drills/TipWindow.h"

// Advice for the long division with remainders drill.
class wLongDivTip2 : public TipWindow
{
    Q_OBJECT
public:
    wLongDivTip2();
};
