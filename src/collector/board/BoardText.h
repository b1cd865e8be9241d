#pragma once

#include <QString>
#include <Qt>

class QLocale;

// How the class board shows texts. Names, computers and typed answers come from whoever sent a
// datagram: every one is shown as plain text, never as markup, with control characters and the
// characters that reorder a line shown escaped (ReportFormat::screenSafe), and a long one cut.
// The board's own words are in the language of the teacher's desktop; numbers keep the digits 0
// to 9 in every language.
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
// Seconds per problem, "4.2 s"; "–" when not known.
QString secondsPerProblem(double seconds);

// A count in words ("%n rounds today", marked with QT_TRANSLATE_N_NOOP(context, ...) where it is
// written), in the language in use with its plural forms. Without a translation of it (English,
// or a catalogue that lacks it yet) the English text, and for n == 1 the English singular one
// ("1 round today"), which no catalogue needs.
QString counted(const char *context, const char *many, qint64 n, const char *one);

// The locale of days and times ("d MMM yyyy"): the names of months and days in the language in
// use, English (Qt's "C") without a translation, and the digits always 0 to 9.
QLocale dateLocale();

} // namespace BoardText
