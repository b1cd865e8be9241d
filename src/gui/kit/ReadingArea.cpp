#include "gui/kit/ReadingArea.h"

#include "gui/kit/Fonts.h"

#include <QPlainTextEdit>

QPlainTextEdit *makeReadingArea(QWidget *parent, const QRect &rect)
{
    auto *area = new QPlainTextEdit(parent);
    area->setObjectName("EditField1");
    area->setGeometry(rect);
    area->setReadOnly(true);
    area->setFrameShape(QFrame::Box);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setAttribute(Qt::WA_MacShowFocusRect, false);
    area->setFont(zFont("Geneva", 12));
    QPalette palette = area->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    area->setPalette(palette);
    return area;
}
