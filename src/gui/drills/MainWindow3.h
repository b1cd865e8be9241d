#pragma once

#include "gui/drills/LongDivisionWindow.h"

// Long division with a remainder: the six blanks of the working and a seventh for the
// remainder beside the quotient, problems from the bank with remainders.
class MainWindow3 : public LongDivisionWindow
{
    Q_OBJECT
public:
    MainWindow3();

    QLabel *StaticText5 = nullptr; // the "r" before the remainder
    QLineEdit *EditField7 = nullptr;

    // Fits the lines of the working to the problem on screen. The second product may have
    // fewer digits than the first difference, so each line is fitted on its own.
    void mSetupLongProbR();

protected:
    void mGetProblem() override;
};
