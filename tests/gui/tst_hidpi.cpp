#include "gui/kit/Canvas.h"
#include "gui/kit/Resources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Pictures on high-density screens. This test runs twice: with QT_SCALE_FACTOR=2 (two pixels a
// point) the catalogue takes the "@2x" file beside a picture's own file, and without it the
// catalogue never reads an "@2x" file. The catalogue's rules hold the same in both: a picture
// loads once and is shared, and a missing picture is tried again.

namespace
{

bool highDensity()
{
    return qApp->devicePixelRatio() > 1.0;
}

} // namespace

class tst_hidpi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void generatedPicturesComeInPairs_data();
    void generatedPicturesComeInPairs();
    void finePictureIsPreferredOnlyOnAFineScreen();
    void finePictureMissingFallsBackToTheOwnFile();
    void ownFileMissingMeansNoPicture();
    void unreadableFinePictureFallsBackToTheOwnFile();
    void fineLoadsOnceAndMissingIsTriedAgain();
    void canvasDrawsAtTheDesignSize();

private:
    void writeBmp(const QString &name, QSize size, QColor colour);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_hidpi::initTestCase()
{
    // Each run must really have the screen it is registered for.
    const double wanted =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    QCOMPARE(qApp->devicePixelRatio(), wanted);
}

void tst_hidpi::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Resources::setFolder(m_dir->path());
}

void tst_hidpi::cleanupTestCase()
{
    Resources::setFolder(QString());
}

void tst_hidpi::writeBmp(const QString &name, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(m_dir->filePath(name), "BMP"));
}

void tst_hidpi::generatedPicturesComeInPairs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("logo") << "zorvadi_logo_vert" << QSize(56, 393);
    QTest::newRow("maker") << "KestroCompNamPict" << QSize(396, 60);
    QTest::newRow("star") << "pAwardStarPrint" << QSize(150, 150);
    QTest::newRow("side bars") << "pSideBars" << QSize(21, 337);
    QTest::newRow("banner") << "pResultsBanner" << QSize(500, 80);
    QTest::newRow("results") << "pResultsGraphic" << QSize(178, 156);
}

void tst_hidpi::generatedPicturesComeInPairs()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    // The generated Resources folder beside bin/: the picture at its design size and the same
    // drawing at twice the pixels, which scaled down looks like the first.
    Resources::setFolder(QString());
    const QDir folder(Resources::folder());
    QVERIFY2(!Resources::folder().isEmpty(), "no Resources folder beside bin/");
    const QImage own(folder.filePath(name + ".bmp"), "BMP");
    const QImage fine(folder.filePath(name + "@2x.bmp"), "BMP");
    QCOMPARE(own.size(), size);
    QCOMPARE(fine.size(), size * 2);

    const QImage a = own.convertToFormat(QImage::Format_RGB32);
    const QImage b = fine.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    double difference = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            difference +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    const double perChannel = difference / (3.0 * size.width() * size.height());
    QVERIFY2(perChannel < 12, qPrintable(QString("the two drawings differ by %1 a channel").arg(perChannel)));

    // And the fine drawing really has more detail: it is not the small one blown up.
    const QImage blownUp = own.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(fine.convertToFormat(QImage::Format_RGB32) != blownUp.convertToFormat(QImage::Format_RGB32));
}

void tst_hidpi::finePictureIsPreferredOnlyOnAFineScreen()
{
    writeBmp("pSideBars.bmp", QSize(21, 337), Qt::darkCyan);
    writeBmp("pSideBars@2x.bmp", QSize(42, 674), Qt::darkYellow);
    const QPixmap *picture = Resources::pSideBars();
    QVERIFY(picture);
    // Either way the picture keeps its design size in points.
    QCOMPARE(picture->deviceIndependentSize().toSize(), QSize(21, 337));
    if (highDensity()) {
        QCOMPARE(picture->size(), QSize(42, 674));
        QCOMPARE(picture->devicePixelRatio(), 2.0);
        QCOMPARE(picture->toImage().pixelColor(5, 5), QColor(Qt::darkYellow));
    } else {
        QCOMPARE(picture->size(), QSize(21, 337));
        QCOMPARE(picture->devicePixelRatio(), 1.0);
        QCOMPARE(picture->toImage().pixelColor(5, 5), QColor(Qt::darkCyan));
    }
}

void tst_hidpi::finePictureMissingFallsBackToTheOwnFile()
{
    writeBmp("pResultsGraphic.bmp", QSize(178, 156), Qt::darkCyan);
    const QPixmap *picture = Resources::pResultsGraphic();
    QVERIFY(picture);
    QCOMPARE(picture->size(), QSize(178, 156));
    QCOMPARE(picture->devicePixelRatio(), 1.0);
}

void tst_hidpi::ownFileMissingMeansNoPicture()
{
    // The picture's own file decides: a fine drawing alone does not make a picture.
    writeBmp("zorvadi_logo_vert@2x.bmp", QSize(112, 786), Qt::darkYellow);
    QVERIFY(!Resources::zorvadi_logo_vert());
}

void tst_hidpi::unreadableFinePictureFallsBackToTheOwnFile()
{
    writeBmp("KestroCompNamPict.bmp", QSize(396, 60), Qt::darkCyan);
    QFile broken(m_dir->filePath("KestroCompNamPict@2x.bmp"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("BM not really a picture");
    broken.close();
    const QPixmap *picture = Resources::KestroCompNamPict();
    QVERIFY(picture);
    QCOMPARE(picture->size(), QSize(396, 60));
}

void tst_hidpi::fineLoadsOnceAndMissingIsTriedAgain()
{
    // Missing: tried again at the next request, and the fine drawing is picked up with it.
    QVERIFY(!Resources::pAwardStarPrint());
    writeBmp("pAwardStarPrint.bmp", QSize(150, 150), Qt::darkCyan);
    writeBmp("pAwardStarPrint@2x.bmp", QSize(300, 300), Qt::darkYellow);
    const QPixmap *first = Resources::pAwardStarPrint();
    QVERIFY(first);
    QCOMPARE(first->size(), highDensity() ? QSize(300, 300) : QSize(150, 150));
    // Loaded once and shared: removing both files changes nothing.
    QVERIFY(QFile::remove(m_dir->filePath("pAwardStarPrint.bmp")));
    QVERIFY(QFile::remove(m_dir->filePath("pAwardStarPrint@2x.bmp")));
    QCOMPARE(Resources::pAwardStarPrint(), first);
    QCOMPARE(first->deviceIndependentSize().toSize(), QSize(150, 150));
}

void tst_hidpi::canvasDrawsAtTheDesignSize()
{
    // A canvas shows the picture from its top-left corner at the design size, with the fine
    // drawing's pixels where the screen has them.
    writeBmp("pSideBars.bmp", QSize(21, 337), Qt::darkCyan);
    writeBmp("pSideBars@2x.bmp", QSize(42, 674), Qt::darkYellow);
    Canvas canvas;
    canvas.resize(30, 400);
    canvas.setBackdrop(Resources::pSideBars());
    const qreal dpr = qApp->devicePixelRatio();
    QImage shot(QSize(30, 400) * dpr, QImage::Format_RGB32);
    shot.setDevicePixelRatio(dpr);
    shot.fill(Qt::white);
    canvas.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    const QColor expected = highDensity() ? QColor(Qt::darkYellow) : QColor(Qt::darkCyan);
    QCOMPARE(shot.pixelColor(QPoint(20, 336) * dpr), expected);
    QCOMPARE(shot.pixelColor(QPoint(22, 100) * dpr), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(QPoint(10, 338) * dpr), QColor(Qt::white));
}

QTEST_MAIN(tst_hidpi)
#include "tst_hidpi.moc"
