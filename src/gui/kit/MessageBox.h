#pragma once

#include <QString>
#include <functional>

class QWidget;

// The program's own modal message. A test replaces it with a recorder that answers at once.
namespace MessageBox {
void show(const QString &text, QWidget *parent = nullptr);
void setHandler(std::function<void(const QString &)> handler); // empty restores the real box
} // namespace MessageBox
