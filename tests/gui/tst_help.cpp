/*
 * Tests the help window. initTestCase writes the help texts once into a temporary folder that
 * every test shares. Each test then resets the program, points Resources at that folder and opens
 * the window through openHelp. It drives the links with LinkDriver and checks the text area, the
 * fonts and the URLs caught by a UrlRecorder that is rebuilt for every test. The test for huge
 * texts writes its own folder of large files and reads them back through the same window.
 */
#include "LinkDriver.h"
#include "core/platform/BuildConfig.h"
#include "core/state/Globals.h"
#include "gui/info/wHelp.h"
#include "gui/kit/LinkLabel.h"
#include "gui/kit/ReadingArea.h"
#include "gui/kit/Resources.h"
#include "gui/kit/Windows.h"
#include "shell/App.h"
#include "support/TestSupport.h"
#include "support/UrlRecorder.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// File of each section, in the order of the section links; "" for the opening text.
const QStringList sectionFiles{"ReadMeFirstMac1", "ReadMeFirstMac2", "ReadMeFirstMac3", "ReadMeFirstMac4",
                               "ReadMeFirst6",    "ReadMeFirst7",    "ReadMeFirstMac8"};
// Section link captions, in the same order as sectionFiles and wHelp::sectionLabels, so index i
// names the same section in all three.
const QStringList captions{"General Information",
                           "System Requirements",
                           "What's new in this version?",
                           "Frequently Asked Questions",
                           "Support",
                           "Use and Distribution",
                           "Other Titles"};
// "What's new" has no file in the test folder.
const QString missingFile = "ReadMeFirstMac3";

// Gives the exact text written for a file, so the tests compare what is shown against the same
// string. For example, "ReadMeFirst6" gives "ReadMeFirst6 <b>not bold</b> &amp; <a href=\"x\">no
// link</a>\nsecond line of ReadMeFirst6\n". The file that is never written gives an empty string,
// which matches an empty area.
QString contentOf(const QString &file)
{
    if (file == missingFile)
        return QString();
    // Looks like markup on purpose: the help texts are shown exactly as written.
    return QStringLiteral("%1 <b>not bold</b> &amp; <a href=\"x\">no link</a>\nsecond line of %1\n")
        .arg(file);
}

} // namespace

// The help reader: the opening text, the sections, the web link and the appearance step.
class tst_help : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowAndControlsAsDrawn();
    void opensWithTheOpeningText();
    void sectionsReplaceTheText_data();
    void sectionsReplaceTheText();
    void sectionChosenByDragOffStillShows();
    void missingHelpFileGivesEmptyArea();
    void reopeningStartsAtTheOpeningText();
    void showingAgainKeepsTheSection();
    void appearance_data();
    void appearance();
    void webLinkOpensTheProductPage();
    void pointerTurnsIntoFingerOverLinks();
    void longTextScrollsDownwardsOnly();
    void hugeTextsAreShownBounded_data();
    void hugeTextsAreShownBounded();

private:
    wHelp *openHelp();
    QTemporaryDir m_resources;
    std::unique_ptr<UrlRecorder> m_urls;
};

void tst_help::initTestCase()
{
    QStringList files = sectionFiles;
    // The opening text shown before any section is chosen has a file but no link. With it the loop
    // sees eight names, and writes seven files because it skips missingFile.
    files << "ReadMeFirstMac0";
    for (const QString &f : files) {
        if (f == missingFile)
            continue;
        QFile out(m_resources.filePath(f + ".txt"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        QString text = contentOf(f);
        // "Other Titles" (section 6) gets 200 extra lines, so contentOf is only the beginning of
        // its text. This is why sectionsReplaceTheText tests section 6 only with startsWith.
        if (f == "ReadMeFirstMac8") // a long text, to see it scroll
            for (int i = 0; i < 200; ++i)
                text +=
                    QStringLiteral("Line %1 of a long list of other titles that goes on and on.\n").arg(i);
        out.write(text.toUtf8());
    }
}

void tst_help::init()
{
    TestSupport::resetProgram();
    // The font globals are set after the reset, so every test starts with Geneva at 12, the
    // "start-up values" row of appearance.
    mGlobals.sTheFont = "Geneva";
    mGlobals.iTheFontSize = 12;
    Resources::setFolder(m_resources.path());
    // A new recorder for each test, so opened starts empty; it catches the info URL's scheme and
    // mailto.
    m_urls = std::make_unique<UrlRecorder>(
        QStringList{QUrl(QString::fromUtf8(BuildConfig::infoUrl)).scheme(), QStringLiteral("mailto")});
}

void tst_help::cleanup()
{
    TestSupport::resetProgram();
    m_urls.reset();
    // The folder is cleared so that no later code reads this test's files.
    Resources::setFolder(QString());
}

wHelp *tst_help::openHelp()
{
    wHelp *w = Windows::show<wHelp>();
    // If the window is not exposed in time this returns nullptr, and the caller's QVERIFY(w) fails
    // the test instead of dereferencing it.
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

void tst_help::windowAndControlsAsDrawn()
{
    wHelp *w = openHelp();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Help"));
    QCOMPARE(w->contentSize(), QSize(700, 500));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->content()->palette().color(QPalette::Window), QColor(Qt::white));

    QCOMPARE(w->EditField1, w->content()->findChild<QPlainTextEdit *>("EditField1"));
    // Inside the 700 x 500 content the text area ends at x 694 (201 + 493) and y 469 (8 + 461).
    // The web link below it starts at y 473 and ends at 493.
    QCOMPARE(w->EditField1->geometry(), QRect(201, 8, 493, 461));
    QVERIFY(w->EditField1->isReadOnly());
    QCOMPARE(w->EditField1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(w->EditField1->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    QCOMPARE(w->EditField1->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    QCOMPARE(w->StaticText1, w->content()->findChild<LinkLabel *>("StaticText1"));
    QCOMPARE(w->StaticText1->geometry(), QRect(201, 473, 493, 20));
    QVERIFY(w->StaticText1->alignment() & Qt::AlignHCenter);
    QCOMPARE(w->StaticText1->palette().color(QPalette::WindowText), QColor(0xff, 0, 0));
    QVERIFY(w->StaticText1->font().underline());

    for (int i = 0; i < wHelp::sectionCount; ++i) {
        auto *l = w->content()->findChild<LinkLabel *>(QString("SectionLabel%1").arg(i + 1));
        QVERIFY(l);
        QCOMPARE(l, w->sectionLabels[i]);
        QCOMPARE(l->text(), captions[i]);
        // Labels stack 30 pixels apart: label 0 is at y 32 and label 6 at y 212.
        QCOMPARE(l->geometry(), QRect(20, 32 + 30 * i, 175, 20));
        QVERIFY(l->alignment() & Qt::AlignLeft);
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 0xff));
        QVERIFY(l->font().underline());
        // Each caption must fit the 175-pixel label in the label's own font.
        QVERIFY(l->fontMetrics().horizontalAdvance(l->text()) <= l->width());
    }
}

void tst_help::opensWithTheOpeningText()
{
    wHelp *w = openHelp();
    QVERIFY(w);
    QCOMPARE(w->EditField1->toPlainText(), contentOf("ReadMeFirstMac0"));
    QCOMPARE(w->StaticText1->text(), QString::fromUtf8(BuildConfig::webAddress));
}

void tst_help::sectionsReplaceTheText_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    // Columns index sectionLabels; 6 is "Other Titles" (the long file), and 1 then 1 clicks the
    // same section twice.
    QTest::newRow("Other Titles, then General Information") << 6 << 0;
    QTest::newRow("General Information, then Other Titles") << 0 << 6;
    QTest::newRow("System Requirements twice") << 1 << 1;
    QTest::newRow("Frequently Asked Questions, then Support") << 3 << 4;
    QTest::newRow("Support, then Use and Distribution") << 4 << 5;
}

void tst_help::sectionsReplaceTheText()
{
    QFETCH(int, first);
    QFETCH(int, second);
    wHelp *w = openHelp();
    QVERIFY(w);
    LinkDriver::click(w->sectionLabels[first]);
    QVERIFY(w->EditField1->toPlainText().startsWith(contentOf(sectionFiles[first])));
    LinkDriver::click(w->sectionLabels[second]);
    const QString shown = w->EditField1->toPlainText();
    QVERIFY(shown.startsWith(contentOf(sectionFiles[second])));
    // Only section 6 carries the appended lines, so every other section must match exactly.
    if (second != 6)
        QCOMPARE(shown, contentOf(sectionFiles[second]));
    // Each text begins with its file name and a space. Its absence shows the first text was
    // replaced, not added to; the check is skipped when both clicks choose the same section.
    if (first != second)
        QVERIFY(!shown.contains(sectionFiles[first] + " "));
    // Shown as written, never read as markup.
    QVERIFY(shown.contains("<b>not bold</b> &amp; <a href="));
    // Choosing sections never opens a URL.
    QVERIFY(m_urls->opened.isEmpty());
}

void tst_help::sectionChosenByDragOffStillShows()
{
    wHelp *w = openHelp();
    QVERIFY(w);
    // Pressed on "Support", released far away over the text area.
    LinkDriver::pressDragRelease(w->sectionLabels[4], w->EditField1->mapTo(w, QPoint(400, 400)));
    QCOMPARE(w->EditField1->toPlainText(), contentOf("ReadMeFirst6"));
    // Pressed on "Use and Distribution", released outside the window.
    LinkDriver::pressDragRelease(w->sectionLabels[5], QPoint(-200, w->height() + 100));
    QCOMPARE(w->EditField1->toPlainText(), contentOf("ReadMeFirst7"));
    // A press elsewhere that ends on a section link chooses nothing.
    LinkDriver::pressElsewhereReleaseOn(w->sectionLabels[0], QPoint(100, w->height() - 5));
    QCOMPARE(w->EditField1->toPlainText(), contentOf("ReadMeFirst7"));
}

void tst_help::missingHelpFileGivesEmptyArea()
{
    wHelp *w = openHelp();
    QVERIFY(w);
    LinkDriver::click(w->sectionLabels[0]);
    // A text is shown first, so the empty result below comes from the missing file and not from an
    // area that never loaded.
    QVERIFY(!w->EditField1->toPlainText().isEmpty());
    LinkDriver::click(w->sectionLabels[2]); // "What's new in this version?" has no file
    QCOMPARE(w->EditField1->toPlainText(), QString());

    // Without any help files at all the window opens empty.
    QTemporaryDir empty;
    // The empty folder is set before the window is closed and reopened. Windows::show on an open
    // window returns it unchanged (see showingAgainKeepsTheSection), so without the close the new
    // folder would never be read.
    Resources::setFolder(empty.path());
    Windows::close<wHelp>();
    TestSupport::settle();
    w = openHelp();
    QVERIFY(w);
    QCOMPARE(w->EditField1->toPlainText(), QString());
}

void tst_help::reopeningStartsAtTheOpeningText()
{
    wHelp *w = openHelp();
    QVERIFY(w);
    LinkDriver::click(w->sectionLabels[3]);
    QCOMPARE(w->EditField1->toPlainText(), contentOf("ReadMeFirstMac4"));
    w->close();
    TestSupport::settle();
    // After closing, Windows::find finds no help window, so the next openHelp starts again from
    // the opening text.
    QVERIFY(!Windows::find<wHelp>());
    w = openHelp();
    QVERIFY(w);
    QCOMPARE(w->EditField1->toPlainText(), contentOf("ReadMeFirstMac0"));
}

void tst_help::showingAgainKeepsTheSection()
{
    wHelp *w = openHelp();
    QVERIFY(w);
    LinkDriver::click(w->sectionLabels[1]);
    // Showing the open window again returns the same window and keeps the chosen section.
    QCOMPARE(Windows::show<wHelp>(), w);
    QCOMPARE(w->EditField1->toPlainText(), contentOf("ReadMeFirstMac2"));
}

void tst_help::appearance_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("textSize");
    QTest::addColumn<int>("sectionSize");

    // The text area and web link use the size plus 2 (12 gives 14, 10 gives 12); section labels
    // use the size itself.
    QTest::newRow("start-up values") << "Geneva" << 12 << 14 << 12;
    QTest::newRow("another face and size") << "DejaVu Serif" << 10 << 12 << 10;
}

void tst_help::appearance()
{
    QFETCH(QString, face);
    QFETCH(int, size);
    QFETCH(int, textSize);
    QFETCH(int, sectionSize);
    // Set before opening, because the check reads the fonts of a newly opened window.
    mGlobals.sTheFont = face;
    mGlobals.iTheFontSize = size;
    wHelp *w = openHelp();
    QVERIFY(w);
    QCOMPARE(w->EditField1->font().family(), face);
    QCOMPARE(w->EditField1->font().pixelSize(), textSize);
    QCOMPARE(w->StaticText1->font().family(), face);
    QCOMPARE(w->StaticText1->font().pixelSize(), textSize);
    QVERIFY(w->StaticText1->font().underline());
    for (LinkLabel *l : w->sectionLabels) {
        QCOMPARE(l->font().family(), face);
        QCOMPARE(l->font().pixelSize(), sectionSize);
        QVERIFY(l->font().underline());
    }
}

void tst_help::webLinkOpensTheProductPage()
{
    wHelp *w = openHelp();
    QVERIFY(w);
    LinkDriver::click(w->StaticText1);
    QCOMPARE(m_urls->opened, QList<QUrl>{QUrl(QString::fromUtf8(BuildConfig::infoUrl))});
    // A press on the web link that is released elsewhere (point 5, 5) still opens the URL, so
    // opened grows to two entries.
    LinkDriver::pressDragRelease(w->StaticText1, QPoint(5, 5));
    QCOMPARE(m_urls->opened.size(), 2);
    QCOMPARE(m_urls->opened.last(), QUrl(QString::fromUtf8(BuildConfig::infoUrl)));
    // The text shown is untouched by the link.
    QCOMPARE(w->EditField1->toPlainText(), contentOf("ReadMeFirstMac0"));
}

void tst_help::pointerTurnsIntoFingerOverLinks()
{
    wHelp *w = openHelp();
    QVERIFY(w);
    // Covers the seven section labels and the web link: eight labels in all.
    QList<LinkLabel *> links(w->sectionLabels.begin(), w->sectionLabels.end());
    links << w->StaticText1;
    for (LinkLabel *l : links) {
        QCOMPARE(l->cursor().shape(), Qt::ArrowCursor);
        LinkDriver::enter(l);
        QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
        LinkDriver::leave(l);
        QCOMPARE(l->cursor().shape(), Qt::ArrowCursor);
    }
}

void tst_help::longTextScrollsDownwardsOnly()
{
    wHelp *w = openHelp();
    QVERIFY(w);
    LinkDriver::click(w->sectionLabels[6]);
    // Events are processed so the scroll range reflects the long text before its maximum is read.
    QCoreApplication::processEvents();
    QVERIFY(w->EditField1->verticalScrollBar()->maximum() > 0);
    QVERIFY(w->EditField1->verticalScrollBar()->isVisible());
    QVERIFY(!w->EditField1->horizontalScrollBar()->isVisible());
    // Scrolled down, then another section starts at its top.
    w->EditField1->verticalScrollBar()->setValue(w->EditField1->verticalScrollBar()->maximum());
    LinkDriver::click(w->sectionLabels[0]);
    QCOMPARE(w->EditField1->verticalScrollBar()->value(), 0);
}

void tst_help::hugeTextsAreShownBounded_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("cut"); // whether the text is longer than the area shows

    // The rows bracket the length limit: 200 KiB of letters (204,800 characters) is expected whole
    // and 300 KiB (307,200) cut. The other rows test larger sizes, a single line and binary bytes.
    QTest::newRow("1 MB in one line of words") << "words" << qint64(1 << 20) << true;
    QTest::newRow("8 MB in one line without a blank") << "letters" << qint64(8 << 20) << true;
    QTest::newRow("50 MB in one line of words") << "words" << qint64(50 << 20) << true;
    QTest::newRow("1 MB of binary bytes") << "binary" << qint64(1 << 20) << true;
    QTest::newRow("300 KiB in one line without a blank") << "letters" << qint64(300 << 10) << true;
    QTest::newRow("200 KiB in one line without a blank") << "letters" << qint64(200 << 10) << false;
}

// A help text of any shape and size is shown bounded: of one longer than the area shows, its
// beginning and a note that the rest is left out; every line kept short enough to lay out at once.
void tst_help::hugeTextsAreShownBounded()
{
    QFETCH(QString, shape);
    QFETCH(qint64, bytes);
    QFETCH(bool, cut);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QByteArray block;
    if (shape == "words") {
        // Blocks are "divide " repeated 16,384 times (114,688 bytes), 65,536 'q' bytes, or 65,536
        // random bytes from seed 7, so the binary row is the same on every run.
        block = QByteArray("divide ").repeated(1 << 14);
    } else if (shape == "letters") {
        block = QByteArray(1 << 16, 'q');
    } else {
        QRandomGenerator random(7);
        block.resize(1 << 16);
        for (char &c : block)
            c = char(random.bounded(256));
    }
    QByteArray text;
    // The opening text and "General Information" get identical files, so the loop below checks
    // both the first view and a clicked section.
    for (const QString name : {"ReadMeFirstMac0.txt", "ReadMeFirstMac1.txt"}) {
        QFile f(folder.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (qint64 written = 0; written < bytes; written += block.size()) {
            // The last write is cut to the bytes still owed. For example, 204,800 letters take
            // three 65,536-byte blocks and then 8,192 bytes.
            const QByteArray part = block.left(int(std::min<qint64>(block.size(), bytes - written)));
            QCOMPARE(f.write(part), part.size());
            // Only the opening file's beginning is kept in memory, up to about twice the limit, so
            // the 50 MB rows are not held whole.
            if (name.endsWith("0.txt") && text.size() < 2 * maxShownCharacters)
                text += part;
        }
    }
    Resources::setFolder(folder.path());
    const QString written = QString::fromUtf8(text.left(2 * maxShownCharacters));

    wHelp *w = openHelp();
    QVERIFY(w);
    for (int shown = 0; shown < 2; ++shown) {
        if (shown == 1)
            LinkDriver::click(w->sectionLabels[0]); // "General Information"
        QString area = w->EditField1->toPlainText();
        const QStringList lines = area.split('\n');
        for (const QString &line : lines)
            QVERIFY2(line.size() <= maxShownLine, qPrintable(QString::number(line.size())));
        // The note, after a blank line, ends the area exactly when the text was cut.
        QCOMPARE(area.endsWith("\n\n" + readingLeftOutNote()), cut);
        if (cut)
            area.chop(2 + readingLeftOutNote().size());
        // One extra character is allowed per line for the line breaks that the area inserts.
        QVERIFY(area.size() <= maxShownCharacters + lines.size());
        // The text before the note is the text's beginning, only its long lines broken. (The area
        // gives back each line end it knows as a line feed, and a no-break space as a space.)
        static const QRegularExpression lineEnds("[\n\r\u2029]");
        const auto plain = [](QString t) { return t.remove(lineEnds).replace(QChar(0xa0), u' '); };
        const QString begin = plain(area);
        // A cut text must match the first maxShownCharacters of the file, and an uncut one the
        // whole beginning that was read.
        QCOMPARE(begin, plain(written.left(cut ? maxShownCharacters : written.size())));
        // More than three quarters of the limit must survive, so the bound does not throw away
        // most of the text.
        QVERIFY(begin.size() > maxShownCharacters * 3 / 4);
    }
}

int main(int argc, char **argv)
{
    // The program's App is built before the test object and runs for the whole of qExec, which
    // calls the private slots in order.
    App app(argc, argv);
    tst_help test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_help.moc"
