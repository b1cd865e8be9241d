/*
 * Keeps one process-wide list of windows, held as guarded pointers. find() and openWindows() skip
 * entries that are deleted or already closed. remember() appends a window and tells the creation
 * handler, and forget() removes it.
 */
#include "gui/kit/Windows.h"

#include <QHash>
#include <QPointer>

namespace
{
QList<QPointer<ZWindow>> &registry()
{
    static QList<QPointer<ZWindow>> r;
    return r;
}

std::function<void(ZWindow *)> &creationHandler()
{
    static std::function<void(ZWindow *)> h;
    return h;
}
} // namespace

ZWindow *Windows::find(const QString &name)
{
    // A deleted window's QPointer reads null, so its entry is skipped; the first open window with
    // the name is returned.
    for (const QPointer<ZWindow> &w : registry())
        if (w && !w->isClosed() && w->windowName() == name)
            return w;
    return nullptr;
}

QList<ZWindow *> Windows::openWindows()
{
    QList<ZWindow *> result;
    for (const QPointer<ZWindow> &w : registry())
        if (w && !w->isClosed())
            result.append(w);
    return result;
}

void Windows::remember(ZWindow *window)
{
    registry().append(window);
    // An empty handler tests false, so with none set nothing is called.
    if (creationHandler())
        creationHandler()(window);
}

void Windows::setCreationHandler(std::function<void(ZWindow *)> handler)
{
    creationHandler() = std::move(handler);
}

void Windows::forget(ZWindow *window)
{
    // Entries whose windows are already deleted are pruned at the same time.
    registry().removeIf([window](const QPointer<ZWindow> &w) { return w.isNull() || w == window; });
}

void Windows::bringToFront(ZWindow *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
