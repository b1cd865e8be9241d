#pragma once

#include "core/platform/Seam.h"

#include <QApplication>
#include <functional>
#include <optional>

class QWidget;

// The application object: start-up, the menu commands it answers for, and quitting.
class App : public QApplication
{
    Q_OBJECT
public:
    App(int &argc, char **argv);
    ~App() override;

    // Start-up: version check, font settings, reporting reset, key-file check.
    void Event_Open();
    // Runs the start-up and opens the set-up window; false when start-up asked to quit.
    bool start();
    // The last step of main(): waits for round details still being sent, up to lingerMs after
    // Quit, then returns CODE, the program's exit status; when the sends are not done by then, or
    // on Wayland, it ends the process with it instead (see App.cpp).
    static int leave(int code);

    static void Event_EnableMenuItems();
    static void _AppleAbout_Action();
    static void _HelpHelp_Action();
    static void _InfoEducationalGoals_Action();
    // "Read Aloud" was switched on or off.
    static void _SpeechReadAloud_Action(bool on);
    // The menu with "Read Aloud" is about to open: the switch is enabled where a voice can speak,
    // else disabled, off, and its tooltip says why. The voice is looked for the first time only.
    static void updateReadAloud();
    // Read Aloud off, enabled, and its voice not looked for yet (for tests).
    static void resetReadAloud();
    static void mSetGlobals();
    static void mCheckForTallibox();

    // Brings the menus up to date for the front window (the active window unless given).
    static void updateMenus();
    static void updateMenusFor(QWidget *front);

    // Quitting: every open window closes, each running its close step, then the event loop
    // ends with exit code 0. Round details still being sent keep the process, without a window,
    // up to lingerMs longer (see leave()).
    static void mQuit();
    static constexpr int lingerMs = 1500;
    static bool quitRequested();

    // The operating-system version query. It yields no value where the platform has none, as
    // here; a test feeds a value.
    static Seam<std::optional<qint32>()> versionQuery;
    // The folder searched first for the key file: the folder holding the executable.
    static Seam<QString()> keyFileFolder;
    // The key file looked for when there is none in that folder: /etc/zorvadi/TalliboxKeyFile
    // (an installed program's own folder belongs to its package).
    static Seam<QString()> systemKeyFile;
    // The key file start-up reads: the one beside the program if there is one, else the
    // system's.
    static QString keyFilePath();
};
