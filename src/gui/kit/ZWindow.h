#pragma once

#include "core/platform/Seam.h"

#include <QList>
#include <QMainWindow>

class QPushButton;

// Base of every window of the program. The design area (content()) has the fixed size the
// window was drawn at; controls are placed on it at absolute positions, and their texts are fitted
// to them in every language (TextFit). Each window carries
// its own menu bar, built from the one shared set of menu actions, above that area.
//
// A window is a single instance per kind, handed out by Windows::get<W>(). Its open step
// (Event_Open) runs when it is created; its close step (Event_Close) runs exactly once when it
// closes, after which the instance is discarded.
class ZWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ZWindow(QWidget *parent = nullptr);
    ~ZWindow() override;

    // The name the window is known by: its class name (chooseLevel, MainWindow2, ...).
    QString windowName() const;

    QWidget *content() const { return m_content; }
    QSize contentSize() const;
    void setContentSize(int width, int height);

    virtual void Event_Open() {}
    virtual void Event_Close() {}
    // Enables the menu items this window answers for while it is the front window.
    virtual void Event_EnableMenuItems() {}

    // Whether the user may close the window through the window manager (it has a close box).
    bool userMayClose() const { return m_closeBox; }

    // True once the close step has run; the instance is then being discarded.
    bool isClosed() const { return m_closed; }

    // Told of every window whose close step has run (really: nobody; a test records them).
    static Seam<void(ZWindow *window)> closeStepRun;

protected:
    // Window decorations: a minimise button always; a close box only where the design has one.
    void setDecorations(bool closeBox);
    // Push buttons that take the Return key; Return goes to the first one that is enabled.
    void setDefaultButtons(const QList<QPushButton *> &buttons);
    // Place the window in the centre of the main screen when it is first shown.
    void setCentred(bool centred) { m_centred = centred; }

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *m_content = nullptr;
    QList<QPushButton *> m_defaultButtons;
    bool m_closeBox = false;
    bool m_centred = false;
    bool m_placed = false;
    bool m_closed = false;
};
