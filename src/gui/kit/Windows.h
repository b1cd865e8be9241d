#pragma once

#include "gui/kit/ZWindow.h"

#include <QList>
#include <QString>
#include <functional>

// The window-instance rule: one window per kind, known by its name. Asking for a window
// returns the open one or creates it, running its open step before the caller gets it.
// Closing runs its close step and discards it, so the next request creates it afresh.
namespace Windows
{

ZWindow *find(const QString &name);
QList<ZWindow *> openWindows();
void remember(ZWindow *window);
void forget(ZWindow *window);

// Told of every new window before its open step runs: the application shell, which connects
// what each window says happened to what comes next.
void setCreationHandler(std::function<void(ZWindow *)> handler);

template <class W> W *find()
{
    return static_cast<W *>(find(QString::fromLatin1(W::staticMetaObject.className())));
}

template <class W> W *get()
{
    if (W *open = find<W>())
        return open;
    W *window = new W();
    remember(window);
    window->Event_Open();
    return window;
}

// Shows the window (creating it if needed) and brings it to the front.
void bringToFront(ZWindow *window);

template <class W> W *show()
{
    W *window = get<W>();
    bringToFront(window);
    return window;
}

template <class W> void close()
{
    if (W *open = find<W>())
        open->close();
}

} // namespace Windows
