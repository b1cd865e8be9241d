/*
 * Turns values into the text kept in the store's columns and back again. Texts are copied
 * character by character, with a two-character sequence for each of four characters. Moments
 * become ISO text with milliseconds and their offset, and answer lists become compact JSON arrays.
 * Each ...FromStored function reverses its ...ToStored partner, and each returns an empty or
 * invalid result when the stored text is not in the expected form.
 */
#include "collector/StoreValues.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace
{
constexpr char16_t escape = u'\u2400';

// The letter after the escape character for a character kept escaped; 0 for any other.
char16_t letterFor(char16_t c)
{
    switch (c) {
    case u'\u0000':
        return u'0';
    case u'\uFFFE':
        return u'e';
    case u'\uFFFF':
        return u'f';
    case escape:
        return escape;
    default:
        return 0;
    }
}
} // namespace

namespace StoreValues
{

QString textToStored(const QString &text)
{
    QString stored;
    // The result is at least as long as the input, one character longer for each escaped one, so
    // the input's size is a lower bound.
    stored.reserve(text.size());
    for (const QChar c : text) {
        const char16_t letter = letterFor(c.unicode());
        if (letter) {
            stored += QChar(escape);
            stored += QChar(letter);
        } else {
            stored += c;
        }
    }
    return stored;
}

QString textFromStored(const QString &stored)
{
    QString text;
    text.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const char16_t c = stored.at(i).unicode();
        // Past the end, next is 0, which matches none of the four letters, so a lone escape at the
        // very end is kept as it is.
        const char16_t next = i + 1 < stored.size() ? stored.at(i + 1).unicode() : 0;
        if (c == escape && (next == u'0' || next == u'e' || next == u'f' || next == escape)) {
            text += next == u'0'   ? QChar(u'\u0000')
                    : next == u'e' ? QChar(u'\uFFFE')
                    : next == u'f' ? QChar(u'\uFFFF')
                                   : QChar(escape);
            // Skips the letter just consumed, so that "␀␀0" reads as one escaped escape followed
            // by a plain "0".
            ++i;
        } else {
            // Not written by textToStored (an edit by hand): kept as it is.
            text += QChar(c);
        }
    }
    return text;
}

QString timeToStored(const QDateTime &time)
{
    if (!time.isValid())
        return {};
    // Converting to the moment's own offset pins the time to a fixed offset from UTC, so the text
    // carries the offset in force at that moment rather than a zone name.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

QDateTime timeFromStored(const QString &stored)
{
    // An empty text stands for an invalid moment, mirroring timeToStored; malformed text also
    // yields an invalid QDateTime from fromString.
    return stored.isEmpty() ? QDateTime() : QDateTime::fromString(stored, Qt::ISODateWithMs);
}

qint64 utcMilliseconds(const QDateTime &time)
{
    // The count is taken from UTC whatever the moment's offset, so two moments stored with
    // different offsets still order correctly.
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

QString answersToStored(const QStringList &answers)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(answers)).toJson(QJsonDocument::Compact));
}

std::optional<QStringList> answersFromStored(const QString &stored)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8(), &error);
    // Rejects both malformed JSON and valid JSON that is not an array, such as an object or a bare
    // string.
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QStringList answers;
    for (const QJsonValue &value : document.array()) {
        // One element that is not a string, for example a number 14 instead of "14", rejects the
        // whole list rather than skipping that element.
        if (!value.isString())
            return std::nullopt;
        answers << value.toString();
    }
    return answers;
}

} // namespace StoreValues
