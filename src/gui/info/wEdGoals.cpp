/*
 * Builds the educational goals window: one read-only reading area, filled once in the constructor
 * with goalsText. goalsText keeps its lines as source strings marked with QT_TR_NOOP and
 * translates them one by one each time it is called. The language in use at that call decides the
 * text.
 */
#include "gui/info/wEdGoals.h"

#include "gui/kit/Accessibility.h"
#include "gui/kit/Fonts.h"
#include "gui/kit/ReadingArea.h"

#include <QPlainTextEdit>
#include <QStringList>

wEdGoals::wEdGoals()
{
    setWindowTitle(tr("Educational Goals"));
    setContentSize(575, 450);
    setDecorations(true);

    // The area fills the 575 x 450 content but for a small margin, and it is given its text before
    // being made read-only.
    EditField1 = makeReadingArea(content(), QRect(2, 2, 570, 445));
    showReadingText(EditField1, goalsText());
    // The reader may scroll and select, never change the text.
    EditField1->setReadOnly(true);
    // Tab moves focus out of the area instead of inserting a tab character, so keyboard users can
    // leave it.
    EditField1->setTabChangesFocus(true);
    Accessibility::describe(EditField1, tr("educational goals"),
                            tr("The educational goals that Zorvadi supports"));
}

QString wEdGoals::goalsText()
{
    // Each line in the language in use; the codes of the standards stay as they are published.
    static const char *const lines[] = {
        QT_TR_NOOP("Zorvadi supports achieving these state and national educational goals: "),
        "",
        QT_TR_NOOP(" National Council of the Teachers of Math Standards"),
        QT_TR_NOOP(" Grades 3-5"),
        QT_TR_NOOP(" * Understand what happens to whole numbers when they are multiplied or divided."),
        QT_TR_NOOP(
            " * Become fluent with the basic multiplication and division facts and use them to work out "
            "related problems in your head."),
        "",
        QT_TR_NOOP("Florida Sunshine State Standards"),
        QT_TR_NOOP(" Grades 3-5"),
        " MAA3.2",
        QT_TR_NOOP(
            " 1. Understand and explain how the operations act on whole numbers, decimals and fractions, "
            "including how multiplication and division undo each other."),
        QT_TR_NOOP(
            " 3. Add, subtract, multiply and divide to solve problems from everyday life, working in your "
            "head, with paper and pencil, or with a calculator."),
        "",
        QT_TR_NOOP("Illinois State Goal for Education"),
        QT_TR_NOOP(" 6.B.1 Early Elementary"),
        QT_TR_NOOP(" Solve one-step and two-step problems with whole numbers using addition, subtraction, "
                   "multiplication and division."),
        QT_TR_NOOP(" 6.B.2 Late Elementary"),
        QT_TR_NOOP(" Solve one-step and two-step problems with whole numbers, fractions and decimals using "
                   "addition, subtraction, multiplication and division."),
        "",
        QT_TR_NOOP("Tennessee Mathematics Curriculum Standards"),
        QT_TR_NOOP("Fifth Grade and Sixth Grade"),
        QT_TR_NOOP(
            "Learning Expectation 1.3 - Solve problems, compute fluently and make reasonable estimates."),
        QT_TR_NOOP("Fifth Grade Benchmark"),
        QT_TR_NOOP(
            "5.1.spi.4. Add, subtract, multiply and divide whole numbers, where multipliers and divisors "
            "have no more than two digits."),
        QT_TR_NOOP("Sixth Grade Benchmark"),
        QT_TR_NOOP(
            "6.1.spi.9. Compute efficiently and accurately with whole numbers, fractions and decimals."),
        "",
        QT_TR_NOOP("All standards/goals are as published publicly July 2004."),
    };
    // QT_TR_NOOP only marks the strings for extraction; the tr calls below translate them at run
    // time, in wEdGoals' context.
    QStringList shown;
    for (const char *line : lines)
        shown << tr(line); // a line not marked for translation stays as it is
    // Lines are joined with a line break between them, so each empty entry gives a blank line and
    // nothing follows the last line.
    return shown.join(QLatin1Char('\n'));
}
