#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QRgb>
#include <QString>

// The program's pictures, drawn with QPainter, one pixel to each point of the windows.
namespace Pictures
{

// The title of the certificate, in English (translated in the context "Certificate").
inline constexpr const char *certificateTitle =
    QT_TRANSLATE_NOOP("Certificate", "Certificate of Achievement");

// The colours of the program: the set-up window's teal and a few companions that sit well
// beside it and on the white drill windows.
namespace Palette
{
constexpr QRgb teal = 0xff8fc3c3;
constexpr QRgb deepTeal = 0xff1d5660;
constexpr QRgb midTeal = 0xff2f7d85;
constexpr QRgb softTeal = 0xff5fa6ab;
constexpr QRgb paleTeal = 0xffe4f1f1;
constexpr QRgb gold = 0xfff2bd55;
constexpr QRgb darkGold = 0xffc98a1c;
constexpr QRgb coral = 0xffe8735a;
constexpr QRgb cream = 0xfffdf6e3;
} // namespace Palette

QImage logoStrip();      // zorvadi_logo_vert: 56 x 393
QImage sideBars();       // pSideBars: 21 x 337
QImage resultsGraphic(); // pResultsGraphic: 178 x 156
QImage makerName();      // KestroCompNamPict: 396 x 60
// pResultsBanner: 500 x 80, the certificate's title on a ribbon; each language's own is drawn
// with the title in that language.
QImage resultsBanner(const QString &title);
QImage awardStar(); // pAwardStarPrint: 150 x 150
QImage appIcon();   // zorvadi.png: 256 x 256, with transparency
QImage boardIcon(); // tallibox-board.png: 256 x 256, with transparency

} // namespace Pictures
