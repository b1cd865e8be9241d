#pragma once

#include <QFont>
#include <QString>

// The windows were drawn at 72 units per inch, so a size of 18 means 18 pixels here:
// sizes are given in pixels so that the fixed layouts hold on any screen.
QFont zFont(const QString &face, int pixelSize);

// "Geneva" and "Charcoal" are rarely installed; map them onto an installed sans face.
void installFontSubstitutions();
