/*
 * Keeps the key file's refusal, privacy flag and passphrase in one function-local static; keep()
 * overwrites all three, and takePassphrase() empties only the passphrase.
 */
#include "core/report/ReportKey.h"

#include <utility>

namespace
{
struct Kept {
    TalliboxKey::Refusal refusal = TalliboxKey::Refusal::Missing;
    bool isPrivate = false;
    std::optional<QString> passphrase;
};

Kept &kept()
{
    static Kept k;
    return k;
}
} // namespace

void ReportKey::keep(const TalliboxKey &key)
{
    Kept &k = kept();
    k.refusal = key.refusal;
    k.isPrivate = key.usable() && key.passphrase.has_value();
    // Clears any passphrase an earlier keep() left when this key is not private.
    k.passphrase = k.isPrivate ? key.passphrase : std::nullopt;
}

TalliboxKey::Refusal ReportKey::refusal()
{
    return kept().refusal;
}

bool ReportKey::isPrivate()
{
    return kept().isPrivate;
}

std::optional<QString> ReportKey::takePassphrase()
{
    return std::exchange(kept().passphrase, std::nullopt);
}
