#pragma once

#include <QString>
#include <Qt>

// How the class board shows texts. Names, computers and typed answers come from whoever sent a
// datagram: every one is shown as plain text, never as markup, with control characters and the
// characters that reorder a line shown escaped (ReportFormat::screenSafe), and a long one cut.
namespace BoardText
{

// Roles of the board's models beyond Qt's own.
enum Role {
    ExportRole = Qt::UserRole + 1, // the whole text of a cell, for a CSV file
    SortRole,                      // what the column sorts by
    MarkedRole,                    // true while a row shows a round that has just arrived
};

// A text from the network as a cell or a label shows it: made safe, and cut after maxShown
// characters with an ellipsis (the view elides it further to its width).
QString shown(const QString &text, int maxShown = 120);
// The whole text (made safe) as a tooltip that shows it literally: a tooltip reads markup, so
// the text goes into it escaped. Beyond 4096 characters it is cut, with its length said.
QString toolTip(const QString &text);

// "simple division", "long division", "long division with remainders"; "unknown" for "".
QString kindName(const QString &kind);
// The step of long division a wrong answer first went wrong in, as the board names it.
QString stepName(const QString &step);
// 83.3 -> "83 %".
QString percent(double value);
// "1 round", "3 rounds": a count with its noun.
QString count(qint64 n, const char *one, const char *many);
// Seconds per problem, "4.2 s"; "–" when not known.
QString secondsPerProblem(double seconds);

} // namespace BoardText
