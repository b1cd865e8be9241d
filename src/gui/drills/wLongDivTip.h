#pragma once

#include "gui/drills/TipWindow.h"

// Advice for the long division drill.
class wLongDivTip : public TipWindow
{
    Q_OBJECT
public:
    wLongDivTip();
};
