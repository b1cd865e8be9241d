#pragma once

#include "core/platform/Seam.h"

#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;

// The one-page certificate of a finished round, drawn from the results window's texts.
struct CertificateData {
    QString name;      // the name field, as typed
    QString dateLine;  // the date and time label
    QString scoreLine; // "You scored 9 out of 10 questions"
    QString practiceLine;
    QString timeLine;
    bool timerOn = false; // the time line is printed only when the clock ran
    bool perfect = false; // score equals the number of problems: the award star is drawn
};

namespace Certificate
{

// The text block: " ", three empty lines, name, date, empty, score, practice, [time],
// each line ending with a line break.
QString textBlock(const CertificateData &data);

// Draws the certificate on one page of the device.
void paint(QPagedPaintDevice &page, const CertificateData &data);

// Opens the system print dialog and prints the certificate; false when cancelled.
bool print(const CertificateData &data);

// Where print() gets its page from: the surface of the page to print on, or nullptr when the
// user cancelled; the page is printed when the surface is released. Really the system print
// dialog; a test hands out a PDF writer instead.
extern Seam<std::unique_ptr<QPagedPaintDevice>()> printer;

} // namespace Certificate
