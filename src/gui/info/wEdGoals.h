#pragma once

#include "gui/kit/ZWindow.h"

class QPlainTextEdit;

// The educational goals window: one fixed, read-only text of the curriculum goals the
// program supports.
class wEdGoals : public ZWindow
{
    Q_OBJECT
public:
    wEdGoals();

    // The goals text, 28 lines joined by line breaks, with none after the last line.
    static QString goalsText();

    QPlainTextEdit *EditField1;
};
