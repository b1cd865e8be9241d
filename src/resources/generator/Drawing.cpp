/*
 * Builds painting helpers around one shared scale. setScale stores pixels per point, and canvas
 * then makes images with that many times the pixels and a matching device pixel ratio, so shapes
 * drawn in points keep their size. Call setScale before canvas for it to apply.
 */
#include "Drawing.h"

#include <cmath>
#include <numbers>

namespace Drawing
{

namespace
{
// Starts at one pixel per point. Changing it between canvases gives them different resolutions.
int scale = 1;
}

void setScale(int pixelsPerPoint)
{
    scale = pixelsPerPoint;
}

QImage canvas(int width, int height, QColor fill, QImage::Format format)
{
    QImage image(width * scale, height * scale, format);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

void prepare(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QFont font(int pixelSize, QFont::Weight weight, bool serif, bool italic)
{
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    f.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void divisionSign(QPainter &p, QPointF c, double width, QColor colour)
{
    const double bar = width * 0.2;
    const double dot = width * 0.13;
    const double gap = width * 0.36;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(c.x() - width / 2, c.y() - bar / 2, width, bar), bar / 2, bar / 2);
    p.drawEllipse(QPointF(c.x(), c.y() - gap), dot, dot);
    p.drawEllipse(QPointF(c.x(), c.y() + gap), dot, dot);
    p.restore();
}

QPainterPath star(QPointF c, double outer, double inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // Ten vertices 36 degrees apart, starting at -90 degrees, which is straight up with y
        // pointing down. Even i are the outer points and odd i the inner dents.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath tail(QPointF c, double side, std::initializer_list<QPointF> offsets)
{
    QPainterPath path;
    for (const QPointF &o : offsets) {
        // Only x is mirrored by side. Offset (6, 20) with side -1 gives c + (-6, 20).
        const QPointF point = c + QPointF(side * o.x(), o.y());
        if (path.elementCount() == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

} // namespace Drawing
