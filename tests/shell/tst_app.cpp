/*
 * Tests the program's start-up, its menus, and the way windows are opened, reused, closed and
 * quit, all inside the single App built in main. Before each test, init resets the program and
 * redirects App's hooks. The key-file folder and system key-file path point at two temporary
 * folders, emptied each time, and the version query returns nothing, which lets start() go ahead.
 * Start-up tests call start() or Event_Open and read results from mGlobals, ReportKey and the
 * shown messages. Window tests use ProbeWindow's counters to see how often the open and close
 * steps run.
 */
#include "core/report/ReportKey.h"
#include "core/state/Globals.h"
#include "gui/drills/MainWindow.h"
#include "gui/drills/MainWindow2.h"
#include "gui/drills/MainWindow3.h"
#include "gui/info/wAbout.h"
#include "gui/info/wEdGoals.h"
#include "gui/info/wHelp.h"
#include "gui/kit/Menu.h"
#include "gui/kit/Windows.h"
#include "gui/results/EndGame.h"
#include "gui/setup/chooseLevel.h"
#include "shell/App.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

// A window that counts its open and close steps, to watch the window-instance rule.
class ProbeWindow : public ZWindow
{
    Q_OBJECT
public:
    ProbeWindow() { setContentSize(200, 100); }
    // Each step bumps its counter, so tests can tell a step that ran once from one that ran again.
    void Event_Open() override { ++opened; }
    void Event_Close() override { ++closed; }
    // Static, so the counts add up over every ProbeWindow instance; init sets both to zero before
    // each test.
    static inline int opened = 0;
    static inline int closed = 0;
};

// Start-up, the menus, the window-instance rule and quitting.
class tst_app : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void versionCheck_data();
    void versionCheck();
    void startupSetsFontsAndRunsTheKeyFileCheck_data();
    void startupSetsFontsAndRunsTheKeyFileCheck();
    void keyFileBesideTheProgramFirstThenTheSystems_data();
    void keyFileBesideTheProgramFirstThenTheSystems();
    void passphraseIsKeptApartAndShortOnesRefused_data();
    void passphraseIsKeptApartAndShortOnesRefused();
    void onlyTheSetupWindowOpensAtStartup();

    void menuBarHoldsTheItemsInOrder();
    void menuBarOverflowButtonShowsTheStylesIcon();
    void menuEnablingFollowsTheFrontWindow_data();
    void menuEnablingFollowsTheFrontWindow();
    void menuCommandsShowTheirWindowOnce_data();
    void menuCommandsShowTheirWindowOnce();
    void endThisRoundGoesToTheFrontDrillWindow();

    void secondRequestReturnsTheOpenWindow();
    void closedWindowComesBackFresh();
    void closeStepRunsOnce();
    void userCannotCloseAWindowWithoutCloseBox_data();
    void userCannotCloseAWindowWithoutCloseBox();
    void quitClosesEveryWindowThenEnds();

private:
    // One temporary folder for the whole run, standing for the folder beside the program; it
    // persists across tests, which is why init deletes the key file in it.
    QTemporaryDir m_keyDir;
    QTemporaryDir m_systemDir; // stands for /etc/zorvadi
};

void tst_app::init()
{
    TestSupport::resetProgram();
    ProbeWindow::opened = ProbeWindow::closed = 0;
    // The hook returns a copy of the path captured here.
    App::keyFileFolder.replace([f = QString(m_keyDir.path())] { return f; });
    // Removes a key file written by a previous row, so a row without a key file really has none.
    QFile::remove(m_keyDir.filePath("TalliboxKeyFile"));
    App::systemKeyFile.replace([f = QString(m_systemDir.filePath("TalliboxKeyFile"))] { return f; });
    QFile::remove(m_systemDir.filePath("TalliboxKeyFile"));
    // The default query fails with an empty optional; versionCheck shows that start-up goes on in
    // that case, so other tests' start() calls succeed.
    App::versionQuery.replace([] { return std::optional<qint32>(); });
}

// Resets again after each test, so windows and globals it left do not reach the next one.
void tst_app::cleanup()
{
    TestSupport::resetProgram();
}

void tst_app::versionCheck_data()
{
    QTest::addColumn<std::optional<qint32>>("version");
    QTest::addColumn<bool>("starts");

    // An empty result means the version could not be read; start-up goes on anyway.
    QTest::newRow("query fails") << std::optional<qint32>() << true;
    // Rows are named after the version each value encodes; the values below the 10.7.0 row, and
    // -1, stop start-up.
    QTest::newRow("10.6.8") << std::optional<qint32>(0x1068) << false;
    QTest::newRow("10.0.0") << std::optional<qint32>(0x1000) << false;
    QTest::newRow("negative") << std::optional<qint32>(-1) << false;
    QTest::newRow("10.7.0") << std::optional<qint32>(0x1070) << true;
    QTest::newRow("10.15.7") << std::optional<qint32>(0x10f7) << true;
}

void tst_app::versionCheck()
{
    QFETCH(std::optional<qint32>, version);
    QFETCH(bool, starts);
    // Replaces the default failing query with this row's value.
    App::versionQuery.replace([version] { return version; });

    // The running application object is the App made in main, so the cast holds.
    auto *app = static_cast<App *>(QCoreApplication::instance());
    QCOMPARE(app->start(), starts);
    QCOMPARE(App::quitRequested(), !starts);
    QCOMPARE(Windows::find<chooseLevel>() != nullptr, starts);
    // The version read is kept in mGlobals even when it stops start-up.
    if (version)
        QCOMPARE(mGlobals.sysVersion, *version);
    if (starts) {
        QVERIFY(TestSupport::messagesShown().isEmpty());
    } else {
        // A refusal shows exactly one message; only its start and end are compared, not the part
        // between them.
        QCOMPARE(TestSupport::messagesShown().size(), 1);
        const QString text = TestSupport::messagesShown().first();
        QVERIFY2(text.startsWith("This version of this program requires Mac OS X 10.7 or higher.  "
                                 "Please visit the program home page at "),
                 qPrintable(text));
        QVERIFY(text.endsWith(" for information about other versions of this program."));
        // Start-up stops at the check: the font settings are never made.
        QVERIFY(mGlobals.sTheFont.isEmpty());
    }
}

void tst_app::startupSetsFontsAndRunsTheKeyFileCheck_data()
{
    QTest::addColumn<QByteArray>("keyFile"); // empty: no key file at all
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("group");

    QTest::newRow("no key file") << QByteArray() << false << QString();
    QTest::newRow("one line") << QByteArray("Tallibox\n") << false << QString();
    // A four-character group is kept but leaves reporting off; five characters turn it on.
    QTest::newRow("four characters") << QByteArray("Tallibox\nroom\n") << false << QString("room");
    QTest::newRow("five characters") << QByteArray("Tallibox\nroom5\n") << true << QString("room5");
    QTest::newRow("three lines") << QByteArray("Tallibox\nclass4b\nthe passphrase of 4b\n") << true
                                 << QString("class4b");
    // Key files as other editors save them, and files that are not text.
    QTest::newRow("CR line ends") << QByteArray("Tallibox\rclass4b\rthe passphrase of 4b\r") << true
                                  << QString("class4b");
    // A UTF-8 byte-order mark is skipped, and CRLF line ends are read like LF and CR.
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xef\xbb\xbfTallibox\r\nclass4b\r\n") << true << QString("class4b");
    // Encodes the same two lines as UTF-16 in the given byte order, with or without a byte-order
    // mark, so both orders must be recognised even with no mark.
    const auto utf16 = [](QStringEncoder::Encoding order, bool mark) {
        QStringEncoder encoder(order, mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
        return QByteArray(encoder(QStringLiteral("Tallibox\nclass4b\n")));
    };
    QTest::newRow("UTF-16LE with a byte-order mark")
        << utf16(QStringEncoder::Utf16LE, true) << true << QString("class4b");
    QTest::newRow("UTF-16BE without a byte-order mark")
        << utf16(QStringEncoder::Utf16BE, false) << true << QString("class4b");
    // The NUL is appended as a char, since a string literal would end at it; a group containing it
    // leaves reporting off and the group empty.
    QTest::newRow("NUL in the group") << QByteArray("Tallibox\nclass") + '\0' + "4b\n" << false << QString();
    // The lone high byte does not form valid UTF-8, so the group is refused and left empty.
    QTest::newRow("group not UTF-8") << QByteArray("Tallibox\nKlasse \xe4\n") << false << QString();
}

void tst_app::startupSetsFontsAndRunsTheKeyFileCheck()
{
    QFETCH(QByteArray, keyFile);
    QFETCH(bool, active);
    QFETCH(QString, group);
    // Nothing is written for an empty row, so there is no key file at all.
    if (!keyFile.isEmpty()) {
        QFile f(m_keyDir.filePath("TalliboxKeyFile"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(keyFile);
    }
    // Left-overs from before start-up are reset before the key file is read.
    mGlobals.bTalliboxActive = true;
    mGlobals.sTalliboxProgID = "stale group";

    // Calls App's open step directly; the fonts are compared because this step sets them along
    // with reading the key file.
    static_cast<App *>(QCoreApplication::instance())->Event_Open();
    QCOMPARE(mGlobals.sTheFont, QString("Geneva"));
    QCOMPARE(mGlobals.iTheFontSize, 12);
    QCOMPARE(mGlobals.bTalliboxActive, active);
    QCOMPARE(mGlobals.sTalliboxProgID, group);
}

void tst_app::keyFileBesideTheProgramFirstThenTheSystems_data()
{
    QTest::addColumn<QByteArray>("beside"); // empty: none beside the program
    QTest::addColumn<QByteArray>("system"); // empty: none in the system's place
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("group");

    // Any first line is accepted: "key" here, "Tallibox" in the rows above.
    QTest::newRow("beside the program only")
        << QByteArray("key\nbeside12\n") << QByteArray() << true << QString("beside12");
    QTest::newRow("in the system's place only")
        << QByteArray() << QByteArray("key\nsystem12\n") << true << QString("system12");
    QTest::newRow("both: the one beside the program")
        << QByteArray("key\nbeside12\n") << QByteArray("key\nsystem12\n") << true << QString("beside12");
    // A key file beside the program is the one meant even when it cannot be used.
    QTest::newRow("one line beside the program, none taken from the system's")
        << QByteArray("beside12\n") << QByteArray("key\nsystem12\n") << false << QString();
    QTest::newRow("in the system's place, CR line ends")
        << QByteArray() << QByteArray("key\rsystem12\r") << true << QString("system12");
    QTest::newRow("in the system's place, not text")
        << QByteArray() << QByteArray("key\nsys\0tem12\n", 14) << false << QString();
    // With no key file anywhere, reporting is off and the group is empty.
    QTest::newRow("neither") << QByteArray() << QByteArray() << false << QString();
}

void tst_app::keyFileBesideTheProgramFirstThenTheSystems()
{
    QFETCH(QByteArray, beside);
    QFETCH(QByteArray, system);
    QFETCH(bool, active);
    QFETCH(QString, group);
    // True only when the file opened and every byte was written.
    const auto write = [](const QString &path, const QByteArray &contents) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(contents) == contents.size();
    };
    if (!beside.isEmpty())
        QVERIFY(write(m_keyDir.filePath("TalliboxKeyFile"), beside));
    if (!system.isEmpty())
        QVERIFY(write(m_systemDir.filePath("TalliboxKeyFile"), system));

    // start() must succeed under the failing default version query; it reads the key file as part
    // of start-up.
    QVERIFY(static_cast<App *>(QCoreApplication::instance())->start());
    QCOMPARE(mGlobals.bTalliboxActive, active);
    QCOMPARE(mGlobals.sTalliboxProgID, group);
}

void tst_app::passphraseIsKeptApartAndShortOnesRefused_data()
{
    QTest::addColumn<QByteArray>("keyFile");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("refusal");        // a TalliboxKey::Refusal
    QTest::addColumn<QString>("passphrase"); // null: none

    using R = TalliboxKey::Refusal;
    // Compared with isNull below, so "none" must be a null QString, not merely an empty one.
    const QString none;
    // Two lines only: reporting on, no refusal, no passphrase.
    QTest::newRow("two lines") << QByteArray("key\nclass4b\n") << true << "class4b" << int(R::None) << none;
    QTest::newRow("empty line 3") << QByteArray("key\nclass4b\n\n") << true << "class4b" << int(R::None)
                                  << none;
    QTest::newRow("12 characters") << QByteArray("key\nclass4b\ntwelve chars\nline 4\n") << true << "class4b"
                                   << int(R::None) << "twelve chars";
    // Length counts characters, not bytes: " Grün, Grün " is 12 characters but 14 UTF-8 bytes,
    // since each ü takes two; the outer blanks stay part of the passphrase.
    QTest::newRow("12 characters in 14 bytes, blanks kept")
        << QString("key\r\nclass4b\r\n Grün, Grün \r\n").toUtf8() << true << "class4b" << int(R::None)
        << " Grün, Grün ";
    // One short of 12 is refused: reporting goes off, but the group is still kept.
    QTest::newRow("11 characters") << QByteArray("key\nclass4b\neleven char\n") << false << "class4b"
                                   << int(R::PassphraseTooShort) << none;
    // Eleven ä make 22 UTF-8 bytes and are still refused, because bytes do not count toward the
    // 12.
    QTest::newRow("11 characters in 22 bytes") << ("key\nclass4b\n" + QString(11, u'ä').toUtf8() + "\n")
                                               << false << "class4b" << int(R::PassphraseTooShort) << none;
    QTest::newRow("one character") << QByteArray("key\nclass4b\nx") << false << "class4b"
                                   << int(R::PassphraseTooShort) << none;
    QTest::newRow("line 3 not UTF-8") << QByteArray("key\nclass4b\npassphrase \xe4 of 4b\n") << false
                                      << "class4b" << int(R::NotText) << none;
    // 70000 bytes is above 64 KiB (65536), which gives PassphraseTooLong.
    QTest::newRow("line 3 longer than 64 KiB") << ("key\nclass4b\n" + QByteArray(70000, 'p') + "\n") << false
                                               << "class4b" << int(R::PassphraseTooLong) << none;
    // A short group is the reason kept, even when the passphrase would pass.
    QTest::newRow("group too short, passphrase long enough")
        << QByteArray("key\nroom\nthe passphrase of the room\n") << false << "room" << int(R::GroupTooShort)
        << none;
    // With no key file, the reason is Missing and the group is empty.
    QTest::newRow("no key file") << QByteArray() << false << "" << int(R::Missing) << none;
}

// Line 3 is the class passphrase: kept beside the program state, never in it, never logged, and
// handed out once; one shorter than 12 characters turns reporting off, with the reason kept.
void tst_app::passphraseIsKeptApartAndShortOnesRefused()
{
    QFETCH(QByteArray, keyFile);
    QFETCH(bool, active);
    QFETCH(QString, group);
    QFETCH(int, refusal);
    QFETCH(QString, passphrase);
    if (!keyFile.isEmpty()) {
        QFile f(m_keyDir.filePath("TalliboxKeyFile"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(keyFile);
    }
    // Static, because the handler must be a capture-less lambda to convert to the QtMessageHandler
    // function pointer, so it can only reach storage outside itself.
    static QStringList logged;
    logged.clear();
    // Collects every message logged during Event_Open; the previous handler goes back right after,
    // so later output is not swallowed.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { logged << text; });
    static_cast<App *>(QCoreApplication::instance())->Event_Open();
    qInstallMessageHandler(previous);

    QCOMPARE(mGlobals.bTalliboxActive, active);
    QCOMPARE(mGlobals.sTalliboxProgID, group);
    // ReportKey keeps the refusal reason; it is compared as an int, like the column.
    QCOMPARE(int(ReportKey::refusal()), refusal);
    // isPrivate is true only in rows that carry a passphrase.
    QCOMPARE(ReportKey::isPrivate(), !passphrase.isNull());
    if (!passphrase.isNull()) {
        // Searched for in trimmed form, so a copy that lost its outer blanks is caught too, in the
        // group, font and mode globals and in every logged line.
        for (const QString &text : {mGlobals.sTalliboxProgID, mGlobals.sTheFont, mGlobals.mode})
            QVERIFY(!text.contains(passphrase.trimmed()));
        for (const QString &text : logged)
            QVERIFY2(!text.contains(passphrase.trimmed()), qPrintable(text));
    }
    // The first take hands out the passphrase exactly as in the file, blanks kept; the second gets
    // nothing, yet isPrivate stays as before.
    QCOMPARE(ReportKey::takePassphrase(),
             passphrase.isNull() ? std::nullopt : std::optional<QString>(passphrase));
    QCOMPARE(ReportKey::takePassphrase(), std::nullopt);
    QCOMPARE(ReportKey::isPrivate(), !passphrase.isNull());
}

void tst_app::onlyTheSetupWindowOpensAtStartup()
{
    // With no key file and the failing default query, start() succeeds and leaves one window open:
    // the set-up window, visible, at 616 by 265.
    QVERIFY(static_cast<App *>(QCoreApplication::instance())->start());
    const QList<ZWindow *> open = Windows::openWindows();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.first()->windowName(), QString("chooseLevel"));
    QVERIFY(open.first()->isVisible());
    QCOMPARE(open.first()->contentSize(), QSize(616, 265));
}

void tst_app::menuBarHoldsTheItemsInOrder()
{
    chooseLevel *w = Windows::show<chooseLevel>();
    // Direct children only, so just the bar's top-level menus are counted.
    const QList<QMenu *> menus = w->menuBar()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    // The set-up window alone adds "Speech", with the Read Aloud switch, after the two menus
    // every window has.
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->title(), QString("File"));
    QCOMPARE(menus[0]->objectName(), QString("UntitledMenu2"));
    QCOMPARE(menus[1]->title(), QString("Help"));
    QCOMPARE(menus[1]->objectName(), QString("UntitledMenu0"));

    auto captions = [](QMenu *m) {
        QStringList c;
        for (QAction *a : m->actions())
            c << a->objectName() + "=" + a->text();
        return c;
    };
    // Items are compared as objectName=text pairs, which fixes both the name code uses and the
    // caption shown.
    QCOMPARE(captions(menus[0]), QStringList({"FileEndThisRound=End This Round", "FileQuit=Quit Zorvadi"}));
    QCOMPARE(captions(menus[1]), QStringList({"HelpHelp=Zorvadi Help", "AppleAbout=About Zorvadi",
                                              "InfoEducationalGoals=Educational Goals"}));
    QCOMPARE(menus[2]->title(), QString("Speech"));
    QCOMPARE(captions(menus[2]), QStringList({"SpeechReadAloud=Read Aloud"}));
    // Menu::instance holds the actions that every window's menu bar shows.
    Menu &m = Menu::instance();
    QCOMPARE(m.FileQuit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Help has more than one shortcut, so shortcuts() is searched rather than shortcut() compared.
    QVERIFY(m.HelpHelp->shortcuts().contains(QKeySequence(Qt::Key_F1)));
    QVERIFY(m.HelpHelp->shortcuts().contains(QKeySequence("Ctrl+?")));

    // Every window shows the same actions in its own menu bar.
    wHelp *help = Windows::show<wHelp>();
    // Each window builds its own bar, yet the help window's first menu holds the very same End
    // This Round action object; that window has only the two common menus.
    QVERIFY(help->menuBar() != w->menuBar());
    QVERIFY(help->menuBar()->findChildren<QMenu *>().first()->actions().contains(m.FileEndThisRound));
    QCOMPARE(help->menuBar()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
}

void tst_app::menuBarOverflowButtonShowsTheStylesIcon()
{
    // The icon of the button a menu bar shows when its menus do not fit is read only when it is
    // drawn; it must still be the platform style's own picture.
    chooseLevel *w = Windows::show<chooseLevel>();
    // Looked up by the object name Qt gives a QMenuBar's extension button.
    auto *button = w->menuBar()->findChild<QToolButton *>("qt_menubar_ext_button");
    QVERIFY(button);
    QVERIFY(!button->icon().isNull());
    // When the application style is a QProxyStyle, the comparison uses its base style, the
    // platform's own.
    auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
    QStyle *own = proxy ? proxy->baseStyle() : QApplication::style();
    const QIcon expected = own->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    // Guards the comparison: two null pixmaps would compare equal and prove nothing.
    QVERIFY(!expected.pixmap(16).isNull());
    QCOMPARE(button->icon().pixmap(16).toImage(), expected.pixmap(16).toImage());
    // Sizes for a 64 by 64 request are compared too, so a different icon fails even if the
    // 16-pixel images happened to match.
    QCOMPARE(button->icon().actualSize(QSize(64, 64)), expected.actualSize(QSize(64, 64)));
}

void tst_app::menuEnablingFollowsTheFrontWindow_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<bool>("endThisRound");

    QTest::newRow("set-up window") << "chooseLevel" << false;
    QTest::newRow("simple drill") << "MainWindow" << true;
    QTest::newRow("long division drill") << "MainWindow2" << true;
    QTest::newRow("remainder drill") << "MainWindow3" << true;
    QTest::newRow("results window") << "EndGame" << false;
    QTest::newRow("help window") << "wHelp" << false;
    QTest::newRow("about window") << "wAbout" << false;
    // An empty name matches no branch below, so w stays null and updateMenusFor gets no window.
    QTest::newRow("no window") << "" << false;
}

void tst_app::menuEnablingFollowsTheFrontWindow()
{
    QFETCH(QString, front);
    QFETCH(bool, endThisRound);
    // A ten-problem simple round, so the drill windows can open.
    mGlobals.iTotalProbs = mGlobals.iRemainingProbs = 10;
    mGlobals.mode = "simple";
    ZWindow *w = nullptr;
    if (front == "chooseLevel")
        w = Windows::show<chooseLevel>();
    else if (front == "MainWindow")
        w = Windows::show<MainWindow>();
    else if (front == "MainWindow2")
        w = Windows::show<MainWindow2>();
    else if (front == "MainWindow3")
        w = Windows::show<MainWindow3>();
    else if (front == "EndGame")
        w = Windows::show<EndGame>();
    else if (front == "wHelp")
        w = Windows::show<wHelp>();
    else if (front == "wAbout")
        w = Windows::show<wAbout>();

    Menu &m = Menu::instance();
    m.FileEndThisRound->setEnabled(!endThisRound); // the update must set it either way
    // Only End This Round depends on the front window; Help, About and Quit stay enabled in every
    // row, including the one with no window.
    App::updateMenusFor(w);
    QCOMPARE(m.FileEndThisRound->isEnabled(), endThisRound);
    QVERIFY(m.HelpHelp->isEnabled());
    QVERIFY(m.AppleAbout->isEnabled());
    QVERIFY(m.FileQuit->isEnabled());
}

void tst_app::menuCommandsShowTheirWindowOnce_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("help") << "HelpHelp"
                          << "wHelp";
    QTest::newRow("about") << "AppleAbout"
                           << "wAbout";
    QTest::newRow("educational goals") << "InfoEducationalGoals"
                                       << "wEdGoals";
}

void tst_app::menuCommandsShowTheirWindowOnce()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    Windows::show<chooseLevel>();
    // Looks the action up by object name among Menu's children and triggers it, as a menu choice
    // would.
    Menu::instance().findChild<QAction *>(item)->trigger();
    ZWindow *first = Windows::find(window);
    QVERIFY(first);
    QVERIFY(first->isVisible());
    // A second trigger must bring back the same window; counting by windowName then confirms only
    // one is open.
    Menu::instance().findChild<QAction *>(item)->trigger();
    QCOMPARE(Windows::find(window), first);
    int count = 0;
    for (ZWindow *w : Windows::openWindows())
        count += w->windowName() == window;
    QCOMPARE(count, 1);
}

void tst_app::endThisRoundGoesToTheFrontDrillWindow()
{
    mGlobals.iTotalProbs = mGlobals.iRemainingProbs = 10;
    mGlobals.mode = "long";
    MainWindow2 *drill = Windows::show<MainWindow2>();
    // Makes the drill the active window and waits until it is, since the test is about the front
    // drill window when menus update and the command runs.
    QApplication::setActiveWindow(drill);
    QVERIFY(QTest::qWaitForWindowActive(drill));
    App::updateMenus();
    QVERIFY(Menu::instance().FileEndThisRound->isEnabled());
    Menu::instance().FileEndThisRound->trigger();
    // settle lets queued work run; afterwards the drill is gone, no results window opened, and the
    // set-up window is back.
    TestSupport::settle();
    QVERIFY(!Windows::find<MainWindow2>());
    QVERIFY(!Windows::find<EndGame>());
    QVERIFY(Windows::find<chooseLevel>());
}

void tst_app::secondRequestReturnsTheOpenWindow()
{
    // show on an open window returns it without running Event_Open again; get does the same.
    ProbeWindow *first = Windows::show<ProbeWindow>();
    ProbeWindow *second = Windows::show<ProbeWindow>();
    QCOMPARE(second, first);
    QCOMPARE(ProbeWindow::opened, 1);
    QCOMPARE(Windows::get<ProbeWindow>(), first);
    QCOMPARE(ProbeWindow::opened, 1);
}

void tst_app::closedWindowComesBackFresh()
{
    // QPointer turns null once the window object is deleted, which is how the test sees the
    // instance discarded.
    QPointer<ProbeWindow> first = Windows::show<ProbeWindow>();
    first->close();
    QCOMPARE(ProbeWindow::closed, 1);
    // Closing removes the window from Windows at once, before it is deleted.
    QVERIFY(!Windows::find<ProbeWindow>());
    // get then builds a new instance, so the open step runs a second time.
    ProbeWindow *again = Windows::get<ProbeWindow>();
    QCOMPARE(ProbeWindow::opened, 2);
    // The old instance is deleted only once events are processed.
    TestSupport::settle();
    QVERIFY(first.isNull()); // the closed instance is discarded
    QVERIFY(again != nullptr);
    QCOMPARE(Windows::find<ProbeWindow>(), again);
}

void tst_app::closeStepRunsOnce()
{
    // Two closes and a quit still run Event_Close once, since the window is already closed when
    // mQuit runs.
    ProbeWindow *w = Windows::show<ProbeWindow>();
    w->close();
    w->close();
    App::mQuit();
    QCOMPARE(ProbeWindow::closed, 1);
}

void tst_app::userCannotCloseAWindowWithoutCloseBox_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("closeBox");
    // Only the three information windows have a close box.
    QTest::newRow("set-up window") << "chooseLevel" << false;
    QTest::newRow("simple drill") << "MainWindow" << false;
    QTest::newRow("long division drill") << "MainWindow2" << false;
    QTest::newRow("remainder drill") << "MainWindow3" << false;
    QTest::newRow("results window") << "EndGame" << false;
    QTest::newRow("help window") << "wHelp" << true;
    QTest::newRow("about window") << "wAbout" << true;
    QTest::newRow("goals window") << "wEdGoals" << true;
}

void tst_app::userCannotCloseAWindowWithoutCloseBox()
{
    QFETCH(QString, window);
    QFETCH(bool, closeBox);
    mGlobals.iTotalProbs = mGlobals.iRemainingProbs = 10;
    mGlobals.mode = "simple";
    ZWindow *w = nullptr;
    if (window == "chooseLevel")
        w = Windows::show<chooseLevel>();
    else if (window == "MainWindow")
        w = Windows::show<MainWindow>();
    else if (window == "MainWindow2")
        w = Windows::show<MainWindow2>();
    else if (window == "MainWindow3")
        w = Windows::show<MainWindow3>();
    else if (window == "EndGame")
        w = Windows::show<EndGame>();
    else if (window == "wHelp")
        w = Windows::show<wHelp>();
    else if (window == "wAbout")
        w = Windows::show<wAbout>();
    else if (window == "wEdGoals")
        w = Windows::show<wEdGoals>();
    QVERIFY(w);
    // userMayClose and the close button flag must agree; every window keeps a minimize button, and
    // none has maximize.
    QCOMPARE(w->userMayClose(), closeBox);
    QCOMPARE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint), closeBox);
    QVERIFY(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The program itself can always close it, and its close step runs.
    w->close();
    // After a close from code, find by name returns nothing, whether or not the window has a close
    // box.
    QVERIFY(!Windows::find(window));
}

void tst_app::quitClosesEveryWindowThenEnds()
{
    Windows::show<chooseLevel>();
    Windows::show<ProbeWindow>();
    Windows::show<wHelp>();
    // mQuit closes each open window, running ProbeWindow's close step once, and only records the
    // quit request; the test process keeps running.
    App::mQuit();
    QCOMPARE(ProbeWindow::closed, 1);
    QVERIFY(Windows::openWindows().isEmpty());
    QVERIFY(App::quitRequested());
}

// A custom main, because the tests cast QCoreApplication::instance() to App, so the App must be
// the application object rather than the one QTEST_MAIN would create.
int main(int argc, char **argv)
{
    App app(argc, argv);
    tst_app test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app.moc"
