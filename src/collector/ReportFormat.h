#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// How the score collector writes what it received. Everything in a report comes from whoever
// sent the datagram, so nothing of it reaches the terminal or a spreadsheet unguarded.
namespace ReportFormat
{

// Text safe to print on a terminal: control characters (C0, DEL, C1, among them ESC, carriage
// return and line feed) are shown as \xHH and a backslash as \\, so a report is always one
// line and cannot drive the terminal.
QString terminalSafe(const QString &text);

// One CSV cell (RFC 4180): quoted when it holds a comma, quote, CR or LF, quotes doubled. A
// cell a spreadsheet would take as a formula (starting with =, +, -, @, tab or CR) gets a
// leading single quote.
QString csvCell(const QString &text);
// Cells joined by commas and ended with CRLF.
QString csvRow(const QStringList &cells);
// The first row of a new CSV file.
QString csvHeader();

// The moment a report arrived, as ISO 8601 with the offset from UTC.
QString receivedAt(const QDateTime &when);
// The printed line: time received, sender, record.
QString reportLine(const QString &receivedAt, const QString &sender, const QString &record);

} // namespace ReportFormat
