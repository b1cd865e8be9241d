#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <Qt>

class QLabel;
class QPushButton;
class QWidget;

// The controls of the drill and results windows, made alike: named, placed in pixels, in the
// given face at the given pixel size.

// Text colour of an enabled control (its label or typed text); a disabled one keeps the
// greyed colour of the style.
void setTextColour(QWidget *w, const QColor &colour);

// A label of plain text (never read as markup). Without a vertical alignment the text is
// centred vertically.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect place, int pixelSize,
                  const QColor &colour, Qt::Alignment align);

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, QRect place, int pixelSize,
                        const QString &face = QStringLiteral("Geneva"));
