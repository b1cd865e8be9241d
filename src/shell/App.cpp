#include "shell/App.h"
#include "shell/Flow.h"

#include "core/platform/BuildConfig.h"
#include "core/platform/Language.h"
#include "core/report/KeyFile.h"
#include "core/report/ReportKey.h"
#include "core/report/RoundReport.h"
#include "core/speech/Speech.h"
#include "core/state/Globals.h"
#include "gui/info/wAbout.h"
#include "gui/info/wEdGoals.h"
#include "gui/info/wHelp.h"
#include "gui/kit/Fonts.h"
#include "gui/kit/Menu.h"
#include "gui/kit/MessageBox.h"
#include "gui/kit/Resources.h"
#include "gui/kit/Windows.h"
#include "gui/setup/chooseLevel.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWindow>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace
{
bool &quitFlag()
{
    static bool q = false;
    return q;
}

QDeadlineTimer &quitDeadline()
{
    static QDeadlineTimer d;
    return d;
}

// The icon of a menu bar's overflow button, read from the style when it is first drawn.
class OverflowIconEngine : public QIconEngine
{
public:
    OverflowIconEngine(QStyle *style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : m_style(style), m_which(which), m_direction(direction)
    {
    }
    QIconEngine *clone() const override { return new OverflowIconEngine(m_style, m_which, m_direction); }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    bool isNull() override { return false; }

private:
    QIcon &icon()
    {
        if (!m_icon) {
            QStyleOption option;
            option.direction = m_direction;
            m_icon = m_style ? m_style->standardIcon(m_which, &option) : QIcon();
        }
        return *m_icon;
    }
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    Qt::LayoutDirection m_direction;
    std::optional<QIcon> m_icon;
};

// The platform's own style with one difference: every menu bar asks for the icon of its
// overflow button when it is built, and the style reads that icon from files through the image
// reader, which loads every image format plugin on the way. The button shows only when a menu
// bar is too narrow for its menus, so the icon is read when it is first drawn instead.
class ProgramStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
            Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
            if (option)
                direction = option->direction;
            else if (widget)
                direction = widget->layoutDirection();
            return QIcon(new OverflowIconEngine(baseStyle(), which, direction));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};
} // namespace

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    // The desktop's language, before the first text is made; nothing is loaded for English.
    Language::useSystemLanguage([] { return Resources::folder() + QStringLiteral("/translations"); });
    setApplicationName("Zorvadi");
    setApplicationVersion(BuildConfig::version);
    // The windows' app id on Wayland: the menu entry's name, so that the desktop shows them with
    // that entry's name and icon.
    setDesktopFileName(QString::fromLatin1(BuildConfig::appId));
    setQuitOnLastWindowClosed(false);
    // The style chosen as usual (platform, -style, QT_STYLE_OVERRIDE), wrapped as above.
    if (QStyle *base = QStyleFactory::create(style()->name()))
        setStyle(new ProgramStyle(base));
    installFontSubstitutions();
    Flow::install();
    connect(this, &QGuiApplication::focusWindowChanged, this, [] { updateMenus(); });
}

App::~App()
{
    // At the very end the cached sounds are stopped and released, while their audio output can
    // still be told to stop. Their sound effects are never destroyed, so nothing here waits on it.
    Resources::releaseSounds();
}

void App::Event_Open()
{
    quitFlag() = false;
    const std::optional<qint32> version = versionQuery();
    if (version) {
        mGlobals.sysVersion = *version;
        if (mGlobals.sysVersion < 0x1070) {
            //: %1 is the program's web address.
            MessageBox::show(tr("This version of this program requires Mac OS X 10.7 or higher.  "
                                "Please visit the program home page at %1 for information about other "
                                "versions of this program.")
                                 .arg(QString::fromLatin1(BuildConfig::webAddress)));
            mQuit();
            return;
        }
    }
    mGlobals.sTheFont = QStringLiteral("Geneva");
    mGlobals.iTheFontSize = 12;
    mSetGlobals();
    mCheckForTallibox();
}

bool App::start()
{
    Event_Open();
    if (quitRequested())
        return false;
    Windows::show<chooseLevel>();
    return true;
}

int App::leave(int code)
{
    // A round detail goes out three times over a second, from the report module's thread: the
    // process stays, without a window, until the last copy has gone or lingerMs after Quit have
    // passed. Past that it ends here, leaving the sends behind, without waiting for that thread.
    if (!mFinishReports(quitRequested() ? quitDeadline() : QDeadlineTimer(lingerMs))) {
        Resources::releaseSounds();
        std::fflush(nullptr);
        ::_exit(code);
    }
    // Qt's Wayland client (6.4, Debian 12) now and then hangs while QApplication takes its
    // connection down: of its two event threads, stopped one after the other, the second is
    // left waiting in wl_display_read_events for a read prepared for the first, which has quit.
    // The windows are gone by then, but the process stays. On Wayland the program ends here
    // instead, once its sounds are released: it has no files or settings to write at the end,
    // and the compositor cleans up after a closed connection.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        Resources::releaseSounds();
        std::fflush(nullptr);
        ::_exit(code);
    }
    return code;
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

void App::_SpeechReadAloud_Action(bool on)
{
    Speech::setReadAloud(on);
    if (on && !Speech::readAloud())
        updateReadAloud(); // switched on where no voice can speak: it goes off and says why
}

void App::updateReadAloud()
{
    QAction *readAloud = Menu::instance().SpeechReadAloud;
    const std::optional<QString> why = Speech::unavailable();
    if (why)
        readAloud->setChecked(false);
    readAloud->setEnabled(!why);
    readAloud->setToolTip(why ? Language::translated("Speech", *why) : Menu::readAloudTipShown());
}

void App::resetReadAloud()
{
    QAction *readAloud = Menu::instance().SpeechReadAloud;
    readAloud->setChecked(false);
    readAloud->setEnabled(true);
    readAloud->setToolTip(Menu::readAloudTipShown());
    Speech::reset();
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
    const QString path = keyFilePath();
    const TalliboxKey key = readTalliboxKey(path);
    // The passphrase and the reason for a refusal are kept apart from mGlobals.
    ReportKey::keep(key);
    using Refusal = TalliboxKey::Refusal;
    if (key.usable()) {
        // A usable group has at least shortestGroupName (5) characters.
        mGlobals.sTalliboxProgID = key.group;
        mGlobals.bTalliboxActive = true;
    } else if (key.refusal != Refusal::Missing && key.refusal != Refusal::Unreadable &&
               key.refusal != Refusal::NoGroup) {
        // A text file refused for its group or its line 3 still names its group; reporting stays off.
        mGlobals.sTalliboxProgID = readTalliboxGroup(path).value_or(QString());
    }
}

void App::updateMenus()
{
    updateMenusFor(QApplication::activeWindow());
}

void App::updateMenusFor(QWidget *front)
{
    for (QAction *a : Menu::instance().manualItems())
        a->setEnabled(false);
    if (auto *w = qobject_cast<ZWindow *>(front); w && !w->isClosed())
        w->Event_EnableMenuItems();
    Event_EnableMenuItems();
}

void App::mQuit()
{
    quitFlag() = true;
    // Round details still going out may keep the process, without a window, this long.
    quitDeadline() = QDeadlineTimer(lingerMs);
    for (ZWindow *w : Windows::openWindows())
        w->close();
    QCoreApplication::exit(0);
}

bool App::quitRequested()
{
    return quitFlag();
}

// There is no Gestalt call on this platform: the query counts as failed.
Seam<std::optional<qint32>()> App::versionQuery{[] { return std::optional<qint32>(); }};

Seam<QString()> App::keyFileFolder{[] { return QCoreApplication::applicationDirPath(); }};

Seam<QString()> App::systemKeyFile{[] { return QStringLiteral("/etc/zorvadi/TalliboxKeyFile"); }};

QString App::keyFilePath()
{
    // A key file beside the program is the one meant, even when it cannot be used: reporting
    // then stays off rather than going to the group of another file.
    const QString beside = QDir(keyFileFolder()).filePath(QStringLiteral("TalliboxKeyFile"));
    return QFileInfo::exists(beside) ? beside : systemKeyFile();
}
