#pragma once

#include "FuzzInput.h"
#include "core/report/RoundDetailBody.h"

// The promises of the body reader for any bytes: a detail exactly when there is no refusal; a
// place that can go into a log line as it is; and whatever is read is written again within
// bounds, in a body that reads back as the same detail (with the same offsets from UTC) and is
// written again as the same bytes.
inline void checkRoundDetailBody(const QByteArray &body)
{
    using namespace RoundDetailBody;
    const Parsed parsed = parse(body);
    FUZZ_CHECK(parsed.detail.has_value() == (parsed.refusal == Refusal::None), "refusal %s with%s a detail",
               refusalName(parsed.refusal), parsed.detail ? "" : "out");
    for (const QChar c : parsed.where)
        FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() < 0x7f, "the place holds U+%04X",
                   unsigned(c.unicode()));
    if (body.size() > maxBytes)
        FUZZ_CHECK(parsed.refusal == Refusal::TooLarge, "%lld bytes read", (long long)body.size());
    if (!parsed.detail)
        return;
    const RoundDetail &detail = *parsed.detail;
    FUZZ_CHECK(check(detail) == Refusal::None, "check refuses what was read: %s", refusalName(check(detail)));
    const QByteArray again = encode(detail);
    FUZZ_CHECK(!again.isEmpty() && again.size() <= maxBytes, "written again in %lld bytes",
               (long long)again.size());
    const Parsed reread = parse(again);
    FUZZ_CHECK(reread.detail.has_value(), "written again, refused: %s at %s", refusalName(reread.refusal),
               qPrintable(reread.where));
    FUZZ_CHECK(*reread.detail == detail, "written again, read as another detail");
    FUZZ_CHECK(reread.detail->started.offsetFromUtc() == detail.started.offsetFromUtc() &&
                   reread.detail->ended.offsetFromUtc() == detail.ended.offsetFromUtc(),
               "an offset from UTC changed");
    FUZZ_CHECK(encode(*reread.detail) == again, "written a third time, other bytes");
}
