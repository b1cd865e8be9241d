// The print dialog and the printer, built as a module of their own (zorvadi_print) that the
// program loads when the pupil first prints a certificate: neither the start of the program
// nor its first window needs the print libraries.
#include "core/modules/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

class PrintModule : public QObject, public PrintDialog
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZorvadiPrintDialog_iid)
    Q_INTERFACES(PrintDialog)

public:
    QPagedPaintDevice *openPrinter() override
    {
        auto *printer = new QPrinter(QPrinter::HighResolution);
        QPrintDialog dialog(printer, nullptr);
        if (dialog.exec() != QDialog::Accepted) {
            delete printer;
            return nullptr;
        }
        return printer;
    }
};

#include "PrintModule.moc"
