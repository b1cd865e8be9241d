#pragma once

#include "core/report/Framing.h"
#include "core/report/RoundDetailBody.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <optional>

// The secret a class shares for its private messages (the round detail, command 511), and the
// sealing of those messages with it: libsodium's secretbox (XSalsa20-Poly1305) under a key
// derived from the class passphrase with Argon2id, salted with the group name. Only the program's
// report module and the collector link this (zorvadi_seal): the program starts without libsodium.
//
// The key is derived on first need, once: that takes a good fraction of a second and 64 MiB, so
// nothing here runs when the object is made. It lives in memory that libsodium guards, locks and
// wipes, and never leaves this class; neither does the passphrase, which is wiped once the key
// is derived.
class ClassKey
{
public:
    // Sealed data: version, nonce, then the secretbox (its tag, then the body).
    static constexpr quint8 version = 1;
    static constexpr qsizetype nonceBytes = 24;
    static constexpr qsizetype tagBytes = 16;
    static constexpr qsizetype overheadBytes = 1 + nonceBytes + tagBytes;
    // The largest data open() reads: the largest body, sealed.
    static constexpr qsizetype maxSealedBytes = RoundDetailBody::maxBytes + overheadBytes;
    static_assert(Framing::headerBytes + maxSealedBytes <= Framing::maxPacketBytes,
                  "the largest sealed detail must fit the largest packet a receiver takes");

    enum class Refusal {
        None,
        NoKey,        // the key could not be derived (libsodium did not start, or no memory)
        TooShort,     // shorter than version, nonce and tag
        TooLarge,     // longer than maxSealedBytes
        WrongVersion, // a first byte other than 1
        NotVerified,  // not sealed with this key, or changed on the way
    };
    // "no-key", "too-short", ...: stable, for a collector's counts and log lines.
    static const char *refusalName(Refusal refusal);

    struct Opened {
        std::optional<QByteArray> body; // set exactly when refusal is None
        Refusal refusal = Refusal::None;
    };

    // Keeps the two texts for the derivation; derives nothing yet.
    ClassKey(const QString &passphrase, const QString &group);
    ~ClassKey();
    ClassKey(const ClassKey &) = delete;
    ClassKey &operator=(const ClassKey &) = delete;

    // Derives the key if it is not derived yet (safe from several threads: one derives, the
    // others wait for it). True when there is a key; after a failure the next call tries again.
    // Lets a caller choose when the cost falls; seal() and open() call it themselves.
    bool derive();
    bool isDerived() const;

    // The body sealed under a fresh random nonce; empty when there is no key.
    QByteArray seal(const QByteArray &body);
    // The body of sealed data, or why not. Checks the length and version before the tag, and the
    // tag (in constant time) before any byte of the body is given out.
    Opened open(const QByteArray &data);

private:
    mutable QMutex m_mutex;
    QByteArray m_passphrase;        // UTF-8, wiped when the key is derived
    QByteArray m_group;             // UTF-8
    unsigned char *m_key = nullptr; // sodium_malloc'd, once derived
};
