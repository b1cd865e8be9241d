#pragma once

#include <QEnterEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Ways of working a link label, as a user would.
namespace LinkDriver
{

// A press and a release on the label, delivered through the window as real input.
inline void click(QWidget *label)
{
    QWindow *win = label->window()->windowHandle();
    const QPoint at = label->mapTo(label->window(), label->rect().center());
    QTest::mousePress(win, Qt::LeftButton, {}, at);
    QTest::mouseRelease(win, Qt::LeftButton, {}, at);
}

// A press on the label, a drag far away and the release there.
inline void pressDragRelease(QWidget *label, const QPoint &releaseAt)
{
    QWindow *win = label->window()->windowHandle();
    const QPoint at = label->mapTo(label->window(), label->rect().center());
    QTest::mousePress(win, Qt::LeftButton, {}, at);
    QTest::mouseMove(win, (at + releaseAt) / 2);
    QTest::mouseMove(win, releaseAt);
    QTest::mouseRelease(win, Qt::LeftButton, {}, releaseAt);
}

// A press elsewhere in the window, dragged onto the label and released there.
inline void pressElsewhereReleaseOn(QWidget *label, const QPoint &pressAt)
{
    QWindow *win = label->window()->windowHandle();
    const QPoint at = label->mapTo(label->window(), label->rect().center());
    QTest::mousePress(win, Qt::LeftButton, {}, pressAt);
    QTest::mouseMove(win, at);
    QTest::mouseRelease(win, Qt::LeftButton, {}, at);
}

inline void enter(QWidget *label)
{
    const QPointF at = label->rect().center();
    QEnterEvent e(at, at, label->mapToGlobal(at));
    QCoreApplication::sendEvent(label, &e);
}

inline void leave(QWidget *label)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(label, &e);
}

} // namespace LinkDriver
