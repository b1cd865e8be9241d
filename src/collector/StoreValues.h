#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// How values are written into the store's columns, the same on SQLite and PostgreSQL.
namespace StoreValues
{

// Texts are kept as TEXT, as received, but for four characters: U+0000, which PostgreSQL cannot
// keep in a text, U+FFFE and U+FFFF, which SQLite hands back as U+FFFD, and the escape
// character itself, U+2400 (the symbol for null, "␀"). Each is written as ␀ and one letter:
// ␀0, ␀e, ␀f, ␀␀. Every other text is written unchanged, so that the columns stay readable
// and a name can be looked up as it is.
QString textToStored(const QString &text);
QString textFromStored(const QString &stored);

// A moment as ISO 8601 with milliseconds and the offset it was taken at:
// "2026-05-03T10:15:02.250+02:00" ("Z" for UTC); empty for an invalid one. The offset is kept
// in whole minutes, as ISO 8601 writes it.
QString timeToStored(const QDateTime &time);
QDateTime timeFromStored(const QString &stored);
// Milliseconds since 1970 UTC, for ordering and ranges; 0 for an invalid moment.
qint64 utcMilliseconds(const QDateTime &time);

// The blanks of a problem as a JSON array of texts, in order: ["14","3"].
QString answersToStored(const QStringList &answers);
// Empty when the stored text is not such an array.
std::optional<QStringList> answersFromStored(const QString &stored);

} // namespace StoreValues
