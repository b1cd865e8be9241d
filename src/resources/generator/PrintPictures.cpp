// The pictures printed on the certificate: the banner at the top and the award star for a
// perfect round. Both are drawn on white, as they land on paper.
#include "Drawing.h"
#include "Pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <cmath>
#include <numbers>
#include <utility>

using namespace Drawing;

namespace Pictures
{

QImage resultsBanner(const QString &title)
{
    using namespace Palette;
    // The certificate's name line is printed about 70 points below the banner's top edge, so
    // the ribbon keeps to the upper 57 points and the rest stays white.
    QImage image = canvas(500, 80, Qt::white);
    QPainter p(&image);
    prepare(p);

    // The folded tails behind the band, each with a notched end.
    auto tail = [&](bool left) {
        const double s = left ? 1 : -1;
        const double edge = left ? 6 : 494;
        const double inner = left ? 74 : 426;
        QPainterPath t;
        t.moveTo(edge, 14);
        t.lineTo(inner, 14);
        t.lineTo(inner, 56);
        t.lineTo(edge, 56);
        t.lineTo(edge + s * 16, 35);
        t.closeSubpath();
        QLinearGradient g(0, 14, 0, 56);
        g.setColorAt(0.0, QColor(midTeal));
        g.setColorAt(1.0, QColor(deepTeal));
        p.setPen(QPen(QColor(darkGold), 1.2));
        p.setBrush(g);
        p.drawPath(t);
        // The fold, darker, where the tail turns under the band.
        const double fold = left ? 50 : 450;
        QPainterPath f;
        f.moveTo(fold, 46);
        f.lineTo(inner, 46);
        f.lineTo(inner, 56);
        f.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x35, 0x3b));
        p.drawPath(f);
    };
    tail(true);
    tail(false);

    const QRectF band(50, 2, 400, 44);
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0.0, QColor(0x3b, 0x8c, 0x94));
    g.setColorAt(0.5, QColor(midTeal));
    g.setColorAt(1.0, QColor(deepTeal));
    p.setPen(QPen(QColor(darkGold), 1.5));
    p.setBrush(g);
    p.drawRect(band);
    p.setPen(QPen(QColor(gold), 1));
    p.drawLine(QPointF(band.left() + 5, band.top() + 5), QPointF(band.right() - 5, band.top() + 5));
    p.drawLine(QPointF(band.left() + 5, band.bottom() - 5), QPointF(band.right() - 5, band.bottom() - 5));

    // Small gold stars on either side of the words.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(gold));
    p.drawPath(star(QPointF(band.left() + 22, band.center().y()), 8, 3.4));
    p.drawPath(star(QPointF(band.right() - 22, band.center().y()), 8, 3.4));

    QFont f;
    for (int px = 26; px >= 12; --px) {
        f = font(px, QFont::Bold, true, true);
        if (QFontMetricsF(f).horizontalAdvance(title) <= band.width() - 80)
            break;
    }
    p.setFont(f);
    p.setPen(QColor(0, 0, 0, 80));
    p.drawText(band.translated(1, 1.5), Qt::AlignCenter, title);
    p.setPen(QColor(cream));
    p.drawText(band, Qt::AlignCenter, title);
    return image;
}

QImage awardStar()
{
    using namespace Palette;
    QImage image = canvas(150, 150, Qt::white);
    QPainter p(&image);
    prepare(p);
    const QPointF c(75, 64);

    // Two ribbon tails hanging from behind the star.
    for (const auto &[side, fill] : {std::pair{-1.0, QColor(midTeal)}, {1.0, QColor(coral)}}) {
        QLinearGradient g(c, c + QPointF(0, 84));
        g.setColorAt(0.0, fill.darker(130));
        g.setColorAt(1.0, fill);
        p.setPen(QPen(fill.darker(150), 1));
        p.setBrush(g);
        p.drawPath(tail(c, side, {{4, 20}, {30, 14}, {44, 82}, {32, 72}, {20, 84}}));
    }

    // The star in gold, each point lit on one side and shaded on the other.
    const QPainterPath outline = star(c, 60, 25);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        QPainterPath facet;
        facet.moveTo(c);
        facet.lineTo(outline.elementAt(i));
        facet.lineTo(outline.elementAt((i + 1) % 10));
        facet.closeSubpath();
        p.setBrush(i % 2 == 0 ? QColor(0xff, 0xd9, 0x6a) : QColor(0xe9, 0xa8, 0x26));
        p.drawPath(facet);
    }
    p.setPen(QPen(QColor(darkGold).darker(115), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);

    // A four-pointed glint on the lit side of the top point.
    const QPointF s = c + QPointF(-7, -29);
    QPainterPath glint;
    for (int i = 0; i < 8; ++i) {
        const double r = (i % 2 == 0) ? 6.0 : 1.3;
        const double a = i * std::numbers::pi / 4;
        const QPointF pt = s + QPointF(r * std::sin(a), -r * std::cos(a));
        if (i == 0)
            glint.moveTo(pt);
        else
            glint.lineTo(pt);
    }
    glint.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPath(glint);
    return image;
}

} // namespace Pictures
