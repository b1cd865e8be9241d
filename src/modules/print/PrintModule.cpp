// The print dialog and the printer, built as a module of their own (zorvadi_print) that the
// program loads when the pupil first prints a certificate: neither the start of the program
// nor its first window needs the print libraries.
#include <QPrintDialog>
#include <QPrinter>

// Opens the system print dialog (no parent, default page set-up). Returns the printer to paint
// the page on, owned by the caller, or nullptr when the dialog was cancelled.
extern "C" Q_DECL_EXPORT QPagedPaintDevice *zorvadiOpenPrinter()
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    QPrintDialog dialog(printer, nullptr);
    if (dialog.exec() != QDialog::Accepted) {
        delete printer;
        return nullptr;
    }
    return printer;
}
