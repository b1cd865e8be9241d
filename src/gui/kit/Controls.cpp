/*
 * Builds labels and push buttons that are named, placed at fixed pixel geometry and given a
 * pixel-sized font from zFont; labels also get their colour through setTextColour.
 */
#include "gui/kit/Controls.h"

#include "gui/kit/Fonts.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

void setTextColour(QWidget *w, const QColor &colour)
{
    QPalette pal = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(g, QPalette::WindowText, colour);
        pal.setColor(g, QPalette::Text, colour);
    }
    w->setPalette(pal);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect place, int pixelSize,
                  const QColor &colour, Qt::Alignment align)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    l->setFont(zFont("Geneva", pixelSize));
    l->setTextFormat(Qt::PlainText);
    // For example, AlignLeft alone becomes AlignLeft | AlignVCenter, while AlignTop is kept as
    // given.
    if (!(align & Qt::AlignVertical_Mask))
        align |= Qt::AlignVCenter;
    l->setAlignment(align);
    setTextColour(l, colour);
    return l;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, QRect place, int pixelSize,
                        const QString &face)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setFont(zFont(face, pixelSize));
    // With auto-default off, the button does not become the default when it takes focus, so Return
    // does not press it for that reason.
    b->setAutoDefault(false);
    return b;
}
