#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <initializer_list>

// Small drawing helpers shared by the pictures.
namespace Drawing
{

// A blank picture filled with one colour, width x height in points. At a scale of 2 it has
// twice as many pixels each way and a device pixel ratio of 2, so everything painted on it in
// points comes out twice as fine (the "@2x" pictures for high-density screens).
QImage canvas(int width, int height, QColor fill, QImage::Format format = QImage::Format_RGB32);
void setScale(int pixelsPerPoint);

// Sets up a painter for smooth shapes and text.
void prepare(QPainter &p);

// DejaVu Sans (or Serif) at a size in pixels.
QFont font(int pixelSize, QFont::Weight weight = QFont::Normal, bool serif = false, bool italic = false);

// The division sign centred on c: a bar of the given width and two dots, in one colour.
void divisionSign(QPainter &p, QPointF c, double width, QColor colour);

// A five-pointed star with its first point straight up.
QPainterPath star(QPointF c, double outer, double inner);

// A closed outline through c + each offset, its x turned by side (-1 to the left, 1 to the
// right): one of a pair of ribbon tails hanging from a medal or a star.
QPainterPath tail(QPointF c, double side, std::initializer_list<QPointF> offsets);

} // namespace Drawing
