#pragma once

#include "seal/ClassKey.h"

// The class key of the sealed detail target and its seeds, derived once (a good fraction of a
// second) on first use.
inline ClassKey &fuzzClassKey()
{
    static ClassKey key(QStringLiteral("fuzzing passphrase"), QStringLiteral("classroom12"));
    if (!key.derive())
        abort();
    return key;
}
