/*
 * Supplies the real implementations behind the board's dialog seams, each one a lambda that runs a
 * Qt dialog modally and returns its result. A file dialog returns an empty path when cancelled,
 * and the other dialogs return an empty optional. askText and askChoice share ask(), which puts a
 * label, a field owned by the caller and OK/Cancel buttons into a short-lived QDialog.
 */
#include "collector/board/BoardDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace
{
// A small dialog of a label, one field and OK / Cancel; the field is named for screen readers
// by the label.
bool ask(QWidget *parent, const QString &title, const QString &label, QWidget *field)
{
    // The dialog lives on the stack, and exec() below blocks until it is accepted or rejected; the
    // label, layout and buttons die with it.
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *text = new QLabel(label, &dialog);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    // As the label's buddy, the field gets the focus when the label's mnemonic key is pressed.
    text->setBuddy(field);
    // The field belongs to the caller's stack, so it is parented to the dialog only while the
    // dialog is shown. Resetting the parent after exec() keeps the dialog's destructor from
    // deleting the caller's object.
    field->setParent(&dialog);
    field->setAccessibleName(label);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(text);
    layout->addWidget(field);
    layout->addWidget(buttons);
    // Focus is given before exec() so that typing goes straight into the field.
    field->setFocus();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    field->setParent(nullptr);
    return accepted;
}
} // namespace

namespace BoardDialogs
{

Seam<QString(QWidget *, const QString &, const QString &)> openFileName{
    [](QWidget *parent, const QString &title, const QString &folder) {
        // QFileDialog returns an empty string when cancelled, which callers treat as "no file".
        return QFileDialog::getOpenFileName(parent, title, folder);
    }};

Seam<QString(QWidget *, const QString &, const QString &, const QString &)> saveFileName{
    [](QWidget *parent, const QString &title, const QString &suggested, const QString &filter) {
        return QFileDialog::getSaveFileName(parent, title, suggested, filter);
    }};

Seam<std::optional<QString>(QWidget *, const QString &, const QString &, const QString &)> askText{
    [](QWidget *parent, const QString &title, const QString &label,
       const QString &text) -> std::optional<QString> {
        // The field starts with the current text, all selected, so typing replaces it and OK alone
        // keeps it.
        QLineEdit field(text);
        field.selectAll();
        if (!ask(parent, title, label, &field))
            return std::nullopt;
        return field.text();
    }};

Seam<std::optional<int>(QWidget *, const QString &, const QString &, const QStringList &)> askChoice{
    [](QWidget *parent, const QString &title, const QString &label,
       const QStringList &choices) -> std::optional<int> {
        QComboBox field;
        field.addItems(choices);
        // With an empty list of choices currentIndex() is -1, so nothing is returned even if OK
        // was pressed.
        if (!ask(parent, title, label, &field) || field.currentIndex() < 0)
            return std::nullopt;
        return field.currentIndex();
    }};

Seam<void(QWidget *, const QString &)> tell{[](QWidget *parent, const QString &text) {
    //: The title of the board's messages: the program's name.
    QMessageBox box(QMessageBox::Information,
                    QCoreApplication::translate("BoardDialogs", "Tallibox Class Board"), text,
                    QMessageBox::Ok, parent);
    // Plain text, because the message may quote names from the network that must not be read as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}};

} // namespace BoardDialogs
