#include "gui/results/Certificate.h"

#include "core/modules/Module.h"
#include "core/modules/PrintDialog.h"
#include "core/platform/BuildConfig.h"
#include "gui/kit/Fonts.h"
#include "gui/kit/Resources.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>

namespace
{

// The page is laid out in points (1/72 inch) from the top-left corner of the printable area.
constexpr qreal unitsPerInch = 72.0;
constexpr int textSize = 18;

// The system print dialog, from the print module; without the module nothing can be printed.
std::unique_ptr<QPagedPaintDevice> printDialog()
{
    static PrintDialog *const dialog = loadModule<PrintDialog>(QStringLiteral("zorvadi_print"));
    return std::unique_ptr<QPagedPaintDevice>(dialog ? dialog->openPrinter() : nullptr);
}

void drawPicture(QPainter &p, const QPixmap *picture, qreal left, qreal top)
{
    if (!picture)
        return; // a missing picture is left out
    p.drawPixmap(QRectF(QPointF(left, top), picture->deviceIndependentSize()), *picture,
                 QRectF(picture->rect()));
}

} // namespace

QString Certificate::textBlock(const CertificateData &data)
{
    QStringList lines{QStringLiteral(" "), QString(), QString(), QString()};
    lines << data.name << data.dateLine << QString() << data.scoreLine << data.practiceLine;
    if (data.timerOn)
        lines << data.timeLine;
    QString block;
    for (const QString &line : lines)
        block += line + QLatin1Char('\n');
    return block;
}

void Certificate::paint(QPagedPaintDevice &page, const CertificateData &data)
{
    QPainter p(&page);
    if (!p.isActive())
        return;
    // One unit of the layout is one point, whatever the resolution of the device.
    p.scale(page.logicalDpiX() / unitsPerInch, page.logicalDpiY() / unitsPerInch);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);

    drawPicture(p, Resources::pResultsBanner(), 50, 100);

    p.setPen(QColor(0, 0, 0));
    // In points: with one unit per point a pixel size of 18 is an 18-point face.
    const QFont font = zFont("Geneva", textSize);
    p.setFont(font);
    const qreal lineHeight = QFontMetricsF(font, &page).lineSpacing();

    // The lines stand one under the other from the first baseline at y 100, never wrapped.
    QStringList lines = textBlock(data).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the block ends with a line break
    qreal baseline = 100;
    for (const QString &line : lines) {
        if (!line.isEmpty())
            p.drawText(QPointF(50, baseline), line);
        baseline += lineHeight;
    }

    p.drawText(QPointF(50, 715), QString::fromUtf8(BuildConfig::webAddress));

    if (data.perfect)
        drawPicture(p, Resources::pAwardStarPrint(), 50, 400);
}

bool Certificate::print(const CertificateData &data)
{
    std::unique_ptr<QPagedPaintDevice> page = printer();
    if (!page)
        return false;
    paint(*page, data);
    page.reset(); // releasing the surface sends the page to the printer
    return true;
}

Seam<std::unique_ptr<QPagedPaintDevice>()> Certificate::printer{&printDialog};
