#include "gui/drills/wLongDivTip.h"

#include "gui/kit/Fonts.h"

#include <QLabel>
#include <QPainter>

RoundRectangle::RoundRectangle(QWidget *parent) : QWidget(parent) {}

void RoundRectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::white);
    // Corner ovals of 16 x 16: radius 8 both ways.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

TipWindow::TipWindow(const Look &look, const QString &text)
{
    setWindowTitle(QString::fromLatin1(look.title));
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
    StaticText1->setGeometry(look.text.translated(-look.panel.topLeft()));
    StaticText1->setFont(zFont("Geneva", 12));
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText1->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette tp = StaticText1->palette();
    tp.setColor(QPalette::WindowText, Qt::black);
    StaticText1->setPalette(tp);
    StaticText1->setText(text);
}

wLongDivTip::wLongDivTip()
    : TipWindow(
          {"Tips for Long Division Practice",
           {420, 266},
           QColor(0xb3, 0xb3, 0xb3),
           {13, 7, 394, 246},
           {28, 16, 364, 230}},
          "After filling a blank use the TAB key to move to the next blank.  Hold down the SHIFT  key and "
          "press the TAB key to move to a previous blank.\n\n"
          "Fill in all blanks when doing Long Division Practice.  The program will not check your answer "
          "until all blanks have been filled in.  Any incorrect blank will result in the problem being "
          "counted as wrong.\n\n"
          "Remember division is the reverse of multiplication.   It's often easier to arrive at a solution "
          "when you convert a division problem to it's equivalent multiplication problem.\n\n"
          "Take your time and practice, practice, practice.  Good luck!\n\n")
{
}
