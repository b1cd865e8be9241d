/*
 * Implements ClassKey's lazy key derivation and the sealing and opening of messages with
 * libsodium's secretbox. derive() runs under the mutex, salts Argon2id with a hash of the group
 * and keeps the key in read-only guarded memory; seal() and open() call it first, so whichever
 * runs first pays the cost. open() rejects bad length, version or size before deriving anything.
 */
#include "seal/ClassKey.h"

#include <QMutexLocker>

#include <sodium.h>

namespace
{

constexpr qsizetype keyBytes = crypto_secretbox_KEYBYTES;
// These asserts fail the build if the header's layout constants drift from libsodium's.
static_assert(ClassKey::nonceBytes == crypto_secretbox_NONCEBYTES);
static_assert(ClassKey::tagBytes == crypto_secretbox_MACBYTES);
static_assert(crypto_pwhash_SALTBYTES == 16);

// libsodium starts with the first key, never with the program.
bool sodiumReady()
{
    // A function-local static, so sodium_init runs at most once and its result is reused by every
    // later call.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const unsigned char *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

void wipe(QByteArray &bytes)
{
    // Zeroes the bytes before clearing so no copy of the secret is left in the buffer.
    if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

} // namespace

const char *ClassKey::refusalName(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return "none";
    case Refusal::NoKey:
        return "no-key";
    case Refusal::TooShort:
        return "too-short";
    case Refusal::TooLarge:
        return "too-large";
    case Refusal::WrongVersion:
        return "wrong-version";
    case Refusal::NotVerified:
        return "not-verified";
    }
    return "unknown";
}

ClassKey::ClassKey(const QString &passphrase, const QString &group)
    : m_passphrase(passphrase.toUtf8()), m_group(group.toUtf8())
{
}

ClassKey::~ClassKey()
{
    wipe(m_passphrase);
    if (m_key)
        sodium_free(m_key); // wipes it first
}

bool ClassKey::isDerived() const
{
    QMutexLocker lock(&m_mutex);
    return m_key != nullptr;
}

bool ClassKey::derive()
{
    QMutexLocker lock(&m_mutex);
    if (m_key)
        return true;
    if (!sodiumReady())
        return false;
    // The salt ties the key to the group: one passphrase in two groups gives two keys.
    unsigned char salt[crypto_pwhash_SALTBYTES];
    // An unkeyed hash of the group fills the 16-byte salt; an empty group still yields a salt.
    crypto_generichash(salt, sizeof salt, bytesOf(m_group), size_t(m_group.size()), nullptr, 0);
    auto *key = static_cast<unsigned char *>(sodium_malloc(keyBytes));
    if (!key)
        return false;
    if (crypto_pwhash(key, keyBytes, m_passphrase.constData(), size_t(m_passphrase.size()), salt,
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        // On failure m_key stays null and the passphrase is kept, so a later call can try again.
        sodium_free(key);
        return false;
    }
    sodium_mprotect_readonly(key);
    m_key = key;
    // The passphrase is wiped only after the key is stored.
    wipe(m_passphrase);
    return true;
}

QByteArray ClassKey::seal(const QByteArray &body)
{
    if (!derive())
        return {};
    // One version byte, the nonce, the tag, then the body: a 100-byte body seals to 141 bytes.
    QByteArray data(overheadBytes + body.size(), Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(data.data());
    out[0] = version;
    unsigned char *nonce = out + 1;
    randombytes_buf(nonce, nonceBytes);
    crypto_secretbox_easy(nonce + nonceBytes, bytesOf(body), size_t(body.size()), nonce, m_key);
    return data;
}

ClassKey::Opened ClassKey::open(const QByteArray &data)
{
    Opened opened;
    // Short data whose first byte is not the version falls through to WrongVersion instead.
    if (data.isEmpty() || (quint8(data[0]) == version && data.size() < overheadBytes)) {
        opened.refusal = Refusal::TooShort;
        return opened;
    }
    if (quint8(data[0]) != version) {
        opened.refusal = Refusal::WrongVersion;
        return opened;
    }
    if (data.size() > maxSealedBytes) {
        opened.refusal = Refusal::TooLarge;
        return opened;
    }
    // Derivation comes after the cheap checks, so malformed data never costs the key's derivation.
    if (!derive()) {
        opened.refusal = Refusal::NoKey;
        return opened;
    }
    const unsigned char *nonce = bytesOf(data) + 1;
    const unsigned char *box = nonce + nonceBytes;
    // The length checks guarantee at least tagBytes here; exactly 41 bytes opens to an empty body.
    const qsizetype boxBytes = data.size() - 1 - nonceBytes;
    QByteArray body(boxBytes - tagBytes, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(body.data()), box, size_t(boxBytes),
                                   nonce, m_key) != 0) {
        opened.refusal = Refusal::NotVerified;
        return opened;
    }
    opened.body = body;
    return opened;
}
