#pragma once

#include <QObject>

class QPagedPaintDevice;

// The print dialog and the printer: the module zorvadi_print (modules/print/), loaded with the
// first certificate printed, so that the program starts without the print libraries.
class PrintDialog
{
public:
    virtual ~PrintDialog() = default;
    // Opens the system print dialog (no parent, default page set-up). Returns the printer to
    // paint the page on, owned by the caller, or nullptr when the dialog was cancelled.
    virtual QPagedPaintDevice *openPrinter() = 0;
};

#define ZorvadiPrintDialog_iid "org.example.zorvadi.PrintDialog/1"
Q_DECLARE_INTERFACE(PrintDialog, ZorvadiPrintDialog_iid)
