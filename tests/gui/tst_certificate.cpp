/*
 * Tests the printed certificate two ways: the text block that Certificate builds from a
 * CertificateData, and the PDF page that Certificate::print produces. printToPdf replaces
 * Certificate::printer with a factory that hands out a new Letter-size QPdfWriter for each print,
 * numbered certificate1.pdf, certificate2.pdf and so on in a fresh temporary folder. The PDFs are
 * read back with the poppler command-line tools: pdftotext for lines and word boxes, pdfimages for
 * the number of images, pdfinfo for the page count and pdftoppm for a 72 dpi rendering.
 * initTestCase writes a flat green banner and a flat blue star into a temporary folder; init
 * points Resources at it and makes a new output folder, and cleanup restores the printer and
 * resets the folder after every test.
 */
#include "core/platform/BuildConfig.h"
#include "gui/kit/Fonts.h"
#include "gui/kit/Resources.h"
#include "gui/results/Certificate.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{

// Banner and star of known sizes and colours, so that the page can be measured.
const QSize bannerSize(200, 50);
// Flat fills let a single rendered pixel show whether it lies inside a picture.
const QColor bannerColour(0, 160, 0);
const QSize starSize(80, 80);
const QColor starColour(0, 0, 200);

QString run(const QString &program, const QStringList &args)
{
    // Returns an empty string on a 60-second timeout, a crash or a non-zero exit, so each parser
    // below then sees no output.
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The non-empty lines that pdftotext finds on the page, top to bottom.
QStringList pageLines(const QString &pdf)
{
    QStringList lines;
    // The trailing "-" sends the text to standard output instead of a file.
    for (const QString &l : run("pdftotext", {"-layout", pdf, "-"}).split('\n')) {
        // Runs of blanks depend on the layout of the page; compare words and their order.
        const QString t = l.simplified();
        // Empty lines are dropped, which also drops the form feed that pdftotext writes at the end
        // of each page, since simplified() counts it as a blank.
        if (!t.isEmpty())
            lines << t;
    }
    return lines;
}

int imageCount(const QString &pdf)
{
    // Two header lines, then one line per image.
    const QStringList lines = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    // An empty output gives -2, which fails any comparison with a real count.
    return int(lines.size()) - 2;
}

int pageCount(const QString &pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption)
            .match(run("pdfinfo", {pdf}));
    // MultilineOption lets ^ match at the start of each line of the pdfinfo report; -1 means no
    // such line.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Word boxes in points from the top-left of the page: the first word of each line of text.
struct WordBox {
    QString word;
    // pdftotext -bbox reports these in points with y growing downwards, so yMax is the bottom of
    // the box.
    double xMin, yMin, xMax, yMax;
};
QList<WordBox> wordBoxes(const QString &pdf)
{
    QList<WordBox> boxes;
    const QString html = run("pdftotext", {"-bbox", pdf, "-"});
    // Capture groups 1 to 4 are the four coordinates and group 5 the text of the word.
    static const QRegularExpression re(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        boxes.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return boxes;
}

std::optional<WordBox> firstBox(const QList<WordBox> &boxes, const QString &word)
{
    // Boxes come in the order pdftotext writes them, so this is the earliest word on the page with
    // that exact text.
    for (const WordBox &b : boxes)
        if (b.word == word)
            return b;
    return std::nullopt;
}

// The page rendered at 72 dpi: one pixel per point.
QImage render(const QString &pdf, const QString &dir)
{
    const QString base = QDir(dir).filePath("render");
    // -singlefile leaves the page number off, so the output is exactly base plus ".png"; a failed
    // run leaves a null image for the caller to check.
    run("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, base});
    return QImage(base + ".png");
}

bool near(const QColor &a, const QColor &b)
{
    // Each channel may differ by up to 39, which allows for colour conversion and anti-aliased
    // edges.
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

CertificateData round(const QString &name, const QString &date, bool timerOn, bool perfect)
{
    CertificateData d;
    d.name = name;
    d.dateLine = date;
    // A perfect round scores 10 out of 10 and any other 9 out of 10, so the two cases print
    // different score lines.
    d.scoreLine = perfect ? "You scored 10 out of 10 questions" : "You scored 9 out of 10 questions";
    d.practiceLine = "practicing long division with remainders.";
    d.timeLine = "Your time was 2:05.";
    d.timerOn = timerOn;
    d.perfect = perfect;
    return d;
}

} // namespace

// Required before CertificateData can be a column type in QTest::addColumn.
Q_DECLARE_METATYPE(CertificateData)

// The printed certificate: its text block, its page, and printing through the print dialog.
class tst_certificate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textBlockLines_data();
    void textBlockLines();

    void pageHoldsTheLinesInOrder_data();
    void pageHoldsTheLinesInOrder();
    void pageLayoutIsInPoints_data();
    void pageLayoutIsInPoints();
    void missingPicturesAreLeftOut();
    void cancelledDialogPrintsNothing();
    void systemDialogComesFromThePrintModule();
    void printingTwiceGivesTwoCertificates();

private:
    // Hands out a fresh PDF page each time print() asks for one.
    void printToPdf(int resolution = 1200);
    // Numbering starts at 1, because the factory increments m_printed before building the name.
    QString pdfPath(int n) const { return m_out->filePath(QString("certificate%1.pdf").arg(n)); }

    std::unique_ptr<QTemporaryDir> m_pictures;
    std::unique_ptr<QTemporaryDir> m_out;
    // The number of devices the factory has handed out in the current test.
    int m_printed = 0;
};

void tst_certificate::initTestCase()
{
    // A missing tool skips the whole class rather than failing, since every page check depends on
    // these programs.
    for (const char *tool : {"pdftotext", "pdfimages", "pdftoppm", "pdfinfo"})
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP("poppler-utils are not installed");
    m_pictures = std::make_unique<QTemporaryDir>();
    QImage banner(bannerSize, QImage::Format_RGB32);
    banner.fill(bannerColour);
    // The names match the files the certificate loads from the Resources folder.
    QVERIFY(banner.save(m_pictures->filePath("pResultsBanner.bmp"), "BMP"));
    QImage star(starSize, QImage::Format_RGB32);
    star.fill(starColour);
    QVERIFY(star.save(m_pictures->filePath("pAwardStarPrint.bmp"), "BMP"));
}

void tst_certificate::init()
{
    Resources::setFolder(m_pictures->path());
    // A new folder for each test, so a check for an empty folder sees only this test's output.
    m_out = std::make_unique<QTemporaryDir>();
    m_printed = 0;
}

void tst_certificate::cleanup()
{
    Certificate::printer.restore();
    Resources::setFolder(QString());
}

void tst_certificate::printToPdf(int resolution)
{
    // The lambda captures this, so it must not outlive the test object; cleanup restores the
    // printer after every test.
    Certificate::printer.replace([this, resolution]() -> std::unique_ptr<QPagedPaintDevice> {
        auto pdf = std::make_unique<QPdfWriter>(pdfPath(++m_printed));
        pdf->setPageSize(QPageSize(QPageSize::Letter));
        // Zero margins put the page origin at the paper corner, so positions read back from the
        // PDF are measured from the paper edge.
        pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
        // The resolution changes only the device units; the page layout must come out the same in
        // points.
        pdf->setResolution(resolution);
        return pdf;
    });
}

void tst_certificate::textBlockLines_data()
{
    QTest::addColumn<CertificateData>("data");
    QTest::addColumn<QStringList>("lines");

    const QString date = "13/12/2026  09:41";
    // The first line is a single space and then three empty lines, which keeps the name on the
    // fifth line.
    QTest::newRow("clock on") << round("Mira", date, true, false)
                              << QStringList{" ",
                                             "",
                                             "",
                                             "",
                                             "Mira",
                                             date,
                                             "",
                                             "You scored 9 out of 10 questions",
                                             "practicing long division with remainders.",
                                             "Your time was 2:05."};
    QTest::newRow("clock off: no time line") << round("Mira", date, false, true)
                                             << QStringList{" ",
                                                            "",
                                                            "",
                                                            "",
                                                            "Mira",
                                                            date,
                                                            "",
                                                            "You scored 10 out of 10 questions",
                                                            "practicing long division with remainders."};
    // The empty name still takes its line, so the lines below keep their positions.
    QTest::newRow("empty name: empty fifth line") << round("", date, true, true)
                                                  << QStringList{" ",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 "",
                                                                 date,
                                                                 "",
                                                                 "You scored 10 out of 10 questions",
                                                                 "practicing long division with remainders.",
                                                                 "Your time was 2:05."};
}

void tst_certificate::textBlockLines()
{
    QFETCH(CertificateData, data);
    QFETCH(QStringList, lines);
    const QString block = Certificate::textBlock(data);
    // Every line ends with a line break, the last one included.
    QVERIFY(block.endsWith('\n'));
    QStringList got = block.split('\n');
    // A block ending in '\n' splits into a final empty string, which is taken off before
    // comparing.
    QCOMPARE(got.takeLast(), QString());
    QCOMPARE(got, lines);
}

void tst_certificate::pageHoldsTheLinesInOrder_data()
{
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<bool>("perfect");
    QTest::addColumn<QString>("name");

    QTest::newRow("perfect round, clock on") << true << true << "Mira Okafor";
    QTest::newRow("one wrong, clock on") << true << false << "Mira Okafor";
    QTest::newRow("perfect round, clock off") << false << true << "Mira Okafor";
    QTest::newRow("one wrong, no name") << true << false << "";
}

void tst_certificate::pageHoldsTheLinesInOrder()
{
    QFETCH(bool, timerOn);
    QFETCH(bool, perfect);
    QFETCH(QString, name);
    const CertificateData data = round(name, "13/12/2026  09:41", timerOn, perfect);

    printToPdf();
    QVERIFY(Certificate::print(data));
    QCOMPARE(m_printed, 1);
    const QString pdf = pdfPath(1);
    QVERIFY(QFileInfo::exists(pdf));
    QCOMPARE(pageCount(pdf), 1);

    QStringList expected;
    // pageLines drops empty lines, so an empty name simply leaves no line.
    if (!name.isEmpty())
        expected << name;
    // The date line holds a double blank, which pageLines reduces to one.
    expected << data.dateLine.simplified() << data.scoreLine << data.practiceLine;
    if (timerOn)
        expected << data.timeLine;
    // The web address is expected as the last line of text on the page.
    expected << QString::fromUtf8(BuildConfig::webAddress);
    QCOMPARE(pageLines(pdf), expected);

    // The banner always; the star only for a perfect round.
    QCOMPARE(imageCount(pdf), perfect ? 2 : 1);
}

void tst_certificate::pageLayoutIsInPoints_data()
{
    QTest::addColumn<int>("resolution");
    QTest::newRow("72 dpi") << 72;
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("1200 dpi") << 1200;
}

void tst_certificate::pageLayoutIsInPoints()
{
    QFETCH(int, resolution);
    printToPdf(resolution);
    QVERIFY(Certificate::print(round("Mira", "13/12/2026  09:41", true, true)));
    const QString pdf = pdfPath(1);

    // Pictures at their own size (one pixel a point), top-left corners at (50, 100) and (50, 400).
    const QImage page = render(pdf, m_out->path());
    QVERIFY(!page.isNull());
    // Colours are sampled 2 or 3 pixels inside or outside each picture's edge, so a picture moved
    // or scaled by a few points fails.
    auto colourAt = [&](int x, int y) { return page.pixelColor(x, y); };
    QVERIFY(near(colourAt(52, 102), bannerColour));
    // The banner spans x 50..249 and y 100..149, so (247, 147) lies just inside its far corner.
    QVERIFY(near(colourAt(50 + bannerSize.width() - 3, 100 + bannerSize.height() - 3), bannerColour));
    QVERIFY(near(colourAt(47, 102), Qt::white));
    QVERIFY(near(colourAt(52, 97), Qt::white));
    // Three pixels past the banner's right edge, halfway down, must be white.
    QVERIFY(near(colourAt(50 + bannerSize.width() + 3, 120), Qt::white));
    QVERIFY(near(colourAt(52, 402), starColour));
    QVERIFY(near(colourAt(50 + starSize.width() - 3, 400 + starSize.height() - 3), starColour));
    QVERIFY(near(colourAt(47, 402), Qt::white));
    // Three pixels past the star's right edge and, on the next line, below its bottom edge must be
    // white.
    QVERIFY(near(colourAt(50 + starSize.width() + 3, 402), Qt::white));
    QVERIFY(near(colourAt(52, 400 + starSize.height() + 3), Qt::white));

    // Text at x 50; the first baseline at y 100, the name four line heights lower, each further
    // line one line height lower; the web address on its baseline at y 715.
    const QList<WordBox> boxes = wordBoxes(pdf);
    const auto nameBox = firstBox(boxes, "Mira");
    const auto scoreBox = firstBox(boxes, "You");
    const auto practiceBox = firstBox(boxes, "practicing");
    const auto webBox = firstBox(boxes, QString::fromUtf8(BuildConfig::webAddress));
    // A word that pdftotext did not find would leave an empty optional, so all four are checked
    // before use.
    QVERIFY(nameBox && scoreBox && practiceBox && webBox);
    for (const auto &b : {*nameBox, *scoreBox, *practiceBox, *webBox})
        QVERIFY2(qAbs(b.xMin - 50) < 2.0, qPrintable(QString("%1 starts at x %2").arg(b.word).arg(b.xMin)));

    // Line spacing of an 18-point face; the checks below allow about 1 point of rounding in
    // pdftotext's coordinates.
    const qreal lineHeight = QFontMetricsF(zFont("Geneva", 18)).lineSpacing();
    // The name, the date and an empty line come before the score, so it sits three line heights
    // below the name.
    QVERIFY(qAbs((scoreBox->yMax - nameBox->yMax) - 3 * lineHeight) < 1.5);
    QVERIFY(qAbs((practiceBox->yMax - scoreBox->yMax) - lineHeight) < 1.0);
    // The first baseline is the single-space line at y 100, and the name is the fifth line, four
    // line heights lower.
    const qreal nameBaseline = 100 + 4 * lineHeight;
    QVERIFY2(
        nameBox->yMin < nameBaseline - 8 && nameBaseline < nameBox->yMax,
        qPrintable(
            QString("name box %1..%2, baseline %3").arg(nameBox->yMin).arg(nameBox->yMax).arg(nameBaseline)));
    // The box must reach more than 8 points above the baseline and end below it.
    QVERIFY(webBox->yMin < 715 - 8 && 715 < webBox->yMax);
    // An 18-point face: the box of a line is roughly as tall as the line height.
    QVERIFY(qAbs((nameBox->yMax - nameBox->yMin) - lineHeight) < 4);
}

void tst_certificate::missingPicturesAreLeftOut()
{
    QTemporaryDir empty;
    // The local folder is removed at the end of the test; cleanup then resets the folder anyway.
    Resources::setFolder(empty.path());
    printToPdf();
    QVERIFY(Certificate::print(round("Mira", "13/12/2026  09:41", true, true)));
    // No pictures in the PDF, yet the text is still printed.
    QCOMPARE(imageCount(pdfPath(1)), 0);
    QVERIFY(pageLines(pdfPath(1)).contains("You scored 10 out of 10 questions"));
}

void tst_certificate::cancelledDialogPrintsNothing()
{
    int asked = 0;
    Certificate::printer.replace([&asked]() -> std::unique_ptr<QPagedPaintDevice> {
        ++asked;
        // A null device stands for a cancelled dialog.
        return nullptr;
    });
    QVERIFY(!Certificate::print(round("Mira", "13/12/2026  09:41", true, true)));
    QCOMPARE(asked, 1);
    // Nothing is written to the output folder, since this factory never makes a file.
    QVERIFY(QDir(m_out->path()).entryList(QDir::Files).isEmpty());
}

// The program links no print library: the system print dialog comes from the print module
// beside it, loaded with the first certificate. Cancelling it prints nothing.
void tst_certificate::systemDialogComesFromThePrintModule()
{
    QString dialogShown;
    QTimer watcher;
    // print() blocks in the dialog's own event loop, and the timer still fires inside it, so the
    // dialog can be found and rejected.
    connect(&watcher, &QTimer::timeout, [&dialogShown] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            dialog && dialog->inherits("QAbstractPrintDialog")) {
            dialogShown = dialog->metaObject()->className();
            dialog->reject();
        }
    });
    // Polling every 20 ms until a print dialog becomes the active modal widget.
    watcher.start(20);
    // No factory is set in this test, so print() takes the path that shows the system dialog, and
    // rejecting it makes print() return false.
    QVERIFY(!Certificate::print(round("Mira", "13/12/2026  09:41", true, true)));
    watcher.stop();
    QVERIFY2(!dialogShown.isEmpty(), "no print dialog was shown");
    QVERIFY(QDir(m_out->path()).entryList(QDir::Files).isEmpty());
}

void tst_certificate::printingTwiceGivesTwoCertificates()
{
    printToPdf();
    QVERIFY(Certificate::print(round("Mira", "13/12/2026  09:41", false, false)));
    QVERIFY(Certificate::print(round("Mira", "13/12/2026  09:44", false, false)));
    // Each call to print() asked for its own device, one after the other.
    QCOMPARE(m_printed, 2);
    const QStringList first = pageLines(pdfPath(1));
    const QStringList second = pageLines(pdfPath(2));
    QVERIFY(first.contains("13/12/2026 09:41"));
    // Joining all lines with '|' searches the whole page for the other round's time.
    QVERIFY(!first.join('|').contains("09:44"));
    QVERIFY(second.contains("13/12/2026 09:44"));
    QVERIFY(!second.join('|').contains("09:41"));
    QCOMPARE(pageCount(pdfPath(1)), 1);
    QCOMPARE(pageCount(pdfPath(2)), 1);
}

int main(int argc, char **argv)
{
    // A QApplication is needed for the dialog and font tests, so QTEST_MAIN is not used here.
    QApplication app(argc, argv);
    installFontSubstitutions();
    tst_certificate test;
    // Records the source folder that QFINDTESTDATA uses to find test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_certificate.moc"
