#include "gui/kit/MessageBox.h"

#include <QMessageBox>

namespace {
std::function<void(const QString &)> &handler()
{
    static std::function<void(const QString &)> h;
    return h;
}
} // namespace

void MessageBox::show(const QString &text, QWidget *parent)
{
    if (handler()) {
        handler()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    box.setAccessibleName(text);
    box.exec();
}

void MessageBox::setHandler(std::function<void(const QString &)> h)
{
    handler() = std::move(h);
}
