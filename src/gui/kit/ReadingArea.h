#pragma once

#include <QRect>

class QPlainTextEdit;
class QWidget;

// The read-only text area of the help and goals windows: plain text, a border, a vertical
// scroll bar and no horizontal one, black on white.
QPlainTextEdit *makeReadingArea(QWidget *parent, const QRect &rect);
