/*
 * The default box seam shows a modal, icon-less, untitled message with one OK button; show only
 * forwards to the seam.
 */
#include "gui/kit/MessageBox.h"

#include <QMessageBox>

Seam<void(const QString &, QWidget *)> MessageBox::box{[](const QString &text, QWidget *parent) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    box.setAccessibleName(text);
    box.exec();
}};

void MessageBox::show(const QString &text, QWidget *parent)
{
    box(text, parent);
}
