// Opening sealed round details as anyone on the network could send them, under one class key.
// Checked: data opens exactly when nothing is refused; the refusal follows from the length and
// the version alone unless the tag is wrong; what opens is as long as the data less version,
// nonce and tag, and is read like any body (RoundDetailCheck.h).
//
// Since hardly any changed data opens, a second mode starts from a body: it is sealed, opened
// again, then each of up to 8 chosen bytes of the sealed data is changed in turn and must be
// refused, and the body is read.
//
// Input: a mode byte (even: the rest is sealed data; odd: 8 bytes of positions, then the body).

#include "DetailKey.h"
#include "RoundDetailCheck.h"

namespace
{

ClassKey::Refusal expectedBeforeTheTag(const QByteArray &data)
{
    if (data.isEmpty())
        return ClassKey::Refusal::TooShort;
    if (quint8(data[0]) != ClassKey::version)
        return ClassKey::Refusal::WrongVersion;
    if (data.size() < ClassKey::overheadBytes)
        return ClassKey::Refusal::TooShort;
    if (data.size() > ClassKey::maxSealedBytes)
        return ClassKey::Refusal::TooLarge;
    return ClassKey::Refusal::None;
}

void openData(ClassKey &key, const QByteArray &data)
{
    const ClassKey::Opened opened = key.open(data);
    FUZZ_CHECK(opened.body.has_value() == (opened.refusal == ClassKey::Refusal::None), "%s with%s a body",
               ClassKey::refusalName(opened.refusal), opened.body ? "" : "out");
    const ClassKey::Refusal before = expectedBeforeTheTag(data);
    if (before != ClassKey::Refusal::None) {
        FUZZ_CHECK(opened.refusal == before, "%s, not %s", ClassKey::refusalName(opened.refusal),
                   ClassKey::refusalName(before));
        return;
    }
    FUZZ_CHECK(opened.refusal == ClassKey::Refusal::None || opened.refusal == ClassKey::Refusal::NotVerified,
               "%s", ClassKey::refusalName(opened.refusal));
    if (!opened.body)
        return;
    FUZZ_CHECK(opened.body->size() == data.size() - ClassKey::overheadBytes, "%lld bytes opened from %lld",
               (long long)opened.body->size(), (long long)data.size());
    checkRoundDetailBody(*opened.body);
}

void sealAndChange(ClassKey &key, FuzzInput &in)
{
    const QByteArray positions = in.bytes(8);
    const QByteArray body = in.rest();
    const QByteArray sealed = key.seal(body);
    FUZZ_CHECK(sealed.size() == body.size() + ClassKey::overheadBytes, "sealed %lld bytes into %lld",
               (long long)body.size(), (long long)sealed.size());
    const ClassKey::Opened opened = key.open(sealed);
    if (sealed.size() <= ClassKey::maxSealedBytes)
        FUZZ_CHECK(opened.body == body, "sealed and opened, not the same: %s",
                   ClassKey::refusalName(opened.refusal));
    for (const char p : positions) {
        QByteArray changed = sealed;
        const qsizetype at = quint8(p) * sealed.size() / 256;
        changed[at] = char(changed[at] ^ (quint8(p) | 1));
        const ClassKey::Opened refused = key.open(changed);
        FUZZ_CHECK(!refused.body, "byte %lld changed, still opened", (long long)at);
    }
    checkRoundDetailBody(body);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ClassKey &key = fuzzClassKey();
    FuzzInput in(data, size);
    if (in.byte() & 1)
        sealAndChange(key, in);
    else
        openData(key, in.rest());
    return 0;
}
