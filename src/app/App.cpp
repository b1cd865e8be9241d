/*
 * Runs the application object: it sets names, fonts and the menu bar, checks the system version
 * and the key file on opening, then shows the level chooser. Menu state is rebuilt on every focus
 * change: every manual item is disabled, then the front window and the application enable their
 * own. A chosen menu item goes to the front window when it handles it, otherwise to the
 * application's own actions. A file-local quit flag, version query and key folder are shared by
 * the static members; setVersionQuery and setKeyFileFolder must be called before start to affect
 * that opening.
 */
#include "app/App.h"

#include "app/BuildConfig.h"
#include "app/Fonts.h"
#include "app/Globals.h"
#include "app/Menu.h"
#include "app/MessageBox.h"
#include "app/Windows.h"
#include "app/chooseLevel.h"
#include "info/wAbout.h"
#include "info/wEdGoals.h"
#include "info/wHelp.h"
#include "report/KeyFile.h"
#include "resources/Resources.h"

#include <QAction>
#include <QWindow>
#include <QDir>

namespace {
// The default query yields no value, so Event_Open skips the version check unless setVersionQuery
// installs another.
std::function<std::optional<qint32>()> &versionQuery()
{
    // There is no Gestalt call on this platform: the query counts as failed.
    static std::function<std::optional<qint32>()> q = [] { return std::optional<qint32>(); };
    return q;
}
// Empty means no override, and keyFileFolder then uses the executable's folder.
QString &keyFolderOverride()
{
    static QString f;
    return f;
}
// Set by mQuit and cleared at the start of Event_Open; start reads it to learn whether opening
// ended in a quit.
bool &quitFlag()
{
    static bool q = false;
    return q;
}
} // namespace

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName("Zorvadi");
    setApplicationVersion(BuildConfig::version);
    // Closing the last window does not end the program; quitting goes through mQuit instead.
    setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    Menu::instance();
    // Each focus change re-runs updateMenus, so the enabled items follow the front window.
    connect(this, &QGuiApplication::focusWindowChanged, this, [] { updateMenus(); });
}

App::~App()
{
    // At the very end the cached sounds are released, while their audio output can still close.
    Resources::releaseSounds();
}

void App::Event_Open()
{
    // Cleared first so that a quit from an earlier opening does not stop this one.
    quitFlag() = false;
    const std::optional<qint32> version = versionQuery()();
    if (version) {
        mGlobals.sysVersion = *version;
        // A version below the minimum named in the message ends the program before any window
        // opens; when the query yields nothing the check is skipped.
        if (mGlobals.sysVersion < 0x1070) {
            MessageBox::show(QStringLiteral("This version of this program requires Mac OS X 10.7 or higher.  "
                                            "Please visit the program home page at ") +
                             QString::fromLatin1(BuildConfig::webAddress) +
                             QStringLiteral(" for information about other versions of this program."));
            mQuit();
            return;
        }
    }
    mGlobals.sTheFont = QStringLiteral("Geneva");
    mGlobals.iTheFontSize = 12;
    mSetGlobals();
    // mSetGlobals resets the key-file state, and mCheckForTallibox then fills it from the key
    // file.
    mCheckForTallibox();
}

bool App::start()
{
    Event_Open();
    // True when Event_Open called mQuit, as for a too-old system; no window is shown then.
    if (quitRequested())
        return false;
    Windows::show<chooseLevel>();
    return true;
}

void App::Event_EnableMenuItems()
{
    Menu::instance().AppleAbout->setEnabled(true);
    Menu::instance().HelpHelp->setEnabled(true);
    Menu::instance().InfoEducationalGoals->setEnabled(true);
}

void App::_AppleAbout_Action()
{
    Windows::show<wAbout>();
}

void App::_HelpHelp_Action()
{
    Windows::show<wHelp>();
}

void App::_InfoEducationalGoals_Action()
{
    Windows::show<wEdGoals>();
}

void App::mSetGlobals()
{
    mGlobals.bTalliboxActive = false;
    mGlobals.sTalliboxProgID.clear();
}

void App::mCheckForTallibox()
{
    mGlobals.bTalliboxActive = false;
    mGlobals.sTalliboxProgID.clear();
    // The key file is TalliboxKeyFile inside keyFileFolder; when no id can be read, the state
    // stays inactive.
    const std::optional<QString> id = readTalliboxProgramId(QDir(keyFileFolder()).filePath("TalliboxKeyFile"));
    if (!id)
        return;
    mGlobals.sTalliboxProgID = *id;
    // A shorter id is kept but leaves the state inactive: a four-character id gives
    // bTalliboxActive false, a five-character one true.
    mGlobals.bTalliboxActive = mGlobals.sTalliboxProgID.size() >= 5;
}

void App::updateMenus()
{
    updateMenusFor(QApplication::activeWindow());
}

void App::updateMenusFor(QWidget *front)
{
    // Disabling every manual item first means an item stays on only if the front window or the
    // application enables it again.
    for (QAction *a : Menu::instance().manualItems())
        a->setEnabled(false);
    // A closed ZWindow, or a front widget that is not a ZWindow, enables nothing.
    if (auto *w = qobject_cast<ZWindow *>(front); w && !w->isClosed())
        w->Event_EnableMenuItems();
    Event_EnableMenuItems();
}

void App::menuItemChosen(const QString &itemName)
{
    // Quit is handled before any window can claim the item.
    if (itemName == QLatin1String("FileQuit")) {
        mQuit();
        return;
    }
    if (auto *w = qobject_cast<ZWindow *>(QApplication::activeWindow());
        w && !w->isClosed() && w->handlesMenuItem(itemName)) {
        w->menuItemChosen(itemName);
        return;
    }
    if (itemName == QLatin1String("AppleAbout"))
        _AppleAbout_Action();
    else if (itemName == QLatin1String("HelpHelp"))
        _HelpHelp_Action();
    else if (itemName == QLatin1String("InfoEducationalGoals"))
        _InfoEducationalGoals_Action();
}

void App::mQuit()
{
    quitFlag() = true;
    // Open windows are closed before the event loop is told to exit with code 0.
    for (ZWindow *w : Windows::openWindows())
        w->close();
    QCoreApplication::exit(0);
}

bool App::quitRequested()
{
    return quitFlag();
}

void App::setVersionQuery(std::function<std::optional<qint32>()> query)
{
    versionQuery() = std::move(query);
}

void App::setKeyFileFolder(const QString &folder)
{
    keyFolderOverride() = folder;
}

QString App::keyFileFolder()
{
    return keyFolderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : keyFolderOverride();
}
