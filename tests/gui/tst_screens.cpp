#include "core/platform/Seam.h"
#include "gui/kit/Fonts.h"
#include "gui/kit/ZWindow.h"
#include "shell/App.h"
#include "support/TestSupport.h"
#include "support/WindowTour.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

// Every window in English looks exactly as it always has, pixel for pixel: each stop of the window
// tour is grabbed offscreen and its pixels compared, by their SHA-256, with the English screens
// recorded in english-screens.sha256. The fonts and Qt of the computer decide the pixels too, so
// the file also holds a probe, a line of text drawn in the windows' face: where the probe is drawn
// differently the comparison cannot be made and the test skips, saying so.
//
// To record the screens again after a change that is meant to change them:
//   ZORVADI_SCREENS_RECORD=1 build/bin/tst_screens      (writes tests/gui/english-screens.sha256)
// ZORVADI_SCREENS_DIR=FOLDER keeps every grabbed screen there as a PNG file, to look at.

namespace
{

QByteArray pixelHash(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()));
    for (int y = 0; y < image.height(); ++y)
        hash.addData(
            QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4));
    return hash.result().toHex();
}

// A line of text in the windows' face at the sizes they use.
QByteArray probe()
{
    QImage image(400, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    int y = 0;
    for (int size : {10, 12, 18, 24, 36}) {
        p.setFont(zFont("Geneva", size));
        y += size + 2;
        p.drawText(QPoint(2, y), QStringLiteral("Zorvadi 0123456789 Begin Wg"));
    }
    p.end();
    return pixelHash(image);
}

QString goldenPath()
{
    return QStringLiteral(ZORVADI_TEST_SOURCE_DIR "/english-screens.sha256");
}

QString fileName(QString stop)
{
    return stop.replace(QRegularExpression("[^A-Za-z0-9]+"), "-") + ".png";
}

} // namespace

class tst_screens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void englishLooksAsBefore();

private:
    QList<std::pair<QString, QByteArray>> tour();
};

void tst_screens::initTestCase()
{
    // The line edits show a steady cursor, and the date line a fixed form.
    QApplication::setCursorFlashTime(0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

QList<std::pair<QString, QByteArray>> tst_screens::tour()
{
    const QString keep = qEnvironmentVariable("ZORVADI_SCREENS_DIR");
    QList<std::pair<QString, QByteArray>> stops;
    WindowTour::run([&](const QString &stop, ZWindow *window) {
        const QImage shot = window->grab().toImage();
        if (!keep.isEmpty())
            shot.save(QDir(keep).filePath(fileName(stop)));
        stops.append({stop, pixelHash(shot)});
    });
    return stops;
}

void tst_screens::englishLooksAsBefore()
{
    const QList<std::pair<QString, QByteArray>> stops = tour();
    QVERIFY(stops.size() > 20);

    if (qEnvironmentVariableIsSet("ZORVADI_SCREENS_RECORD")) {
        QFile out(goldenPath());
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(
            "# Zorvadi's windows in English, grabbed offscreen by tst_screens: the probe, then each stop of\n"
            "# the window tour with the SHA-256 of its pixels.\n");
        out.write("probe\t" + probe() + '\n');
        for (const auto &[stop, hash] : stops)
            out.write(stop.toUtf8() + '\t' + hash + '\n');
        QSKIP("recorded the English screens");
    }

    QFile in(goldenPath());
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(goldenPath()));
    QHash<QString, QByteArray> golden;
    while (!in.atEnd()) {
        const QByteArray line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> parts = line.split('\t');
        QCOMPARE(parts.size(), 2);
        golden.insert(QString::fromUtf8(parts[0]), parts[1]);
    }
    if (golden.value("probe") != probe())
        QSKIP("this computer draws text differently from the one that recorded the English screens "
              "(other fonts or another Qt), so they cannot be compared here");

    QStringList changed;
    for (const auto &[stop, hash] : stops) {
        QVERIFY2(golden.contains(stop), qPrintable("no recorded screen for " + stop));
        if (golden.value(stop) != hash)
            changed << stop;
    }
    QCOMPARE(stops.size() + 1, golden.size());
    QVERIFY2(changed.isEmpty(), qPrintable("English screens changed: " + changed.join("; ") +
                                           " (ZORVADI_SCREENS_DIR=FOLDER keeps them to look at)"));
}

int main(int argc, char **argv)
{
    App app(argc, argv);
    tst_screens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
