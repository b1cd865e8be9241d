#pragma once

#include "core/report/RoundDetailBody.h"

#include <QStringView>

#include <array>

// What the writing, the checking and the reading of a round detail body share: the sets of
// words, the places of values in the body, and the reader itself.
namespace RoundDetailBody
{

// Constant data, so that nothing here runs before it is used.
inline constexpr std::array<QStringView, 3> kinds = {u"simple", u"long", u"longwremainders"};
inline constexpr std::array<QStringView, 2> outcomes = {u"finished", u"ended"};
inline constexpr std::array<QStringView, 5> steps = {u"answer", u"quotient", u"product", u"difference",
                                                     u"remainder"};

// Whole offsets up to fourteen hours either way cover every civil time zone.
inline constexpr int maxOffsetSeconds = 14 * 3600;

template <std::size_t N> bool inSet(const std::array<QStringView, N> &set, QStringView word)
{
    for (QStringView w : set) {
        if (w == word)
            return true;
    }
    return false;
}

// Where in the body: "problems[3].step". A key comes from the sender: anything but printable
// ASCII in it is shown as '?', so that the place can go into a log line as it is.
QString member(const QString &parent, QStringView key);
QString element(const QString &parent, qsizetype index);

// Reads the CBOR of a body into a detail: its structure, the type of every value, the lengths
// of what it holds. Whether the values make sense is for check(). A time that is not an RFC 3339
// time with an offset reads as an invalid time. None, or the first refusal and where it arose.
Refusal readBody(const QByteArray &body, RoundDetail &detail, QString &where);

} // namespace RoundDetailBody
