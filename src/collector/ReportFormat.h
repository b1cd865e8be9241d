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

// Text safe to show in a window as one line, for the class board: as terminalSafe, and the
// characters that would make it show something other than what was sent, or break it into lines
// (the bidirectional embeddings, overrides and isolates U+202A to U+202E and U+2066 to U+2069, the
// marks U+200E, U+200F and U+061C, the line and paragraph separators U+2028 and U+2029), as
// \u{XXXX}. Every text from the network passes here before a window, a CSV file or a printed page
// shows it.
QString screenSafe(const QString &text);

} // namespace ReportFormat
