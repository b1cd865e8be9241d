#include "core/report/RoundDetailReader.h"

#include <QCborStreamReader>

#include <limits>

namespace RoundDetailBody
{
namespace
{

// Reads RFC 3339 (section 5.6) strictly: a full date and time, a fraction of 1 to 9 digits (kept
// to the millisecond), and an offset ("Z" or +hh:mm). No value for anything else.
std::optional<QDateTime> readTime(QStringView s)
{
    auto at = [&](qsizetype i) { return i < s.size() ? s[i].unicode() : char16_t(0); };
    auto digits = [&](qsizetype from, int count, int &value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            const char16_t c = at(from + i);
            if (c < u'0' || c > u'9')
                return false;
            value = value * 10 + (c - u'0');
        }
        return true;
    };
    int year, month, day, hour, minute, second;
    if (!digits(0, 4, year) || at(4) != u'-' || !digits(5, 2, month) || at(7) != u'-' || !digits(8, 2, day) ||
        (at(10) != u'T' && at(10) != u't') || !digits(11, 2, hour) || at(13) != u':' ||
        !digits(14, 2, minute) || at(16) != u':' || !digits(17, 2, second))
        return std::nullopt;
    qsizetype i = 19;
    int msec = 0;
    if (at(i) == u'.') {
        int count = 0;
        for (int digit; digits(++i, 1, digit);) {
            if (++count > 9)
                return std::nullopt;
            if (count <= 3)
                msec = msec * 10 + digit;
        }
        if (count == 0)
            return std::nullopt;
        for (; count < 3; ++count)
            msec *= 10;
    }
    int offset = 0;
    if (at(i) == u'Z' || at(i) == u'z') {
        ++i;
    } else if (at(i) == u'+' || at(i) == u'-') {
        int hours, minutes;
        if (!digits(i + 1, 2, hours) || at(i + 3) != u':' || !digits(i + 4, 2, minutes) || minutes > 59)
            return std::nullopt;
        offset = (hours * 60 + minutes) * 60 * (at(i) == u'-' ? -1 : 1);
        i += 6;
    } else {
        return std::nullopt;
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    if (i != s.size() || !date.isValid() || !time.isValid() || qAbs(offset) > maxOffsetSeconds)
        return std::nullopt;
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

// A streaming reader of one body: it never builds a tree of the whole input, checks every
// declared length against its bound before reading, and skips unknown values with a bounded
// depth. The first refusal stops it.
class BodyReader
{
public:
    explicit BodyReader(const QByteArray &body) : m_body(body), m_r(body) {}

    Refusal refusal = Refusal::None;
    QString where;

    bool read(RoundDetail &detail);

private:
    bool fail(Refusal why, const QString &at)
    {
        refusal = why;
        where = at;
        return false;
    }
    // A value of another type, unless the stream is broken right there.
    bool wrongType(const QString &at) { return fail(broken() ? Refusal::Malformed : Refusal::WrongType, at); }
    bool broken() { return m_r.lastError() != QCborError::NoError; }
    // Every reader starts here: once the stream is broken the reader's idea of the current
    // element is stale, and reading a string would even clear the error.
    bool intact(const QString &at)
    {
        if (!broken())
            return true;
        return fail(m_r.lastError() == QCborError::NestingTooDeep ? Refusal::TooDeep : Refusal::Malformed,
                    at);
    }

    template <typename Entry>
    bool map(const QString &at, Entry &&entry, std::initializer_list<QStringView> required);
    bool text(QString &out, qsizetype maxBytes, const QString &at, Refusal tooLong = Refusal::OutOfRange);
    bool word(QString &out, const QString &at)
    {
        // Longer than every word: certainly none of them.
        return text(out, maxKeyBytes, at, Refusal::NotInSet);
    }
    bool number(quint64 &out, quint64 max, const QString &at);
    template <typename T> bool number(T &out, const QString &at)
    {
        quint64 value;
        if (!number(value, quint64(std::numeric_limits<T>::max()), at))
            return false;
        out = T(value);
        return true;
    }
    bool boolean(bool &out, const QString &at);
    bool time(QDateTime &out, const QString &at);
    bool uuid(QUuid &out, const QString &at);
    bool step(QString &out, const QString &at);
    bool answers(QStringList &out, const QString &at);
    bool problems(QList<ProblemDetail> &out, const QString &at);
    bool problem(ProblemDetail &out, const QString &at);
    bool skip(const QString &at);

    const QByteArray &m_body;
    QCborStreamReader m_r;
};

// Reads a map whose keys are texts, each once. entry(key, where) reads the value of a key it
// knows and returns 1, or -1 when it refuses the value; it returns 0 for a key it does not know,
// whose value is then skipped.
template <typename Entry>
bool BodyReader::map(const QString &at, Entry &&entry, std::initializer_list<QStringView> required)
{
    if (!intact(at))
        return false;
    if (!m_r.isMap())
        return wrongType(at);
    if (m_r.isLengthKnown() && m_r.length() > quint64(maxMapEntries))
        return fail(Refusal::TooMany, at);
    if (!m_r.enterContainer())
        return intact(at) && fail(Refusal::Malformed, at);
    QList<QString> seen;
    while (!broken() && m_r.hasNext()) {
        if (seen.size() == maxMapEntries)
            return fail(Refusal::TooMany, at);
        QString key;
        if (!text(key, maxKeyBytes, at))
            return false;
        const QString here = member(at, key);
        if (seen.contains(key))
            return fail(Refusal::DuplicateKey, here);
        seen.append(key);
        const int known = entry(key, here);
        if (known < 0)
            return false;
        if (known == 0 && !skip(here))
            return false;
    }
    if (!intact(at))
        return false;
    // What follows the map is the concern of whoever holds it (the body: trailing bytes).
    m_r.leaveContainer();
    for (QStringView key : required) {
        if (!seen.contains(key))
            return fail(Refusal::MissingKey, member(at, key));
    }
    return true;
}

bool BodyReader::text(QString &out, qsizetype maxBytes, const QString &at, Refusal tooLong)
{
    if (!intact(at))
        return false;
    if (!m_r.isString())
        return wrongType(at);
    // Checked before a byte is read: a declared length decides no allocation.
    if (m_r.isLengthKnown() && m_r.length() > quint64(maxBytes))
        return fail(tooLong, at);
    out.clear();
    qsizetype bytes = 0;
    for (;;) {
        const qsizetype chunk = m_r.currentStringChunkSize();
        if (chunk < 0)
            return intact(at) && fail(Refusal::Malformed, at);
        bytes += chunk;
        if (bytes > maxBytes)
            return fail(tooLong, at);
        const auto piece = m_r.readString();
        if (piece.status == QCborStreamReader::Error)
            return intact(at) && fail(Refusal::Malformed, at);
        if (piece.status == QCborStreamReader::EndOfString)
            return true;
        out += piece.data;
    }
}

bool BodyReader::number(quint64 &out, quint64 max, const QString &at)
{
    if (!intact(at))
        return false;
    if (!m_r.isUnsignedInteger())
        return wrongType(at);
    out = m_r.toUnsignedInteger();
    if (out > max)
        return fail(Refusal::OutOfRange, at);
    m_r.next();
    return true;
}

bool BodyReader::boolean(bool &out, const QString &at)
{
    if (!intact(at))
        return false;
    if (!m_r.isBool())
        return wrongType(at);
    out = m_r.toBool();
    m_r.next();
    return true;
}

// A standard date/time string (tag 0) or the same text untagged. A text that is no such time
// reads as an invalid time, which check() refuses.
bool BodyReader::time(QDateTime &out, const QString &at)
{
    if (!intact(at))
        return false;
    if (m_r.isTag()) {
        if (m_r.toTag() != QCborTag(QCborKnownTags::DateTimeString))
            return wrongType(at);
        m_r.next();
    }
    QString value;
    if (!text(value, maxKeyBytes, at, Refusal::BadValue))
        return false;
    out = readTime(value).value_or(QDateTime());
    return true;
}

bool BodyReader::uuid(QUuid &out, const QString &at)
{
    if (!intact(at))
        return false;
    if (!m_r.isByteArray())
        return wrongType(at);
    if (m_r.isLengthKnown() && m_r.length() != 16)
        return fail(Refusal::BadValue, at);
    QByteArray bytes;
    for (;;) {
        const qsizetype chunk = m_r.currentStringChunkSize();
        if (chunk < 0)
            return intact(at) && fail(Refusal::Malformed, at);
        if (bytes.size() + chunk > 16)
            return fail(Refusal::BadValue, at);
        const auto piece = m_r.readByteArray();
        if (piece.status == QCborStreamReader::Error)
            return intact(at) && fail(Refusal::Malformed, at);
        if (piece.status == QCborStreamReader::EndOfString)
            break;
        bytes += piece.data;
    }
    if (bytes.size() != 16)
        return fail(Refusal::BadValue, at);
    out = QUuid::fromRfc4122(bytes);
    return true;
}

// Null for a right answer; else one of the words.
bool BodyReader::step(QString &out, const QString &at)
{
    if (!intact(at))
        return false;
    if (m_r.isNull()) {
        out.clear();
        m_r.next();
        return true;
    }
    if (!word(out, at))
        return false;
    return inSet(steps, out) || fail(Refusal::NotInSet, at);
}

bool BodyReader::answers(QStringList &out, const QString &at)
{
    if (!intact(at))
        return false;
    if (!m_r.isArray())
        return wrongType(at);
    if (m_r.isLengthKnown() && m_r.length() > quint64(maxAnswers))
        return fail(Refusal::TooMany, at);
    if (!m_r.enterContainer())
        return intact(at) && fail(Refusal::Malformed, at);
    while (!broken() && m_r.hasNext()) {
        if (out.size() == maxAnswers)
            return fail(Refusal::TooMany, at);
        QString answer;
        if (!text(answer, maxAnswerBytes, element(at, out.size())))
            return false;
        out.append(answer);
    }
    if (!intact(at))
        return false;
    m_r.leaveContainer();
    return true;
}

bool BodyReader::problems(QList<ProblemDetail> &out, const QString &at)
{
    if (!intact(at))
        return false;
    if (!m_r.isArray())
        return wrongType(at);
    if (m_r.isLengthKnown() && m_r.length() > quint64(maxProblems))
        return fail(Refusal::TooMany, at);
    if (!m_r.enterContainer())
        return intact(at) && fail(Refusal::Malformed, at);
    while (!broken() && m_r.hasNext()) {
        if (out.size() == maxProblems)
            return fail(Refusal::TooMany, at);
        ProblemDetail p;
        if (!problem(p, element(at, out.size())))
            return false;
        out.append(p);
    }
    if (!intact(at))
        return false;
    m_r.leaveContainer();
    return true;
}

bool BodyReader::problem(ProblemDetail &p, const QString &at)
{
    // 1: read, 0: unknown, -1: refused.
    auto entry = [&](const QString &key, const QString &here) -> int {
        bool ok;
        if (key == u"dividend")
            ok = number(p.dividend, here);
        else if (key == u"divisor")
            ok = number(p.divisor, here);
        else if (key == u"quotient")
            ok = number(p.quotient, here);
        else if (key == u"remainder")
            ok = number(p.remainder, here);
        else if (key == u"answer")
            ok = answers(p.answer, here);
        else if (key == u"right")
            ok = boolean(p.right, here);
        else if (key == u"step")
            ok = step(p.step, here);
        else if (key == u"ms")
            ok = number(p.ms, here);
        else
            return 0;
        return ok ? 1 : -1;
    };
    return map(at, entry,
               {u"dividend", u"divisor", u"quotient", u"remainder", u"answer", u"right", u"step", u"ms"});
}

// A value under a key this version does not know, whatever it holds, to a bounded depth. Tags
// are elements of their own in the stream: those in front are passed one by one, in a loop.
bool BodyReader::skip(const QString &at)
{
    if (!intact(at))
        return false;
    while (!broken() && m_r.isTag())
        m_r.next();
    if (!intact(at))
        return false;
    if (!m_r.isValid())
        return fail(Refusal::Malformed, at);
    // The value itself is level 1: next() refuses to go below 0 levels left.
    m_r.next(maxIgnoredDepth - 1);
    return intact(at);
}

bool BodyReader::read(RoundDetail &d)
{
    auto entry = [&](const QString &key, const QString &here) -> int {
        bool ok;
        if (key == u"id")
            ok = uuid(d.id, here);
        else if (key == u"app")
            ok = text(d.app, maxAppBytes, here);
        else if (key == u"host")
            ok = text(d.host, maxHostBytes, here);
        else if (key == u"pupil")
            ok = text(d.pupil, maxPupilBytes, here);
        else if (key == u"kind")
            ok = word(d.kind, here);
        else if (key == u"clock")
            ok = boolean(d.clock, here);
        else if (key == u"started")
            ok = time(d.started, here);
        else if (key == u"ended")
            ok = time(d.ended, here);
        else if (key == u"outcome")
            ok = word(d.outcome, here);
        else if (key == u"total")
            ok = number(d.total, here);
        else if (key == u"score")
            ok = number(d.score, here);
        else if (key == u"seconds")
            ok = number(d.seconds, here);
        else if (key == u"record")
            ok = text(d.record, maxRecordBytes, here);
        else if (key == u"practice")
            ok = boolean(d.practice, here);
        else if (key == u"problems")
            ok = problems(d.problems, here);
        else
            return 0;
        return ok ? 1 : -1;
    };
    if (!map({}, entry,
             {u"id", u"app", u"host", u"pupil", u"kind", u"clock", u"started", u"ended", u"outcome", u"total",
              u"score", u"seconds", u"record", u"problems"}))
        return false;
    // The map ends the body: the reader stands at the first byte after it.
    if (m_r.currentOffset() < m_body.size())
        return fail(Refusal::TrailingBytes, {});
    return intact({});
}

} // namespace

QString member(const QString &parent, QStringView key)
{
    QString shown = key.toString();
    for (QChar &c : shown) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            c = u'?';
    }
    return parent.isEmpty() ? shown : parent + u'.' + shown;
}

QString element(const QString &parent, qsizetype index)
{
    return parent + u'[' + QString::number(index) + u']';
}

Refusal readBody(const QByteArray &body, RoundDetail &detail, QString &where)
{
    BodyReader reader(body);
    reader.read(detail);
    where = reader.where;
    return reader.refusal;
}

} // namespace RoundDetailBody
