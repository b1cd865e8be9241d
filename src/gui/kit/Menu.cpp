#include "gui/kit/Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

Menu &Menu::instance()
{
    static Menu *menu = new Menu; // lives for the whole run
    return *menu;
}

Menu::Menu()
{
    auto make = [this](const char *name, const QString &caption) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    FileEndThisRound = make("FileEndThisRound", "End This Round");
    FileQuit = make("FileQuit", "Quit Zorvadi");
    FileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    FileQuit->setMenuRole(QAction::QuitRole);
    HelpHelp = make("HelpHelp", "Zorvadi Help");
    HelpHelp->setShortcuts({QKeySequence(Qt::Key_F1), QKeySequence(QStringLiteral("Ctrl+?"))});
    AppleAbout = make("AppleAbout", "About Zorvadi");
    AppleAbout->setMenuRole(QAction::AboutRole);
    InfoEducationalGoals = make("InfoEducationalGoals", "Educational Goals");
    SpeechReadAloud = make("SpeechReadAloud", "Read Aloud");
    SpeechReadAloud->setCheckable(true);
    SpeechReadAloud->setToolTip(readAloudTip);
    for (QAction *a : manualItems())
        a->setEnabled(false);
}

QList<QAction *> Menu::manualItems() const
{
    return {FileEndThisRound, HelpHelp, AppleAbout, InfoEducationalGoals};
}

QMenuBar *Menu::createMenuBar(QWidget *window)
{
    auto *bar = new QMenuBar(window);
    bar->setNativeMenuBar(false);
    QMenu *file = bar->addMenu("File");
    file->setObjectName("UntitledMenu2");
    file->addAction(FileEndThisRound);
    file->addAction(FileQuit);
    QMenu *help = bar->addMenu("Help");
    help->setObjectName("UntitledMenu0");
    help->addAction(HelpHelp);
    help->addAction(AppleAbout);
    help->addAction(InfoEducationalGoals);
    // The menus are brought up to date each time one is about to open.
    connect(file, &QMenu::aboutToShow, this, &Menu::aboutToShowMenus);
    connect(help, &QMenu::aboutToShow, this, &Menu::aboutToShowMenus);
    return bar;
}

QMenu *Menu::addSpeechMenu(QMenuBar *bar)
{
    QMenu *speech = bar->addMenu("Speech");
    speech->setObjectName("SpeechMenu");
    speech->addAction(SpeechReadAloud);
    // A switch that cannot be turned on says why when the pointer rests on it.
    speech->setToolTipsVisible(true);
    connect(speech, &QMenu::aboutToShow, this, &Menu::aboutToShowSpeechMenu);
    return speech;
}
