#pragma once

#include <QObject>

class QAction;
class QMenuBar;
class QWidget;

// The one menu bar of the program. Its actions are built once and shared: every window shows
// its own menu bar made of these same actions, so enabling an item enables it everywhere.
class Menu : public QObject
{
    Q_OBJECT
public:
    static Menu &instance();

    QMenuBar *createMenuBar(QWidget *window);

    QAction *FileEndThisRound = nullptr;
    QAction *FileQuit = nullptr;
    QAction *HelpHelp = nullptr;
    QAction *AppleAbout = nullptr;
    QAction *InfoEducationalGoals = nullptr;

    // The items that are not enabled automatically (all but the quit item).
    QList<QAction *> manualItems() const;

private:
    Menu();
};
