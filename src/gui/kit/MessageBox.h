#pragma once

#include "core/platform/Seam.h"

#include <QString>

class QWidget;

// The program's own modal message.
namespace MessageBox
{
void show(const QString &text, QWidget *parent = nullptr);
// The box itself: really a modal message box; a test records the text and answers at once.
extern Seam<void(const QString &text, QWidget *parent)> box;
} // namespace MessageBox
