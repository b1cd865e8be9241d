#pragma once

#include "core/report/RoundDetail.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// How the score collector writes what it received. Everything in a report comes from whoever
// sent the datagram, so nothing of it reaches the terminal or a spreadsheet unguarded.
namespace ReportFormat
{

// Text safe to print on a terminal: control characters (C0, DEL, C1, among them ESC, carriage
// return and line feed) are shown as \xHH and a backslash as \\, so a report is always one
// line and cannot drive the terminal. Characters that would make the line show something other
// than what was sent (the bidirectional embeddings, overrides and isolates U+202A to U+202E and
// U+2066 to U+2069, the marks U+200E, U+200F and U+061C, the line and paragraph separators
// U+2028 and U+2029) are shown as \u{XXXX}.
QString terminalSafe(const QString &text);

// Text safe to keep in a CSV file that someone may show on a terminal: control characters other
// than tab, carriage return and line feed (the rest of C0, DEL, C1) as \xHH. Tab, CR and LF are
// the file's own and a spreadsheet's; a cell holding them is quoted (csvCell).
QString csvSafe(const QString &text);

// One CSV cell (RFC 4180) of csvSafe text: quoted when it holds a comma, quote, CR or LF, quotes
// doubled. A cell a spreadsheet would take as a formula (starting with =, +, -, @, tab or CR)
// gets a leading single quote.
QString csvCell(const QString &text);
// Cells joined by commas and ended with CRLF.
QString csvRow(const QStringList &cells);
// The first row of a new CSV file: received at, sender, record.
QString csvHeader();
// The first row of a new CSV file of a collector that reads round details: the three columns
// above, then roundColumns().
QString csvRoundHeader();
// The names of the columns a round detail adds after the three.
QStringList roundColumns();
// A round detail's cells under roundColumns().
QStringList roundCells(const RoundDetail &round);

// The moment a report arrived, as ISO 8601 with the offset from UTC.
QString receivedAt(const QDateTime &when);
// The printed line: time received, sender, record.
QString reportLine(const QString &receivedAt, const QString &sender, const QString &record);
// The printed line of a round detail: time received, sender, the pupil's name in quotes, the kind,
// the score, the time and the problems missed, e.g.
//   2026-05-03T10:16:47+02:00 192.168.1.23 "Ann" long division with remainders, 8 of 10 right,
//   105 s; missed 47/3: remainder wrong, 72/9: "7"
QString roundLine(const QString &receivedAt, const QString &sender, const RoundDetail &round);
// The problems answered wrong, in short: a simple problem with what was typed (72/9: "7"), a
// long one with its first wrong step (84/4: product wrong); "none" when every answer was right.
QString missedProblems(const RoundDetail &round);

// Text safe to show in a window as one line, for the class board: as terminalSafe, and the
// characters that would make it show something other than what was sent, or break it into lines
// (the bidirectional embeddings, overrides and isolates U+202A to U+202E and U+2066 to U+2069, the
// marks U+200E, U+200F and U+061C, the line and paragraph separators U+2028 and U+2029), as
// \u{XXXX}. Every text from the network passes here before a window, a CSV file or a printed page
// shows it.
QString screenSafe(const QString &text);

} // namespace ReportFormat
