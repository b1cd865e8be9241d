#pragma once

#include <QObject>

class QAction;
class QMenuBar;
class QWidget;

// The one menu bar of the program. Its actions are built once and shared: every window shows
// its own menu bar made of these same actions, so enabling an item enables it everywhere. What
// the actions do is connected by the application shell.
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

signals:
    // A menu of some window is about to open: the items' enabled states are brought up to date.
    void aboutToShowMenus();

private:
    Menu();
};
