/*
 * Turns what a sender put in a datagram into text for three places: a printed terminal line, a CSV
 * file and a window. terminalSafe is the base escape; the printed lines and the quoted names and
 * answers go through it. csvSafe and csvCell guard CSV cells against control characters and
 * formula starts, and screenSafe starts from terminalSafe and then escapes the layout characters
 * once more. roundLine and roundCells both read a RoundDetail and share missedProblems for the
 * wrong answers. The header rows are built by the same csvRow as the data rows, so their quoting
 * and line ends match.
 */
#include "collector/ReportFormat.h"

#include <QUuid>

namespace ReportFormat
{

namespace
{
// Covers C0 (below 0x20), DEL (0x7F) and C1 (0x80 to 0x9F), so tab, CR and LF count as control
// here; only csvSafe lets those three through.
bool isControl(char16_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Characters that change how the text around them is laid out rather than showing themselves.
bool reordersText(char16_t code)
{
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x200E ||
           code == 0x200F || code == 0x061C || code == 0x2028 || code == 0x2029;
}

QString hexEscape(char16_t code)
{
    // The hex is lower case and at least two digits wide, so ESC (0x1B) becomes \x1b and 0x9B
    // becomes \x9b; a control code never needs more than two digits.
    return QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
}

QString time(const QDateTime &when)
{
    // Milliseconds are written only when there are any: 10:15:00.000 prints as ...T10:15:00 and
    // 10:15:00.250 as ...T10:15:00.250.
    return when.toString(when.time().msec() != 0 ? Qt::ISODateWithMs : Qt::ISODate);
}

QString kindWords(const QString &kind)
{
    // Maps the three kind codes to words for the printed line; any other code comes back
    // unchanged.
    if (kind == QLatin1String("simple"))
        return QStringLiteral("simple division");
    if (kind == QLatin1String("long"))
        return QStringLiteral("long division");
    if (kind == QLatin1String("longwremainders"))
        return QStringLiteral("long division with remainders");
    return kind;
}

// A sender's text in quotes, safe on a terminal, that cannot end early: a quote inside is written
// \" (a backslash of the text itself is already \\).
QString quoted(const QString &text)
{
    // The order matters: terminalSafe doubles every backslash first, so the \" added afterwards
    // cannot be mistaken for text. a"b prints as "a\"b", and a\"b prints as "a\\\"b".
    return u'"' + terminalSafe(text).replace(u'"', QStringLiteral("\\\"")) + u'"';
}
} // namespace

QString terminalSafe(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (isControl(code))
            safe += hexEscape(code);
        else if (reordersText(code))
            safe +=
                QStringLiteral("\\u{%1}").arg(QString::number(code, 16).toUpper().rightJustified(4, u'0'));
        else if (c == u'\\')
            safe += QStringLiteral("\\\\");
        else
            safe += c;
    }
    return safe;
}

QString csvSafe(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        // Tab, CR and LF stay as they are; csvCell then quotes any cell holding CR or LF, so they
        // stay inside the cell.
        if (isControl(code) && code != u'\t' && code != u'\r' && code != u'\n')
            safe += hexEscape(code);
        else
            safe += c;
    }
    return safe;
}

QString csvCell(const QString &text)
{
    QString cell = csvSafe(text);
    // The test looks at the first character after escaping, so a cell that began with a control
    // code already begins with a backslash and gets no quote. "-5" becomes '-5 and "=SUM(A1)"
    // becomes '=SUM(A1).
    if (!cell.isEmpty() && QStringView(u"=+-@\t\r").contains(cell.front()))
        cell.prepend(u'\'');
    // Tested after the single quote is added, so a cell that starts with CR gets both the quote
    // and the double quotes. a"b,c becomes "a""b,c".
    const bool quote =
        cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\r') || cell.contains(u'\n');
    if (!quote)
        return cell;
    cell.replace(u'"', QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

QString csvRow(const QStringList &cells)
{
    QStringList quoted;
    quoted.reserve(cells.size());
    for (const QString &cell : cells)
        quoted.append(csvCell(cell));
    // Every row, the header rows included, ends with CRLF.
    return quoted.join(u',') + QStringLiteral("\r\n");
}

QString csvHeader()
{
    return csvRow({QStringLiteral("received at"), QStringLiteral("sender"), QStringLiteral("record")});
}

QStringList roundColumns()
{
    return {QStringLiteral("round"),    QStringLiteral("pupil"),   QStringLiteral("kind"),
            QStringLiteral("outcome"),  QStringLiteral("score"),   QStringLiteral("total"),
            QStringLiteral("seconds"),  QStringLiteral("started"), QStringLiteral("ended"),
            QStringLiteral("practice"), QStringLiteral("host"),    QStringLiteral("version"),
            QStringLiteral("missed")};
}

QString csvRoundHeader()
{
    return csvRow(
        QStringList{QStringLiteral("received at"), QStringLiteral("sender"), QStringLiteral("record")} +
        roundColumns());
}

QStringList roundCells(const RoundDetail &round)
{
    // Thirteen cells in the order of roundColumns; the version column holds round.app. The id is
    // written without braces, as the store writes it.
    return {round.id.toString(QUuid::WithoutBraces),
            round.pupil,
            round.kind,
            round.outcome,
            QString::number(round.score),
            QString::number(round.total),
            QString::number(round.seconds),
            time(round.started),
            time(round.ended),
            round.practice ? QStringLiteral("yes") : QStringLiteral("no"),
            round.host,
            round.app,
            missedProblems(round)};
}

QString receivedAt(const QDateTime &when)
{
    // Converting to a fixed offset equal to the current one makes ISODate write the offset, e.g.
    // ...T10:16:47+02:00. Milliseconds are dropped.
    return when.toOffsetFromUtc(when.offsetFromUtc()).toString(Qt::ISODate);
}

QString reportLine(const QString &receivedAt, const QString &sender, const QString &record)
{
    // Each part is escaped on its own, so none of the three can break the single line.
    return terminalSafe(receivedAt) + u' ' + terminalSafe(sender) + u' ' + terminalSafe(record);
}

QString missedProblems(const RoundDetail &round)
{
    QStringList missed;
    for (const ProblemDetail &p : round.problems) {
        // Right answers are skipped. For the "answer" step, the first typed text is shown quoted;
        // for any other step, its name is followed by "wrong". An empty list or an empty first
        // text reads "nothing typed".
        if (p.right)
            continue;
        const QString problem = QStringLiteral("%1/%2: ").arg(p.dividend).arg(p.divisor);
        if (p.step == QLatin1String("answer"))
            missed << problem + (p.answer.isEmpty() || p.answer.first().isEmpty()
                                     ? QStringLiteral("nothing typed")
                                     : quoted(p.answer.first()));
        else
            missed << problem + p.step + QStringLiteral(" wrong");
    }
    return missed.isEmpty() ? QStringLiteral("none") : missed.join(QStringLiteral(", "));
}

QString roundLine(const QString &receivedAt, const QString &sender, const RoundDetail &round)
{
    QString line = quoted(round.pupil) + u' ' + kindWords(round.kind);
    if (round.practice)
        line += QStringLiteral(" (practice)");
    line += QStringLiteral(", %1 of %2 right").arg(round.score).arg(round.total);
    line += round.clock ? QStringLiteral(", %1 s").arg(round.seconds) : QStringLiteral(", no clock");
    // The count after "ended early" is the number of problems the round recorded.
    if (round.outcome != QLatin1String("finished"))
        line += QStringLiteral(", ended early after %1").arg(round.problems.size());
    line += QStringLiteral("; missed ") + missedProblems(round);
    // The sender's texts (name, typed answers) are made safe where they are quoted.
    return terminalSafe(receivedAt) + u' ' + terminalSafe(sender) + u' ' + line;
}

QString screenSafe(const QString &text)
{
    // Starts from terminalSafe, so control characters are already \xHH and backslashes are doubled
    // before this pass.
    const QString safe = terminalSafe(text);
    QString shown;
    shown.reserve(safe.size());
    for (const QChar c : safe) {
        const char16_t code = c.unicode();
        const bool reorders = (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
                              code == 0x200E || code == 0x200F || code == 0x061C || code == 0x2028 ||
                              code == 0x2029;
        if (reorders)
            shown +=
                QStringLiteral("\\u{%1}").arg(QString::number(code, 16).toUpper().rightJustified(4, u'0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace ReportFormat
