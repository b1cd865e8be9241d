// The pictures shown on screen: the set-up window's logo strip, the side bars, the results
// graphic, the maker's name and the application icon.
#include "Pictures.h"
#include "Drawing.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <utility>

using namespace Drawing;

namespace Pictures
{

QImage logoStrip()
{
    using namespace Palette;
    // The set-up window shows this picture from (-5, -6), so only x 5..55 and y 6..270 are
    // seen; the version label sits on it at picture y 213..233.
    const double midX = 30.5;
    QImage image = canvas(56, 393, QColor(deepTeal));
    QPainter p(&image);
    prepare(p);

    QLinearGradient body(0, 0, 0, 393);
    body.setColorAt(0.0, QColor(0x15, 0x46, 0x4f));
    body.setColorAt(0.55, QColor(midTeal));
    body.setColorAt(1.0, QColor(softTeal));
    p.fillRect(image.rect(), body);

    QLinearGradient sheen(5, 0, 56, 0);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.4, QColor(255, 255, 255, 34));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 26));
    p.fillRect(image.rect(), sheen);

    // A gold hairline and a pale edge where the strip meets the window.
    p.fillRect(QRectF(52, 0, 1, 393), QColor(gold));
    p.fillRect(QRectF(53, 0, 3, 393), QColor(0xd3, 0xe9, 0xe8));

    // The emblem: a division sign in a gold ring.
    const QPointF emblem(midX, 37);
    p.setPen(QPen(QColor(gold), 2));
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawEllipse(emblem, 18, 18);
    divisionSign(p, emblem, 21, QColor(cream));

    auto ornament = [&](double y) {
        p.setPen(QPen(QColor(gold), 1));
        p.drawLine(QPointF(14, y), QPointF(midX - 5, y));
        p.drawLine(QPointF(midX + 5, y), QPointF(47, y));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(gold));
        QPainterPath diamond;
        diamond.moveTo(midX, y - 3);
        diamond.lineTo(midX + 3, y);
        diamond.lineTo(midX, y + 3);
        diamond.lineTo(midX - 3, y);
        diamond.closeSubpath();
        p.drawPath(diamond);
    };
    ornament(63);
    ornament(201);

    // The program's name, reading upwards between the two ornaments.
    QFont nameFont = font(27, QFont::Bold);
    nameFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const QFontMetricsF fm(nameFont);
    const QString name = QStringLiteral("Zorvadi");
    const double length = fm.horizontalAdvance(name) - 1.5;
    const double baselineX = midX + fm.capHeight() / 2;
    const double startY = 132 + length / 2;
    p.setFont(nameFont);
    p.save();
    p.translate(baselineX + 1.2, startY + 1.2);
    p.rotate(-90);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QPointF(0, 0), name);
    p.restore();
    p.save();
    p.translate(baselineX, startY);
    p.rotate(-90);
    p.setPen(QColor(cream));
    p.drawText(QPointF(0, 0), name);
    p.restore();

    // A calm pale plate for the version label.
    p.setPen(QPen(QColor(0xb3, 0xd5, 0xd4), 1));
    p.setBrush(QColor(paleTeal));
    p.drawRoundedRect(QRectF(9.5, 209.5, 41, 28), 6, 6);

    // Below the plate, a column of small division signs fading out.
    for (int i = 0; i < 4; ++i)
        divisionSign(p, QPointF(midX, 262 + 40 * i), 13, QColor(253, 246, 227, 150 - 30 * i));
    return image;
}

QImage sideBars()
{
    using namespace Palette;
    // A teal strip with thin gold rules and small division signs. The pattern repeats every
    // 42 points, so the strip looks finished wherever a window cuts it off; the signs sit a
    // little right of centre, because the results window shows only the right-hand part.
    QImage image = canvas(21, 337, QColor(midTeal));
    QPainter p(&image);
    prepare(p);
    QLinearGradient across(0, 0, 21, 0);
    across.setColorAt(0.0, QColor(0x24, 0x6c, 0x74));
    across.setColorAt(0.5, QColor(softTeal));
    across.setColorAt(1.0, QColor(0x2a, 0x74, 0x7c));
    p.fillRect(image.rect(), across);

    const double period = 42;
    for (int i = 0; i * period < 337 + period; ++i) {
        const double y = i * period;
        p.fillRect(QRectF(0, y, 21, 1), QColor(gold));
        p.fillRect(QRectF(0, y + 1, 21, 1), QColor(255, 255, 255, 60));
        divisionSign(p, QPointF(12, y + period / 2), 10, QColor(cream));
    }
    return image;
}

QImage resultsGraphic()
{
    using namespace Palette;
    // Lies behind black result lines, so everything stays in very light tints and fades to
    // the window's white at the edges.
    QImage image = canvas(178, 156, Qt::white);
    QPainter p(&image);
    prepare(p);
    const QPointF centre(89, 64);

    QImage rays = canvas(178, 156, Qt::transparent, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter r(&rays);
        prepare(r);
        r.setPen(Qt::NoPen);
        r.setBrush(QColor(0xfb, 0xef, 0xcc));
        const int count = 16;
        for (int i = 0; i < count; ++i) {
            const double a0 = 2 * std::numbers::pi * i / count;
            const double a1 = a0 + std::numbers::pi / count;
            QPainterPath ray;
            ray.moveTo(centre);
            ray.lineTo(centre + QPointF(160 * std::cos(a0), 160 * std::sin(a0)));
            ray.lineTo(centre + QPointF(160 * std::cos(a1), 160 * std::sin(a1)));
            ray.closeSubpath();
            r.drawPath(ray);
        }
        // Fade the rays out towards the edges.
        r.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QRadialGradient fade(centre, 88);
        fade.setColorAt(0.0, QColor(0, 0, 0, 255));
        fade.setColorAt(0.55, QColor(0, 0, 0, 200));
        fade.setColorAt(1.0, QColor(0, 0, 0, 0));
        r.fillRect(rays.rect(), fade);
    }
    p.drawImage(0, 0, rays);

    // Two ribbon tails below the medal.
    for (const auto &[side, fill] :
         {std::pair{-1.0, QColor(0xdc, 0xee, 0xee)}, {1.0, QColor(0xfc, 0xe5, 0xdd)}}) {
        p.setPen(QPen(fill.darker(106), 1));
        p.setBrush(fill);
        p.drawPath(tail(centre, side, {{6, 20}, {26, 16}, {44, 80}, {33, 72}, {22, 84}}));
    }

    // The medal.
    p.setPen(QPen(QColor(0xf3, 0xdd, 0xa2), 3));
    p.setBrush(QColor(0xfd, 0xf3, 0xd8));
    p.drawEllipse(centre, 33, 33);
    p.setPen(QPen(QColor(0xf6, 0xe6, 0xbb), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 26, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfa, 0xe7, 0xb4));
    p.drawPath(star(centre, 20, 8.5));
    return image;
}

QImage makerName()
{
    using namespace Palette;
    QImage image = canvas(396, 60, Qt::white);
    QPainter p(&image);
    prepare(p);

    // The mark: a division sign on a teal tile.
    const QRectF tile(8, 8, 44, 44);
    QLinearGradient g(tile.topLeft(), tile.bottomRight());
    g.setColorAt(0.0, QColor(softTeal));
    g.setColorAt(1.0, QColor(midTeal));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(tile, 10, 10);
    divisionSign(p, tile.center(), 26, QColor(cream));

    // The words, sized to fit beside the mark.
    const QString first = QStringLiteral("Zorvadi");
    const QString second = QStringLiteral(" Developers");
    const double room = 396 - 66 - 8;
    int px = 32;
    QFont bold, plain;
    double w1 = 0, w2 = 0;
    for (;; --px) {
        bold = font(px, QFont::Bold);
        plain = font(px, QFont::Normal);
        w1 = QFontMetricsF(bold).horizontalAdvance(first);
        w2 = QFontMetricsF(plain).horizontalAdvance(second);
        if (w1 + w2 <= room || px <= 12)
            break;
    }
    const double left = 66;
    const double baseline = 38;
    p.setFont(bold);
    p.setPen(QColor(deepTeal));
    p.drawText(QPointF(left, baseline), first);
    p.setFont(plain);
    p.setPen(QColor(0x4f, 0x6f, 0x72));
    p.drawText(QPointF(left + w1, baseline), second);

    // A gold rule under the words, fading out to the right.
    QLinearGradient rule(left, 0, left + w1 + w2, 0);
    rule.setColorAt(0.0, QColor(gold));
    rule.setColorAt(1.0, QColor(255, 255, 255));
    p.fillRect(QRectF(left + 1, 46, w1 + w2 - 1, 2.5), rule);
    return image;
}

QImage appIcon()
{
    using namespace Palette;
    QImage image = canvas(256, 256, Qt::transparent, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    prepare(p);
    const QRectF tile(16, 14, 224, 224);

    // A soft shadow under the tile.
    p.setPen(Qt::NoPen);
    for (int i = 6; i >= 1; --i) {
        p.setBrush(QColor(0, 40, 45, 10));
        p.drawRoundedRect(tile.translated(0, 4).adjusted(-i, -i + 2, i, i), 50 + i, 50 + i);
    }

    QLinearGradient g(tile.topLeft(), tile.bottomRight());
    g.setColorAt(0.0, QColor(0xaa, 0xd6, 0xd5));
    g.setColorAt(0.5, QColor(teal));
    g.setColorAt(1.0, QColor(0x4c, 0x98, 0x9d));
    p.setBrush(g);
    p.drawRoundedRect(tile, 48, 48);

    // A glossy top half.
    QLinearGradient gloss(0, tile.top(), 0, tile.center().y());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawRoundedRect(tile.adjusted(6, 6, -6, -tile.height() / 2), 42, 42);

    const QPointF c = tile.center();
    divisionSign(p, c + QPointF(3, 4), 140, QColor(0, 50, 55, 60));
    // The friendly sign: a cream bar and two warm dots.
    const double bar = 140 * 0.2;
    p.setBrush(QColor(cream));
    p.drawRoundedRect(QRectF(c.x() - 70, c.y() - bar / 2, 140, bar), bar / 2, bar / 2);
    p.setBrush(QColor(coral));
    p.drawEllipse(QPointF(c.x(), c.y() - 140 * 0.36), 140 * 0.13, 140 * 0.13);
    p.setBrush(QColor(gold));
    p.drawEllipse(QPointF(c.x(), c.y() + 140 * 0.36), 140 * 0.13, 140 * 0.13);
    return image;
}

// The class board: the program's tile in deep teal, with a cream board on it showing three bars
// of a chart and the division sign.
QImage boardIcon()
{
    using namespace Palette;
    QImage image = canvas(256, 256, Qt::transparent, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    prepare(p);
    const QRectF tile(16, 14, 224, 224);

    p.setPen(Qt::NoPen);
    for (int i = 6; i >= 1; --i) {
        p.setBrush(QColor(0, 40, 45, 10));
        p.drawRoundedRect(tile.translated(0, 4).adjusted(-i, -i + 2, i, i), 50 + i, 50 + i);
    }
    QLinearGradient g(tile.topLeft(), tile.bottomRight());
    g.setColorAt(0.0, QColor(midTeal));
    g.setColorAt(1.0, QColor(deepTeal));
    p.setBrush(g);
    p.drawRoundedRect(tile, 48, 48);

    // The board, with a gold frame.
    const QRectF board(46, 50, 164, 130);
    p.setBrush(QColor(cream));
    p.setPen(QPen(QColor(gold), 5));
    p.drawRoundedRect(board, 14, 14);
    // Three bars standing on a base line, rising from left to right.
    p.setPen(Qt::NoPen);
    const double base = board.bottom() - 18;
    const QColor bars[] = {QColor(coral), QColor(gold), QColor(softTeal)};
    const double heights[] = {38, 62, 84};
    for (int i = 0; i < 3; ++i) {
        const QRectF bar(board.left() + 22 + i * 40, base - heights[i], 28, heights[i]);
        p.setBrush(bars[i]);
        p.drawRoundedRect(bar, 5, 5);
    }
    p.setPen(QPen(QColor(deepTeal), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(board.left() + 14, base + 2), QPointF(board.right() - 14, base + 2));
    // The board's stand in gold, and the sign between its legs.
    p.setPen(QPen(QColor(gold), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(96, board.bottom() + 3), QPointF(82, 216));
    p.drawLine(QPointF(160, board.bottom() + 3), QPointF(174, 216));
    divisionSign(p, QPointF(128, 205), 36, QColor(cream));
    return image;
}

} // namespace Pictures
