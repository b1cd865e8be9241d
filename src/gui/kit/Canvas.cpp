#include "gui/kit/Canvas.h"

#include <QPainter>
#include <QPixmap>

Canvas::Canvas(QWidget *parent) : QWidget(parent) {}

void Canvas::setBackdrop(const QPixmap *picture)
{
    m_backdrop = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (!m_backdrop)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Pictures are drawn at their design size in the window's units.
    p.drawPixmap(QRect(QPoint(0, 0), m_backdrop->deviceIndependentSize().toSize()), *m_backdrop);
}
