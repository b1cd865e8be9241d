/*
 * Builds the shared tip window. A Look supplies the title, size, background colour and the
 * rectangles of a white rounded panel and of the text. The constructor puts a plain-text,
 * word-wrapped label inside that panel. Subclasses only choose a Look and a text.
 */
#include "gui/drills/TipWindow.h"

#include "gui/kit/Fonts.h"

#include <QLabel>
#include <QPainter>

RoundRectangle::RoundRectangle(QWidget *parent) : QWidget(parent) {}

void RoundRectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The rectangle is drawn antialiased and inset by half a pixel. This makes the one-pixel white
    // outline fall on whole pixels instead of being cut at the widget's edge.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::white);
    // Corner ovals of 16 x 16: radius 8 both ways.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

TipWindow::TipWindow(const Look &look, const QString &text)
{
    setWindowTitle(look.title);
    setContentSize(look.size.width(), look.size.height());
    setDecorations(true);
    setCentred(true);
    QPalette pal = content()->palette();
    pal.setColor(QPalette::Window, look.background);
    content()->setPalette(pal);

    RoundRectangle1 = new RoundRectangle(content());
    RoundRectangle1->setObjectName("RoundRectangle1");
    RoundRectangle1->setGeometry(look.panel);

    StaticText1 = new QLabel(RoundRectangle1);
    StaticText1->setObjectName("StaticText1");
    // Look.text is in window coordinates, but the label's parent is the panel, so the panel's top
    // left is subtracted. For example, text at 28,16 in a panel at 13,7 lands at 15,9.
    StaticText1->setGeometry(look.text.translated(-look.panel.topLeft()));
    StaticText1->setFont(zFont("Geneva", 12));
    // As plain text, characters in a translation are never read as markup.
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText1->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette tp = StaticText1->palette();
    tp.setColor(QPalette::WindowText, Qt::black);
    StaticText1->setPalette(tp);
    StaticText1->setText(text);
}
