#include "collector/ReportFormat.h"

namespace ReportFormat
{

QString terminalSafe(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
        if (control)
            safe += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
        else if (c == u'\\')
            safe += QStringLiteral("\\\\");
        else
            safe += c;
    }
    return safe;
}

QString csvCell(const QString &text)
{
    QString cell = text;
    if (!cell.isEmpty() && QStringView(u"=+-@\t\r").contains(cell.front()))
        cell.prepend(u'\'');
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
    return quoted.join(u',') + QStringLiteral("\r\n");
}

QString csvHeader()
{
    return csvRow({QStringLiteral("received at"), QStringLiteral("sender"), QStringLiteral("record")});
}

QString receivedAt(const QDateTime &when)
{
    return when.toOffsetFromUtc(when.offsetFromUtc()).toString(Qt::ISODate);
}

QString reportLine(const QString &receivedAt, const QString &sender, const QString &record)
{
    return terminalSafe(receivedAt) + u' ' + terminalSafe(sender) + u' ' + terminalSafe(record);
}

QString screenSafe(const QString &text)
{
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
