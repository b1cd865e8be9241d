#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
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
    // The "Speech" menu, which only the set-up window has: the Read Aloud switch.
    QMenu *addSpeechMenu(QMenuBar *bar);

    QAction *FileEndThisRound = nullptr;
    QAction *FileQuit = nullptr;
    QAction *HelpHelp = nullptr;
    QAction *AppleAbout = nullptr;
    QAction *InfoEducationalGoals = nullptr;
    // Read Aloud: checkable, off at start; disabled, with the reason as its tooltip, where no
    // voice can speak.
    QAction *SpeechReadAloud = nullptr;
    // Its tooltip where it can be switched on, in English and as shown.
    static inline const QString readAloudTip = QStringLiteral(
        QT_TRANSLATE_NOOP("Menu", "Reads each problem aloud, and whether your answer was right"));
    static QString readAloudTipShown();

    // The items that are not enabled automatically (all but the quit item).
    QList<QAction *> manualItems() const;

signals:
    // A menu of some window is about to open: the items' enabled states are brought up to date.
    void aboutToShowMenus();
    // The "Speech" menu is about to open: whether a voice can speak is known from then on.
    void aboutToShowSpeechMenu();

private:
    Menu();
    // The actions' texts in the language in use.
    void retranslate();
};
