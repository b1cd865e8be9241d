// The report scrambler on any text a pupil could type as a name or a datagram could carry.
// Checked: scrambling twice gives the text back; the length stays; every ASCII letter and digit
// becomes another of its own kind (lower case, upper case, digit); everything else is kept.

#include "FuzzInput.h"
#include "core/report/ScoreReport.h"

namespace
{

enum Kind { Other, Lower, Upper, Digit };

Kind kindOf(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z')
        return Lower;
    if (u >= 'A' && u <= 'Z')
        return Upper;
    if (u >= '0' && u <= '9')
        return Digit;
    return Other;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const QString text = fuzzText(in);
    const QString scrambled = mEncodeWordReverse(text);
    FUZZ_CHECK(scrambled.size() == text.size(), "length %lld became %lld", (long long)text.size(),
               (long long)scrambled.size());
    FUZZ_CHECK(mEncodeWordReverse(scrambled) == text, "scrambling twice does not give the text back");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Kind kind = kindOf(text[i]);
        if (kind == Other) {
            FUZZ_CHECK(scrambled[i] == text[i], "U+%04X at %lld was changed", unsigned(text[i].unicode()),
                       (long long)i);
        } else {
            FUZZ_CHECK(scrambled[i] != text[i], "%c was kept", char(text[i].unicode()));
            FUZZ_CHECK(kindOf(scrambled[i]) == kind, "%c became %c", char(text[i].unicode()),
                       char(scrambled[i].unicode()));
        }
    }
    return 0;
}
