#pragma once

#include "gui/drills/LongDivisionWindow.h"

// Long division without remainder: six blanks, problems from the long division bank.
class MainWindow2 : public LongDivisionWindow
{
    Q_OBJECT
public:
    MainWindow2();

    // Fits the lines of the working to the problem on screen: a two-digit first difference
    // widens the second and third lines and lengthens the rule under them.
    void mSetupLongProb();

protected:
    void mGetProblem() override;
};
