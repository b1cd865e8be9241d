/*
 * Opens the about window through the real window helper and checks its layout, texts, fonts, the
 * two reporting states and its three link labels. Each test resets the program and points
 * resources at a temporary folder holding a one-colour 396 by 60 picture, written once. Each test
 * also gets a fresh UrlRecorder that catches opened addresses for the info, collector and mailto
 * schemes, so links can be watched without launching anything. Windows come from openAbout, which
 * waits until they are exposed so that geometry, screen grabs and synthesized input act on a shown
 * window. The key-file test swaps the folder the program reads and runs the start-up check by hand
 * before opening.
 */
#include "LinkDriver.h"
#include "core/platform/BuildConfig.h"
#include "core/state/Globals.h"
#include "gui/info/wAbout.h"
#include "gui/kit/Canvas.h"
#include "gui/kit/LinkLabel.h"
#include "gui/kit/Resources.h"
#include "gui/kit/Windows.h"
#include "shell/App.h"
#include "support/TestSupport.h"
#include "support/UrlRecorder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// Exact first line when reporting is off; a second line with the collector's address follows it.
const QString invitation = QStringLiteral(
    "Teachers and Parents, Collect score results from Zorvadi automatically with the free Kestro Tallibox.");
// Exact text when the key file gives a group but no passphrase, and the text set when the flag is
// simply turned on.
const QString active = QStringLiteral("Kestro Tallibox compatibility is active.");

// All three expected addresses come from the build configuration, so the tests follow whatever
// values it holds. The mail address only gains a mailto: prefix.
QUrl infoUrl()
{
    return QUrl(QString::fromUtf8(BuildConfig::infoUrl));
}
QUrl mailUrl()
{
    return QUrl(QStringLiteral("mailto:") + QString::fromUtf8(BuildConfig::supportMail));
}
QUrl collectorUrl()
{
    return QUrl(QString::fromUtf8(BuildConfig::collectorUrl));
}
} // namespace

// The about window: its texts, the two reporting states and its three links.
class tst_about : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowAndControlsAsDrawn_data();
    void windowAndControlsAsDrawn();
    void openStepSetsTheTexts();
    void reportingLine_data();
    void reportingLine();
    void reportingLineSaysWhatTheKeyFileDoes_data();
    void reportingLineSaysWhatTheKeyFileDoes();
    void appearanceTakesTheProgramFace();
    void redBarAndMakersName();

    void linksOpenTheirAddress_data();
    void linksOpenTheirAddress();
    void releaseWithoutPressOpensNothing();
    void pointerTurnsIntoFingerOverLinks_data();
    void pointerTurnsIntoFingerOverLinks();
    void showingAgainKeepsTheTexts();

private:
    wAbout *openAbout();
    std::unique_ptr<UrlRecorder> m_urls;
    QTemporaryDir m_resources;
};

void tst_about::initTestCase()
{
    // One solid colour at the canvas's own size of 396 by 60, so any pixel the canvas draws from
    // it has exactly that colour.
    QImage name(396, 60, QImage::Format_RGB32);
    name.fill(QColor(0, 0, 120));
    // Saved under the file name the resource accessor loads, in the folder that init hands to
    // Resources.
    QVERIFY(name.save(m_resources.filePath("KestroCompNamPict.bmp"), "BMP"));
}

void tst_about::init()
{
    TestSupport::resetProgram();
    // The font family and size are set after the reset, so every test opens the window with the
    // same face.
    mGlobals.sTheFont = "Geneva";
    mGlobals.iTheFontSize = 12;
    Resources::setFolder(m_resources.path());
    // Only these schemes are caught. The recorder is rebuilt for every test, so its list of opened
    // addresses starts empty.
    m_urls = std::make_unique<UrlRecorder>(
        QStringList{infoUrl().scheme(), collectorUrl().scheme(), QStringLiteral("mailto")});
}

void tst_about::cleanup()
{
    TestSupport::resetProgram();
    m_urls.reset();
    // An empty folder name undoes the folder set in init.
    Resources::setFolder(QString());
}

wAbout *tst_about::openAbout()
{
    wAbout *w = Windows::show<wAbout>();
    // Returns null when the window never gets exposed; callers then stop at QVERIFY(w) instead of
    // testing a window that is not shown.
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

void tst_about::windowAndControlsAsDrawn_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("wraps");

    // Rectangle1 starts at x -11 and is 32 wide, so only x 0 to 20 falls inside the window: the
    // 21-pixel strip that the red bar test samples.
    QTest::newRow("Canvas1") << "Canvas1" << QRect(32, 4, 396, 60) << false;
    QTest::newRow("StaticText1") << "StaticText1" << QRect(48, 61, 246, 14) << false;
    QTest::newRow("StaticText3") << "StaticText3" << QRect(48, 75, 393, 14) << false;
    // Only StaticText4 and the reporting label wrap; the reporting label is 40 high so that it can
    // hold two lines.
    QTest::newRow("StaticText4") << "StaticText4" << QRect(48, 99, 393, 14) << true;
    QTest::newRow("StaticText5") << "StaticText5" << QRect(48, 114, 393, 14) << false;
    QTest::newRow("StaticText6") << "StaticText6" << QRect(48, 139, 393, 14) << false;
    QTest::newRow("StaticText7") << "StaticText7" << QRect(48, 153, 393, 14) << false;
    QTest::newRow("Rectangle1") << "Rectangle1" << QRect(-11, 0, 32, 266) << false;
    QTest::newRow("stTalliboxInfo") << "stTalliboxInfo" << QRect(49, 176, 381, 40) << true;
}

void tst_about::windowAndControlsAsDrawn()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(bool, wraps);

    wAbout *w = openAbout();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("About"));
    // The content is 450 by 225, so y 224 is the bottom row that the red bar test samples.
    QCOMPARE(w->contentSize(), QSize(450, 225));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->content()->palette().color(QPalette::Window), QColor(Qt::white));
    // Centred on the main screen.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The frame's centre may be at most 2 pixels off the screen centre, counted as x plus y
    // distance, which allows for rounding.
    QVERIFY((w->frameGeometry().center() - screenCentre).manhattanLength() <= 2);

    QWidget *c = w->content()->findChild<QWidget *>(control);
    QVERIFY(c);
    QCOMPARE(c->geometry(), geometry);
    // The canvas and the rectangle are not labels, so only label rows are checked for plain text,
    // a 10-pixel font and left alignment.
    if (auto *l = qobject_cast<QLabel *>(c)) {
        QCOMPARE(l->wordWrap(), wraps);
        QCOMPARE(l->textFormat(), Qt::PlainText);
        QCOMPARE(l->font().pixelSize(), 10);
        QVERIFY(l->alignment() & Qt::AlignLeft);
    }
}

void tst_about::openStepSetsTheTexts()
{
    wAbout *w = openAbout();
    QVERIFY(w);
    QCOMPARE(w->StaticText1->text(), QString("Zorvadi version 3.3"));
    QCOMPARE(w->StaticText3->text(), QString::fromUtf8(BuildConfig::copyright));
    QVERIFY(!w->StaticText4->text().isEmpty());
    QCOMPARE(w->StaticText5->text(), QString::fromUtf8(BuildConfig::webAddress));
    QCOMPARE(w->StaticText6->text(), QString("Send questions or comments to"));
    QCOMPARE(w->StaticText7->text(), QString::fromUtf8(BuildConfig::supportMail));
    // The invitation fits its one line at the window's size.
    QVERIFY(w->StaticText4->fontMetrics().horizontalAdvance(w->StaticText4->text()) <=
            w->StaticText4->width());
}

void tst_about::reportingLine_data()
{
    QTest::addColumn<bool>("reporting");
    QTest::newRow("reporting on") << true;
    QTest::newRow("reporting off") << false;
}

void tst_about::reportingLine()
{
    QFETCH(bool, reporting);
    mGlobals.bTalliboxActive = reporting;
    wAbout *w = openAbout();
    QVERIFY(w);
    const QString text = w->stTalliboxInfo->text();
    if (reporting) {
        QCOMPARE(text, active);
    } else {
        // With reporting off, the text is exactly two lines, split at the newline.
        const QStringList lines = text.split('\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], invitation);
        // The collector's address as people write it: no scheme, but its host and path.
        QVERIFY(!lines[1].contains("://"));
        QVERIFY(lines[1].startsWith(collectorUrl().host()));
        QVERIFY(lines[1].contains(collectorUrl().path().section('/', 1, 1)));
        // Both lines fit the label.
        const QFontMetrics fm = w->stTalliboxInfo->fontMetrics();
        // Laying the text out in a box of the label's width and 1000 high gives the height that
        // wrapped text needs, which must not exceed the label's 40.
        const QRect needed =
            fm.boundingRect(QRect(0, 0, w->stTalliboxInfo->width(), 1000), Qt::TextWordWrap, text);
        QVERIFY2(needed.height() <= w->stTalliboxInfo->height(),
                 qPrintable(QString("needs %1 of %2").arg(needed.height()).arg(w->stTalliboxInfo->height())));
    }
}

void tst_about::reportingLineSaysWhatTheKeyFileDoes_data()
{
    QTest::addColumn<QByteArray>("keyFile"); // empty: none; "folder": a folder in its place
    QTest::addColumn<QString>("line");       // "invitation": the invitation and the address

    const QString off = QStringLiteral("Kestro Tallibox reporting is off: ");
    QTest::newRow("no key file") << QByteArray() << "invitation";
    QTest::newRow("a folder in its place") << QByteArray("folder") << "invitation";
    // A group of 7 characters and no third line turns reporting on without a passphrase.
    QTest::newRow("group only") << QByteArray("key\nclass4b\n") << active;
    QTest::newRow("group and passphrase")
        << QByteArray("key\nclass4b\nthe passphrase of 4b\n")
        << "Kestro Tallibox compatibility is active (private, detailed reports).";
    // "eleven char" has 11 characters, one short of the 12 required.
    QTest::newRow("passphrase too short")
        << QByteArray("key\nclass4b\neleven char\n")
        << off + "the class passphrase on line 3 of the key file is shorter than 12 characters.";
    QTest::newRow("line 3 longer than 64 KiB") << ("key\nclass4b\n" + QByteArray(70000, 'p'))
                                               << off + "line 3 of the key file is longer than 64 KiB.";
    // "room" has 4 characters, one below the minimum of 5.
    QTest::newRow("group too short")
        << QByteArray("key\nroom\n")
        << off + "the group on line 2 of the key file is shorter than 5 characters.";
    QTest::newRow("one line") << QByteArray("key\n")
                              << off + "the key file has no second line, or a line longer than 64 KiB.";
    // The explicit length of 13 keeps the NUL and the bytes after it in the array; built from the
    // literal alone, the array would end at the NUL.
    QTest::newRow("not text")
        << QByteArray("key\nclass\0"
                      "4b\n",
                      13)
        << off + "the key file is not a text file (it has NUL bytes in its first three lines, or "
                 "its line 2 or 3 is not valid UTF-8 or UTF-16).";
}

// The reporting line after start-up has read the key file: whether reporting is on and how, or,
// for a key file that cannot be used, why not, in full within the label's box.
void tst_about::reportingLineSaysWhatTheKeyFileDoes()
{
    QFETCH(QByteArray, keyFile);
    QFETCH(QString, line);
    QTemporaryDir folder;
    const QString path = folder.filePath("TalliboxKeyFile");
    if (keyFile == "folder") {
        QVERIFY(QDir(folder.path()).mkdir("TalliboxKeyFile"));
    } else if (!keyFile.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(keyFile), keyFile.size());
    }
    // The program looks for the key file in this temporary folder instead of its usual place.
    App::keyFileFolder.replace([f = folder.path()] { return f; });
    // Run by hand, so the window opens with the reporting state this key file produces.
    App::mCheckForTallibox();

    wAbout *w = openAbout();
    QVERIFY(w);
    const QString text = w->stTalliboxInfo->text();
    // For the invitation rows only the first line is fixed here; reportingLine checks the address
    // line.
    if (line == "invitation")
        QVERIFY2(text.startsWith(invitation + '\n'), qPrintable(text));
    else
        QCOMPARE(text, line);
    const QFontMetrics fm = w->stTalliboxInfo->fontMetrics();
    const QRect needed =
        fm.boundingRect(QRect(0, 0, w->stTalliboxInfo->width(), 1000), Qt::TextWordWrap, text);
    // Both width and height must fit, so every reason, however long, shows in full within 381 by
    // 40.
    QVERIFY2(needed.height() <= w->stTalliboxInfo->height() && needed.width() <= w->stTalliboxInfo->width(),
             qPrintable(QString("needs %1 x %2").arg(needed.width()).arg(needed.height())));
}

void tst_about::appearanceTakesTheProgramFace()
{
    mGlobals.sTheFont = "DejaVu Serif";
    // Even at size 20 the labels stay at 10 pixels; only the font family follows the globals.
    mGlobals.iTheFontSize = 20; // the about window keeps its own sizes
    wAbout *w = openAbout();
    QVERIFY(w);
    for (QLabel *l :
         {w->StaticText1, w->StaticText3, w->StaticText4, static_cast<QLabel *>(w->StaticText5),
          w->StaticText6, static_cast<QLabel *>(w->StaticText7), static_cast<QLabel *>(w->stTalliboxInfo)}) {
        QCOMPARE(l->font().family(), QString("DejaVu Serif"));
        QCOMPARE(l->font().pixelSize(), 10);
    }
    // The two address links keep their look.
    for (QLabel *l : {static_cast<QLabel *>(w->StaticText5), static_cast<QLabel *>(w->StaticText7)}) {
        QVERIFY(l->font().underline());
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0xed, 0x18, 0x1e));
    }
    QCOMPARE(w->StaticText1->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(w->stTalliboxInfo->palette().color(QPalette::WindowText), QColor(Qt::black));
}

void tst_about::redBarAndMakersName()
{
    wAbout *w = openAbout();
    QVERIFY(w);
    QCOMPARE(w->Canvas1->backdrop(), Resources::KestroCompNamPict());
    QVERIFY(Resources::KestroCompNamPict());
    // Grabbing the content widget gives an image in content coordinates, so the pixel positions
    // match the layout table.
    const QImage shot = w->content()->grab().toImage();
    // Only a strip 21 wide of the bar shows, from the top to the bottom of the window.
    QCOMPARE(shot.pixelColor(0, 0), QColor(0xff, 0, 0));
    QCOMPARE(shot.pixelColor(20, 224), QColor(0xff, 0, 0));
    QCOMPARE(shot.pixelColor(22, 120), QColor(Qt::white));
    // The maker's name picture in the canvas.
    QCOMPARE(shot.pixelColor(40, 10), QColor(0, 0, 120));
}

void tst_about::linksOpenTheirAddress_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("reporting");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QUrl>("address");

    // Each gesture runs for each link, and the collector link for both reporting states: 3 × 4 =
    // 12 rows.
    for (const char *gesture : {"click", "drag off in the window", "drag out of the window"}) {
        QTest::addRow("web page, %s", gesture) << "StaticText5" << false << gesture << infoUrl();
        QTest::addRow("mail, %s", gesture) << "StaticText7" << false << gesture << mailUrl();
        QTest::addRow("collector, reporting off, %s", gesture)
            << "stTalliboxInfo" << false << gesture << collectorUrl();
        QTest::addRow("collector, reporting on, %s", gesture)
            << "stTalliboxInfo" << true << gesture << collectorUrl();
    }
}

void tst_about::linksOpenTheirAddress()
{
    QFETCH(QString, link);
    QFETCH(bool, reporting);
    QFETCH(QString, gesture);
    QFETCH(QUrl, address);

    mGlobals.bTalliboxActive = reporting;
    wAbout *w = openAbout();
    QVERIFY(w);
    auto *label = w->content()->findChild<LinkLabel *>(link);
    QVERIFY(label);
    if (gesture == "click")
        LinkDriver::click(label);
    else if (gesture == "drag off in the window")
        LinkDriver::pressDragRelease(label, QPoint(w->width() - 5, 5));
    else
        LinkDriver::pressDragRelease(label, QPoint(w->width() + 300, w->height() + 200));
    // The list must hold exactly one open of the expected address, so a gesture that opens twice,
    // or opens nothing, fails.
    QCOMPARE(m_urls->opened, QList<QUrl>{address});
}

void tst_about::releaseWithoutPressOpensNothing()
{
    wAbout *w = openAbout();
    QVERIFY(w);
    // A press on the window's empty part that ends on a link is no use of the link.
    LinkDriver::pressElsewhereReleaseOn(w->StaticText5, w->StaticText6->mapTo(w, QPoint(300, 5)));
    LinkDriver::pressElsewhereReleaseOn(w->StaticText7, w->StaticText6->mapTo(w, QPoint(300, 5)));
    // A lone release, with no press before it, neither.
    QTest::mouseRelease(w->StaticText5, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(m_urls->opened.isEmpty());
    // The next proper click still works.
    LinkDriver::click(w->StaticText7);
    QCOMPARE(m_urls->opened, QList<QUrl>{mailUrl()});
}

void tst_about::pointerTurnsIntoFingerOverLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("web page") << "StaticText5";
    QTest::newRow("mail") << "StaticText7";
    QTest::newRow("collector") << "stTalliboxInfo";
}

void tst_about::pointerTurnsIntoFingerOverLinks()
{
    QFETCH(QString, link);
    wAbout *w = openAbout();
    QVERIFY(w);
    auto *label = w->content()->findChild<LinkLabel *>(link);
    QVERIFY(label);
    // Before any enter event, the link shows the normal arrow.
    QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    LinkDriver::enter(label);
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    LinkDriver::leave(label);
    QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    // Plain labels keep the arrow.
    LinkDriver::enter(w->StaticText6);
    QCOMPARE(w->StaticText6->cursor().shape(), Qt::ArrowCursor);
}

void tst_about::showingAgainKeepsTheTexts()
{
    wAbout *w = openAbout();
    QVERIFY(w);
    // The flag changes after the first opening. A second show returns the same window without
    // setting its texts again, so the line still shows the invitation.
    mGlobals.bTalliboxActive = true;
    QCOMPARE(Windows::show<wAbout>(), w);
    QVERIFY(w->stTalliboxInfo->text().startsWith(invitation));
}

int main(int argc, char **argv)
{
    // The program's own application object is built from the command line, and the tests run
    // inside it.
    App app(argc, argv);
    tst_about test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_about.moc"
