#pragma once

#include "collector/ClassQueries.h"
#include "core/platform/Seam.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

class QPagedPaintDevice;

// The class summary on paper: for a range of days, one table for the whole class, or one page
// for each pupil. Printed through the print module, as the certificate is, or written as PDF.
namespace ClassSummary
{

enum class Layout { ClassTable, PagePerPupil };

struct KindTotals {
    qint64 rounds = 0;
    qint64 score = 0;
    qint64 total = 0;
};

struct Pupil {
    QString name;
    qint64 rounds = 0;
    KindTotals kinds[3]; // simple, long, long with remainders
    double secondsPerProblem = -1;
    QList<ClassQueries::Fact> mostMissed;  // simple facts, most missed first
    QList<ClassQueries::Step> steps;       // long division's first wrong steps, most first
    QList<ClassQueries::Entry> lastRounds; // the newest, newest first
};

struct Data {
    QString group;
    QDate from;
    QDate to;
    QList<Pupil> pupils; // those with a round in the range, by name
};

// Everything the summary shows, read from the store.
std::optional<Data> gather(ClassQueries &queries, const QDate &from, const QDate &to, QString *problem);

// Draws the summary on the device, starting a new page where one is full; the number of pages.
int paint(QPagedPaintDevice &device, const Data &data, Layout layout);

// Where print() gets its printer: really the system print dialog of the print module (nullptr
// when cancelled or when the module is missing); a test hands out a PDF writer instead.
extern Seam<std::unique_ptr<QPagedPaintDevice>()> printer;

// Prints through printer(); false when cancelled.
bool print(const Data &data, Layout layout);
// Writes a PDF file; false with the reason when it cannot.
bool savePdf(const Data &data, Layout layout, const QString &file, QString *problem);

} // namespace ClassSummary
