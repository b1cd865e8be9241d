#include "gui/kit/ZWindow.h"

#include "gui/kit/Menu.h"
#include "gui/kit/TextFit.h"
#include "gui/kit/Windows.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

Seam<void(ZWindow *)> ZWindow::closeStepRun{[](ZWindow *) {}};

ZWindow::ZWindow(QWidget *parent) : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_content = new QWidget(this);
    m_content->setObjectName("content");
    m_content->setAutoFillBackground(true);
    setCentralWidget(m_content);
    setMenuBar(Menu::instance().createMenuBar(this));
    // The window always takes exactly the size of its design area plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setDecorations(false);
}

ZWindow::~ZWindow()
{
    Windows::forget(this);
}

QString ZWindow::windowName() const
{
    return QString::fromLatin1(metaObject()->className());
}

QSize ZWindow::contentSize() const
{
    return m_content->size();
}

void ZWindow::setContentSize(int width, int height)
{
    m_content->setFixedSize(width, height);
    if (layout())
        layout()->activate();
}

void ZWindow::setDecorations(bool closeBox)
{
    m_closeBox = closeBox;
    Qt::WindowFlags f =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint;
    if (closeBox)
        f |= Qt::WindowCloseButtonHint;
    setWindowFlags(f);
}

void ZWindow::setDefaultButtons(const QList<QPushButton *> &buttons)
{
    m_defaultButtons = buttons;
    for (QPushButton *b : buttons)
        b->setDefault(true);
}

void ZWindow::closeEvent(QCloseEvent *event)
{
    // A window without a close box cannot be closed by the user through the window manager;
    // it closes only when the program closes it.
    if (event->spontaneous() && !userMayClose()) {
        event->ignore();
        return;
    }
    if (!m_closed) {
        m_closed = true;
        Windows::forget(this);
        // Timers live and die with their window; none may tick once it is closing.
        for (QTimer *t : findChildren<QTimer *>())
            t->stop();
        Event_Close();
        closeStepRun(this);
    }
    event->accept();
}

void ZWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        for (QPushButton *b : m_defaultButtons) {
            if (b->isEnabled()) {
                b->click();
                event->accept();
                return;
            }
        }
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool ZWindow::event(QEvent *event)
{
    // Every text of the window fits its control, in whatever language (before it is first shown
    // or grabbed, and again for controls made since).
    if (event->type() == QEvent::Polish)
        TextFit::watch(this);
    return QMainWindow::event(event);
}

void ZWindow::showEvent(QShowEvent *event)
{
    TextFit::watch(this);
    if (m_centred && !m_placed) {
        m_placed = true;
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect r = frameGeometry();
            r.moveCenter(screen->availableGeometry().center());
            move(r.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}
