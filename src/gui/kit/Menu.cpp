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
    auto make = [this](const char *name) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    FileEndThisRound = make("FileEndThisRound");
    FileQuit = make("FileQuit");
    FileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    FileQuit->setMenuRole(QAction::QuitRole);
    HelpHelp = make("HelpHelp");
    HelpHelp->setShortcuts({QKeySequence(Qt::Key_F1), QKeySequence(QStringLiteral("Ctrl+?"))});
    AppleAbout = make("AppleAbout");
    AppleAbout->setMenuRole(QAction::AboutRole);
    InfoEducationalGoals = make("InfoEducationalGoals");
    SpeechReadAloud = make("SpeechReadAloud");
    SpeechReadAloud->setCheckable(true);
    retranslate();
    SpeechReadAloud->setToolTip(readAloudTipShown());
    for (QAction *a : manualItems())
        a->setEnabled(false);
}

void Menu::retranslate()
{
    FileEndThisRound->setText(tr("End This Round"));
    FileQuit->setText(tr("Quit Zorvadi"));
    HelpHelp->setText(tr("Zorvadi Help"));
    AppleAbout->setText(tr("About Zorvadi"));
    InfoEducationalGoals->setText(tr("Educational Goals"));
    SpeechReadAloud->setText(tr("Read Aloud"));
}

QString Menu::readAloudTipShown()
{
    return tr(readAloudTip.toUtf8().constData());
}

QList<QAction *> Menu::manualItems() const
{
    return {FileEndThisRound, HelpHelp, AppleAbout, InfoEducationalGoals};
}

QMenuBar *Menu::createMenuBar(QWidget *window)
{
    // The actions are made once; their texts follow the language in use when a window is made.
    retranslate();
    auto *bar = new QMenuBar(window);
    bar->setNativeMenuBar(false);
    QMenu *file = bar->addMenu(tr("File"));
    file->setObjectName("UntitledMenu2");
    file->addAction(FileEndThisRound);
    file->addAction(FileQuit);
    QMenu *help = bar->addMenu(tr("Help"));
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
    QMenu *speech = bar->addMenu(tr("Speech"));
    speech->setObjectName("SpeechMenu");
    speech->addAction(SpeechReadAloud);
    // A switch that cannot be turned on says why when the pointer rests on it.
    speech->setToolTipsVisible(true);
    connect(speech, &QMenu::aboutToShow, this, &Menu::aboutToShowSpeechMenu);
    return speech;
}
