#pragma once

#include "core/platform/Seam.h"

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The questions the class board asks the teacher, each through a seam: really Qt's dialogs; a
// test answers them itself.
namespace BoardDialogs
{

// A file to read (the key file): its path, or "" when cancelled.
extern Seam<QString(QWidget *parent, const QString &title, const QString &folder)> openFileName;
// A file to write (a CSV file, a PDF file), suggested by name: its path, or "" when cancelled.
extern Seam<QString(QWidget *parent, const QString &title, const QString &suggested, const QString &filter)>
    saveFileName;
// A line of text (a pupil's new name), nothing when cancelled.
extern Seam<std::optional<QString>(QWidget *parent, const QString &title, const QString &label,
                                   const QString &text)>
    askText;
// One of the choices (the pupil to merge into), by its index; nothing when cancelled.
extern Seam<std::optional<int>(QWidget *parent, const QString &title, const QString &label,
                               const QStringList &choices)>
    askChoice;
// A message the teacher acknowledges.
extern Seam<void(QWidget *parent, const QString &text)> tell;

} // namespace BoardDialogs
