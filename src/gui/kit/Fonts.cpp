/*
 * Makes pixel-sized fonts with a sans-serif style hint and maps the two design faces onto common
 * installed sans faces.
 */
#include "gui/kit/Fonts.h"

#include <QStringList>

QFont zFont(const QString &face, int pixelSize)
{
    QFont f(face);
    f.setPixelSize(pixelSize);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void installFontSubstitutions()
{
    const QStringList sans{"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans", "Sans Serif"};
    QFont::insertSubstitutions("Geneva", sans);
    QFont::insertSubstitutions("Charcoal", sans);
}
