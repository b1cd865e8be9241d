/*
 * Tests the end-of-round results window with Qt Test, with its outside inputs replaced.
 * initTestCase points Resources at a temporary folder holding the two sound files and the award
 * star picture. init swaps the clock for the moment held in m_now and the certificate printer for
 * a factory that writes numbered PDF files. setRound loads a finished round into the globals
 * before each window is shown. The tests check the labels and layout, and the name section that
 * grows the window for printing. They read the certificate's text and pictures back through
 * pdftotext and pdfimages when installed. They also check each way the window closes, including
 * that a score report is sent exactly once.
 */
#include "core/platform/Clock.h"
#include "core/report/ScoreReport.h"
#include "core/state/Globals.h"
#include "gui/info/wHelp.h"
#include "gui/kit/Menu.h"
#include "gui/kit/Resources.h"
#include "gui/kit/Windows.h"
#include "gui/results/Certificate.h"
#include "gui/results/EndGame.h"
#include "gui/setup/chooseLevel.h"
#include "shell/App.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::soundsPlayed;

namespace
{

// Holds one round's outcome as the results window reads it: the mode string, whether the clock
// ran, the score out of the total, and the elapsed time as seconds, minutes and hours.
struct RoundState {
    QString mode;
    bool timerOn;
    int score, total, s, m, h;
};

void setRound(const RoundState &r)
{
    mGlobals.mode = r.mode;
    mGlobals.isTimerOn = r.timerOn;
    mGlobals.score = r.score;
    mGlobals.iTotalProbs = r.total;
    // Remaining problems are set to zero for every round, whatever the row gives.
    mGlobals.iRemainingProbs = 0;
    mGlobals.seconds = r.s;
    mGlobals.minutes = r.m;
    mGlobals.Hours = r.h;
}

// The text of a printed page, or a null string when the PDF tools are missing.
QString pdfText(const QString &path)
{
    // A null string lets callers skip their page checks when pdftotext cannot be found.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        return QString();
    QProcess p;
    // -layout keeps the page's spacing, and "-" sends the text to standard output. The output is
    // read after a wait capped at 30 seconds.
    p.start("pdftotext", {"-layout", path, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfImageCount(const QString &path)
{
    // pdfimages is not looked up here. The only caller skips the test first when either tool is
    // missing.
    QProcess p;
    p.start("pdfimages", {"-list", path});
    // Worked example: with one picture the listing has three lines, giving 1; with none it has two
    // lines, giving 0.
    p.waitForFinished(30000);
    // Two heading lines, then one line per picture.
    return int(QString::fromUtf8(p.readAllStandardOutput()).trimmed().split('\n').size()) - 2;
}

} // namespace

// Registers RoundState with the meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(RoundState)

// The results window: its lines, the name section and printing, and its ways of closing.
class tst_endgame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensWithTheResults_data();
    void opensWithTheResults();
    void controlsWhereTheWindowWasDrawn_data();
    void controlsWhereTheWindowWasDrawn();
    void printOpensTheNameSection();
    void returnPrintsOnlyWithTheNameSectionOpen();
    void certificateCarriesTheLines_data();
    void certificateCarriesTheLines();
    void reportingOpensTheNameSectionAtOnce();
    void againShowsTheSetupWindow();
    void everyWayOfQuittingClosesOnce_data();
    void everyWayOfQuittingClosesOnce();
    void closingReportsOnce_data();
    void closingReportsOnce();

private:
    void printToPdf();

    // Lives for the whole test case and holds the sound files and award picture that Resources
    // reads from.
    QTemporaryDir m_resources;
    // Recreated in every init, so each test's certificates start again at 1.pdf in an empty
    // folder.
    std::unique_ptr<QTemporaryDir> m_out;
    // Counts printer requests and also numbers the PDF files. The cancelled-dialog printer in one
    // test raises it too.
    int m_printed = 0;
    // The moment the replaced clock returns. Tests move it forward to see a later time on the next
    // opening.
    QDateTime m_now;
};

void tst_endgame::initTestCase()
{
    QVERIFY(m_resources.isValid());
    // The same bytes are written to chime.wav and beepSnd.wav, so both named sounds have a file in
    // the temporary folder.
    QByteArray wave("RIFF");
    wave += QByteArray::fromHex("24000000") + "WAVEfmt " +
            QByteArray::fromHex("10000000010001001f0000003e00000002001000") + "data" +
            QByteArray::fromHex("00000000");
    for (const char *name : {"chime", "beepSnd"}) {
        QFile f(m_resources.filePath(QString::fromLatin1(name) + ".wav"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wave);
    }
    // The award star is the only picture, so a printed picture means a perfect round.
    QImage star(40, 40, QImage::Format_RGB32);
    star.fill(Qt::yellow);
    QVERIFY(star.save(m_resources.filePath("pAwardStarPrint.bmp"), "BMP"));
    // Set once for every test, since m_resources lives as long as the test object.
    Resources::setFolder(m_resources.path());

    // A fixed moment and a locale whose short forms are known.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_endgame::init()
{
    TestSupport::resetProgram();
    // The lambda reads m_now at each call, so setting it on the next line, or moving it during a
    // test, changes what the window sees.
    Clock::now.replace([this] { return m_now; });
    m_now = QDateTime(QDate(2026, 1, 2), QTime(15, 4));
    m_out = std::make_unique<QTemporaryDir>();
    m_printed = 0;
    // Installed in every init because cleanup restores the real printer and a test may replace it.
    printToPdf();
}

void tst_endgame::cleanup()
{
    TestSupport::resetProgram();
    Certificate::printer.restore();
}

// Printing goes to numbered PDF files instead of the print dialog.
void tst_endgame::printToPdf()
{
    Certificate::printer.replace([this]() -> std::unique_ptr<QPagedPaintDevice> {
        // m_printed is raised before the name is formed, so the first certificate is 1.pdf and the
        // second is 2.pdf.
        auto pdf = std::make_unique<QPdfWriter>(m_out->filePath(QString::number(++m_printed) + ".pdf"));
        pdf->setPageSize(QPageSize(QPageSize::Letter));
        pdf->setResolution(72);
        return pdf;
    });
}

void tst_endgame::opensWithTheResults_data()
{
    QTest::addColumn<RoundState>("round");
    QTest::addColumn<QString>("scoreLine");
    QTest::addColumn<QString>("practiceLine");
    QTest::addColumn<bool>("timeShown");
    QTest::addColumn<QString>("timeLine");

    // The time line is built from h, m and s. Worked examples: 45 seconds alone gives "45
    // seconds", 1 hour 0 minutes 5 seconds gives "1:00:05", and 2 minutes 5 seconds gives "2:05".
    // A single second still reads "1 seconds".
    QTest::newRow("simple, 45 seconds")
        << RoundState{"simple", true, 7, 10, 45, 0, 0} << "You scored 7 out of 10 questions"
        << "practicing simple division." << true << "Your time was 45 seconds.";
    QTest::newRow("long, one second")
        << RoundState{"long", true, 10, 10, 1, 0, 0} << "You scored 10 out of 10 questions"
        << "practicing long division with no remainders." << true << "Your time was 1 seconds.";
    QTest::newRow("remainders, over an hour")
        << RoundState{"longwremainders", true, 60, 75, 5, 0, 1} << "You scored 60 out of 75 questions"
        << "practicing long division with remainders." << true << "Your time was 1:00:05.";
    // With the clock off, the time label is hidden but keeps its placeholder text. An empty mode
    // leaves the practice line's placeholder in place.
    QTest::newRow("clock off") << RoundState{"simple", false, 3, 20, 0, 0, 0}
                               << "You scored 3 out of 20 questions"
                               << "practicing simple division." << false << "Your time was __ seconds.";
    QTest::newRow("unknown kind keeps the first text")
        << RoundState{"", true, 0, 10, 5, 2, 0} << "You scored 0 out of 10 questions"
        << "practicing _____." << true << "Your time was 2:05.";
}

void tst_endgame::opensWithTheResults()
{
    QFETCH(RoundState, round);
    QFETCH(QString, scoreLine);
    QFETCH(QString, practiceLine);
    QFETCH(bool, timeShown);
    QFETCH(QString, timeLine);

    setRound(round);
    EndGame *w = Windows::show<EndGame>();
    QCOMPARE(w->windowTitle(), QString("Zorvadi Results"));
    QCOMPARE(w->contentSize(), QSize(487, 197));
    // There is no close button, so the window is left only through its own buttons or a quit.
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(w->StaticText1->text(), scoreLine);
    QCOMPARE(w->StaticText2->text(), practiceLine);
    // isVisibleTo(w) judges visibility relative to the window, not the screen.
    QCOMPARE(w->StaticText3->isVisibleTo(w), timeShown);
    QCOMPARE(w->StaticText3->text(), timeLine);
    QCOMPARE(w->StaticText4->text(), QString("Time and Date"));
    QCOMPARE(w->StaticText5->text(), QString("Your name:"));
    QVERIFY(w->BevelButton1->isVisibleTo(w));
    // The name field, the second Print and the hidden OK all start disabled in the short form.
    QVERIFY(!w->EditField1->isEnabled());
    QVERIFY(!w->BevelButton4->isEnabled());
    QVERIFY(!w->PushButton4->isEnabled());
    // Opening the window is expected to play exactly one sound, the chime.
    QCOMPARE(soundsPlayed(), QStringList{"chime"});
    // Nothing the window shows changes the round's state.
    QCOMPARE(mGlobals.score, round.score);
    QCOMPARE(mGlobals.seconds, round.s);
}

void tst_endgame::controlsWhereTheWindowWasDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("px");

    // Rectangles are in content coordinates. Canvas1 starts off the top-left corner, and controls
    // from StaticText5 down reach below the 197-high short form. PushButton3 and PushButton4 at x
    // 536 lie past the 487-wide window.
    QTest::newRow("Canvas1") << "Canvas1" << QRect(-8, -6, 20, 310) << "" << 0;
    QTest::newRow("Canvas2") << "Canvas2" << QRect(152, 15, 178, 156) << "" << 0;
    QTest::newRow("StaticText1") << "StaticText1" << QRect(17, 15, 464, 30) << "" << 24;
    QTest::newRow("StaticText2") << "StaticText2" << QRect(17, 50, 464, 60) << "" << 24;
    QTest::newRow("StaticText3") << "StaticText3" << QRect(17, 114, 464, 30) << "" << 24;
    QTest::newRow("BevelButton1") << "BevelButton1" << QRect(52, 151, 92, 31) << "Print" << 18;
    QTest::newRow("BevelButton2") << "BevelButton2" << QRect(197, 151, 92, 31) << "Again" << 18;
    QTest::newRow("BevelButton3") << "BevelButton3" << QRect(342, 151, 92, 31) << "Quit" << 18;
    QTest::newRow("StaticText5") << "StaticText5" << QRect(51, 194, 246, 30) << "Your name:" << 24;
    QTest::newRow("EditField1") << "EditField1" << QRect(52, 228, 383, 30) << "" << 24;
    QTest::newRow("StaticText4") << "StaticText4" << QRect(53, 263, 277, 30) << "" << 24;
    QTest::newRow("BevelButton4") << "BevelButton4" << QRect(342, 263, 92, 31) << "Print" << 18;
    QTest::newRow("PushButton3") << "PushButton3" << QRect(536, 314, 69, 20) << "Print" << 12;
    QTest::newRow("PushButton4") << "PushButton4" << QRect(536, 478, 69, 20) << "OK" << 12;
}

void tst_endgame::controlsWhereTheWindowWasDrawn()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(int, px);
    setRound({"simple", true, 1, 10, 3, 0, 0});
    EndGame *w = Windows::show<EndGame>();
    QWidget *c = w->content()->findChild<QWidget *>(name);
    QVERIFY(c);
    QCOMPARE(c->parentWidget(), w->content());
    QCOMPARE(c->geometry(), rect);
    // A px of 0 skips the font check. Captions are compared only for push buttons, so the empty
    // texts given for labels and canvases are never checked.
    if (px)
        QCOMPARE(c->font().pixelSize(), px);
    if (auto *b = qobject_cast<QPushButton *>(c))
        QCOMPARE(b->text(), text);
}

void tst_endgame::printOpensTheNameSection()
{
    setRound({"simple", true, 9, 10, 45, 0, 0});
    EndGame *w = Windows::show<EndGame>();
    QTest::mouseClick(w->BevelButton1, Qt::LeftButton);
    // Opening the name section grows the content from 197 to 302 pixels high, a gain of 105, which
    // uncovers the name label, field, time label and second Print. Nothing is printed yet.
    QCOMPARE(w->contentSize(), QSize(487, 302));
    QVERIFY(w->EditField1->isEnabled());
    QVERIFY(w->BevelButton4->isEnabled());
    QVERIFY(w->PushButton4->isEnabled());
    QVERIFY(!w->PushButton3->isVisibleTo(w));
    // The time label takes its text from the replaced clock when the section opens, in the German
    // short form with two spaces between date and time.
    QCOMPARE(w->StaticText4->text(), QString("02.01.26  15:04"));
    QCOMPARE(w->focusWidget(), w->EditField1);
    QVERIFY(w->EditField1->text().isEmpty());
    QCOMPARE(m_printed, 0);

    QTest::keyClicks(w->EditField1, "Ann Lee");
    QTest::mouseClick(w->BevelButton4, Qt::LeftButton);
    QCOMPARE(m_printed, 1);
    // Back to the short form, the name kept, "Print" ready to open the section again.
    QCOMPARE(w->contentSize(), QSize(487, 197));
    QVERIFY(w->PushButton3->isVisibleTo(w));
    QVERIFY(!w->PushButton4->isEnabled());
    QVERIFY(!w->BevelButton4->isEnabled());
    QCOMPARE(w->EditField1->text(), QString("Ann Lee"));

    // A second certificate carries the date and time of its own "Print".
    m_now = m_now.addSecs(3600);
    QTest::mouseClick(w->BevelButton1, Qt::LeftButton);
    // Moving the clock an hour changes only the hour in the label, so the time is read again at
    // each opening.
    QCOMPARE(w->StaticText4->text(), QString("02.01.26  16:04"));
    QCOMPARE(w->EditField1->text(), QString("Ann Lee"));
    // Return in the name field prints, just as the second Print button does.
    QTest::keyClick(w->EditField1, Qt::Key_Return);
    QCOMPARE(m_printed, 2);
    const QString page = pdfText(m_out->filePath("2.pdf"));
    if (!page.isNull())
        QVERIFY(page.contains("02.01.26  16:04") || page.contains("02.01.26 16:04"));
}

// Return goes to the hidden "OK" only while the name section is open.
void tst_endgame::returnPrintsOnlyWithTheNameSectionOpen()
{
    setRound({"simple", true, 9, 10, 45, 0, 0});
    EndGame *w = Windows::show<EndGame>();
    // In the short form, Return neither prints nor opens the section.
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(m_printed, 0);
    QCOMPARE(w->contentSize(), QSize(487, 197));

    QTest::mouseClick(w->BevelButton1, Qt::LeftButton);
    QTest::keyClick(w->EditField1, Qt::Key_Return);
    QCOMPARE(m_printed, 1);
    QCOMPARE(w->contentSize(), QSize(487, 197));
    // After printing, Return on the window or in the still-filled field prints nothing until Print
    // reopens the section.
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w->EditField1, Qt::Key_Return);
    QCOMPARE(m_printed, 1);

    // A cancelled print dialog still returns the window to its short form.
    Certificate::printer.replace([this]() -> std::unique_ptr<QPagedPaintDevice> {
        // The null device is the cancelled dialog. The counter still records the request, so the
        // test can see a print was attempted.
        ++m_printed;
        return nullptr;
    });
    QTest::mouseClick(w->BevelButton1, Qt::LeftButton);
    QTest::keyClicks(w->EditField1, "Bo");
    QTest::keyClick(w->EditField1, Qt::Key_Return);
    QCOMPARE(m_printed, 2);
    QCOMPARE(w->contentSize(), QSize(487, 197));
    QCOMPARE(w->EditField1->text(), QString("Bo"));
}

void tst_endgame::certificateCarriesTheLines_data()
{
    QTest::addColumn<RoundState>("round");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("notPrinted");
    QTest::addColumn<int>("pictures");

    // The perfect round expects one picture, the award star, and its time line. With the clock off
    // the time line must be absent, and 9 of 10 prints no picture.
    QTest::newRow("perfect, clock on") << RoundState{"simple", true, 10, 10, 5, 2, 0} << "Ann"
                                       << QStringList{"Ann", "You scored 10 out of 10 questions",
                                                      "practicing simple division.", "Your time was 2:05."}
                                       << QStringList{} << 1;
    QTest::newRow("one wrong, clock off") << RoundState{"long", false, 9, 10, 0, 0, 0} << "Bo"
                                          << QStringList{"Bo", "You scored 9 out of 10 questions",
                                                         "practicing long division with no remainders."}
                                          << QStringList{"Your time was"} << 0;
}

void tst_endgame::certificateCarriesTheLines()
{
    QFETCH(RoundState, round);
    QFETCH(QString, name);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, notPrinted);
    QFETCH(int, pictures);
    // Skips rather than fails where the tools are absent, since both the text and picture checks
    // need them.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("pdfimages").isEmpty())
        QSKIP("the PDF tools are not installed");

    setRound(round);
    EndGame *w = Windows::show<EndGame>();
    QTest::mouseClick(w->BevelButton1, Qt::LeftButton);
    QTest::keyClicks(w->EditField1, name);
    QTest::keyClick(w->EditField1, Qt::Key_Return);
    QCOMPARE(m_printed, 1);
    const QString path = m_out->filePath("1.pdf");
    // simplified() collapses the layout's runs of spaces and line breaks, so expected lines still
    // match when the page spaces or wraps them.
    const QString page = pdfText(path).simplified();
    for (const QString &line : printed)
        QVERIFY2(page.contains(line), qPrintable(line + " missing from: " + page));
    for (const QString &line : notPrinted)
        QVERIFY2(!page.contains(line), qPrintable(line + " printed in: " + page));
    QVERIFY(page.contains("02.01.26"));
    QCOMPARE(pdfImageCount(path), pictures);
}

// With score reporting on, the name section is open from the start and "Print" is gone.
void tst_endgame::reportingOpensTheNameSectionAtOnce()
{
    setRound({"simple", true, 9, 10, 45, 0, 0});
    // Both the flag and a program id are set, as in closingReportsOnce, where the id prefixes the
    // sent report.
    mGlobals.bTalliboxActive = true;
    mGlobals.sTalliboxProgID = "room12";
    EndGame *w = Windows::show<EndGame>();
    QCOMPARE(w->contentSize(), QSize(487, 302));
    QVERIFY(!w->BevelButton1->isVisibleTo(w));
    QVERIFY(!w->PushButton3->isVisibleTo(w));
    QVERIFY(w->EditField1->isEnabled());
    QCOMPARE(w->focusWidget(), w->EditField1);
    QCOMPARE(w->StaticText4->text(), QString("02.01.26  15:04"));
    QCOMPARE(soundsPlayed(), QStringList{"chime"});

    QTest::keyClicks(w->EditField1, "Ann");
    QTest::keyClick(w->EditField1, Qt::Key_Return);
    QCOMPARE(m_printed, 1);
    QCOMPARE(w->contentSize(), QSize(487, 197));
    // Only one certificate from this window: the first "Print" stays hidden.
    QVERIFY(!w->BevelButton1->isVisibleTo(w));
    // A second Return after printing does nothing, so at most one certificate comes from this
    // window.
    QTest::keyClick(w->EditField1, Qt::Key_Return);
    QCOMPARE(m_printed, 1);
    mGlobals.bTalliboxActive = false; // no report leaves this test
}

void tst_endgame::againShowsTheSetupWindow()
{
    setRound({"long", false, 4, 25, 0, 0, 0});
    mGlobals.bUserTurnedOffTimer = true;
    EndGame *w = Windows::show<EndGame>();
    // The QPointer turns null once the window is deleted, which is how the test sees that Again
    // destroyed it.
    QPointer<EndGame> guard(w);
    // Closes are counted before the click, so only the close caused here is measured.
    const int closes = TestSupport::windowsClosed().count("EndGame");
    QTest::mouseClick(w->BevelButton2, Qt::LeftButton);
    // Lets deferred deletion and window changes run before the checks.
    TestSupport::settle();
    QVERIFY(!guard);
    QVERIFY(!Windows::find<EndGame>());
    QCOMPARE(TestSupport::windowsClosed().count("EndGame"), closes + 1);
    auto *setup = Windows::find<chooseLevel>();
    QVERIFY(setup);
    QVERIFY(setup->isVisible());
    // The set-up window offers the round again and has reset the score for the next one.
    QVERIFY(setup->numberButtons[2]->isChecked());
    QVERIFY(setup->RadioButton2->isChecked());
    QVERIFY(setup->RadioButton16->isChecked());
    QCOMPARE(mGlobals.score, 0);
    // Again must not ask the program to quit, unlike the quitting ways tested below.
    QVERIFY(!App::quitRequested());
}

// Closes the results window one of the ways a pupil can: "again" (the Again button), "button"
// (the Quit button), "mQuit" (a quit request), "menu" (Quit Zorvadi in the File menu).
static void closeResults(EndGame *w, const QString &how)
{
    if (how == "again")
        QTest::mouseClick(w->BevelButton2, Qt::LeftButton);
    else if (how == "button")
        QTest::mouseClick(w->BevelButton3, Qt::LeftButton);
    else if (how == "mQuit")
        App::mQuit();
    else
        Menu::instance().FileQuit->trigger();
    // settle runs after every way of closing, before the caller checks the outcome.
    TestSupport::settle();
}

void tst_endgame::everyWayOfQuittingClosesOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Quit button") << "button";
    QTest::newRow("quit request") << "mQuit";
    QTest::newRow("Quit Zorvadi menu item") << "menu";
}

void tst_endgame::everyWayOfQuittingClosesOnce()
{
    QFETCH(QString, how);
    setRound({"simple", true, 9, 10, 45, 0, 0});
    EndGame *w = Windows::show<EndGame>();
    QPointer<EndGame> guard(w);
    // A help window is opened too, so the test can check that quitting closes other windows as
    // well.
    QPointer<wHelp> help(Windows::show<wHelp>());
    const int closes = TestSupport::windowsClosed().count("EndGame");
    closeResults(w, how);
    QVERIFY(App::quitRequested());
    QVERIFY(!guard);
    QVERIFY(!help);
    QCOMPARE(TestSupport::windowsClosed().count("EndGame"), closes + 1);
    App::mQuit(); // a second request finds nothing left to close
    QCOMPARE(TestSupport::windowsClosed().count("EndGame"), closes + 1);
}

void tst_endgame::closingReportsOnce_data()
{
    QTest::addColumn<QString>("how");
    // Again is included even though it does not quit, because closing by any way must still send
    // the report.
    QTest::newRow("Again") << "again";
    QTest::newRow("Quit button") << "button";
    QTest::newRow("quit request") << "mQuit";
    QTest::newRow("Quit Zorvadi menu item") << "menu";
}

// With reporting on, the round is reported exactly once when the window closes, whichever way,
// with the name as typed and the window's own lines.
void tst_endgame::closingReportsOnce()
{
    QFETCH(QString, how);
    setRound({"simple", true, 9, 10, 45, 0, 0});
    mGlobals.bTalliboxActive = true;
    mGlobals.sTalliboxProgID = "room12";
    EndGame *w = Windows::show<EndGame>();
    // Typed straight away, because with reporting on the name field is open from the start.
    QTest::keyClicks(w->EditField1, "Ann");
    // The expected record is built from the window's own labels before the window closes and its
    // labels go away.
    const QString record = mBuildReportRecord("Ann", w->StaticText1->text(), w->StaticText2->text(),
                                              w->StaticText3->text(), w->StaticText4->text());
    QVERIFY(TestSupport::reportsSent().isEmpty());
    closeResults(w, how);
    App::mQuit(); // nothing left to close, nothing more to report
    TestSupport::settle();
    // Expects exactly one report, prefixed with the program id and ": ", even after the extra quit
    // request.
    QCOMPARE(TestSupport::reportsSent(), QStringList{"room12: " + record});
    // Fixes the record's field order: the typed name first, then a fixed program field, then the
    // score line, separated by commas.
    QVERIFY(record.startsWith("Ann,Zorvadi 3.3,You scored 9 out of 10 questions"));
}

// QTEST_MAIN supplies main and creates its own application object, unlike the goals test, which
// constructs App.
QTEST_MAIN(tst_endgame)
#include "tst_endgame.moc"
