#include "gui/info/wEdGoals.h"

#include "gui/kit/Accessibility.h"
#include "gui/kit/Fonts.h"
#include "gui/kit/ReadingArea.h"

#include <QPlainTextEdit>
#include <QStringList>

wEdGoals::wEdGoals()
{
    setWindowTitle("Educational Goals");
    setContentSize(575, 450);
    setDecorations(true);

    EditField1 = makeReadingArea(content(), QRect(2, 2, 570, 445));
    showReadingText(EditField1, goalsText());
    // The reader may scroll and select, never change the text.
    EditField1->setReadOnly(true);
    EditField1->setTabChangesFocus(true);
    Accessibility::describe(EditField1, "educational goals", "The educational goals that Zorvadi supports");
}

QString wEdGoals::goalsText()
{
    static const QStringList lines{
        "Zorvadi supports achieving these state and national educational goals: ",
        "",
        " National Council of the Teachers of Math Standards",
        " Grades 3-5",
        " * Understand what happens to whole numbers when they are multiplied or divided.",
        " * Become fluent with the basic multiplication and division facts and use them to work out related "
        "problems in your head.",
        "",
        "Florida Sunshine State Standards",
        " Grades 3-5",
        " MAA3.2",
        " 1. Understand and explain how the operations act on whole numbers, decimals and fractions, "
        "including how multiplication and division undo each other.",
        " 3. Add, subtract, multiply and divide to solve problems from everyday life, working in your head, "
        "with paper and pencil, or with a calculator.",
        "",
        "Illinois State Goal for Education",
        " 6.B.1 Early Elementary",
        " Solve one-step and two-step problems with whole numbers using addition, subtraction, "
        "multiplication and division.",
        " 6.B.2 Late Elementary",
        " Solve one-step and two-step problems with whole numbers, fractions and decimals using addition, "
        "subtraction, multiplication and division.",
        "",
        "Tennessee Mathematics Curriculum Standards",
        "Fifth Grade and Sixth Grade",
        "Learning Expectation 1.3 - Solve problems, compute fluently and make reasonable estimates.",
        "Fifth Grade Benchmark",
        "5.1.spi.4. Add, subtract, multiply and divide whole numbers, where multipliers and divisors have no "
        "more than two digits.",
        "Sixth Grade Benchmark",
        "6.1.spi.9. Compute efficiently and accurately with whole numbers, fractions and decimals.",
        "",
        "All standards/goals are as published publicly July 2004.",
    };
    return lines.join(QLatin1Char('\n'));
}
