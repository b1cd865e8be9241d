#pragma once

#include <QRect>
#include <QString>

class QPlainTextEdit;
class QWidget;

// The read-only text area of the help and goals windows: plain text, a border, a vertical
// scroll bar and no horizontal one, black on white.
QPlainTextEdit *makeReadingArea(QWidget *parent, const QRect &rect);

// A text as the reading area shows it: as written, within bounds that let any text, whatever
// its shape, be laid out in a moment. The area lays out a line (up to its line end) as a whole,
// and the time that takes grows with the square of the line's length where it has no place to
// wrap; so a line longer than maxShownLine characters is shown broken into lines of at most that
// many (after a blank near the end of each where there is one), and of a text longer than
// maxShownCharacters only the beginning is shown, followed by readingLeftOutNote().
constexpr qsizetype maxShownCharacters = 256 * 1024;
constexpr qsizetype maxShownLine = 4096;
QString readingText(const QString &text);
// The line that ends a text shown cut short, after an empty line.
QString readingLeftOutNote();

// Shows the text in the area, bounded as above, from its top.
void showReadingText(QPlainTextEdit *area, const QString &text);
