/*
 * Sets the accessible names, descriptions and window statuses that a screen reader speaks, and
 * raises alerts. announce also passes each text to the announced seam, whose default does nothing.
 */
#include "gui/kit/Accessibility.h"

#include <QAccessible>
#include <QWidget>

void Accessibility::describe(QWidget *control, const QString &name, const QString &description)
{
    // A null name leaves the control's name as it is, while an empty but non-null one clears it.
    if (!name.isNull())
        control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

void Accessibility::setStatus(QWidget *window, const QString &status)
{
    // Changing the description already tells assistive technology that it changed.
    window->setAccessibleDescription(status);
}

void Accessibility::announce(QWidget *source, const QString &text)
{
    setStatus(source->window(), text);
    // The alert is raised on the source control after the window's status already holds the text.
    QAccessibleEvent alert(source, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    announced(source, text);
}

Seam<void(QWidget *, const QString &)> Accessibility::announced{[](QWidget *, const QString &) {}};
