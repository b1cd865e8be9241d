#include "seal/ClassKey.h"

#include <QTest>

#include <sodium.h>

#include <memory>

// The class key and the sealing of the round detail. Each key derivation costs a good fraction
// of a second and 64 MiB, so the test derives one shared key and two others, no more.

using Refusal = ClassKey::Refusal;
Q_DECLARE_METATYPE(Refusal)

namespace
{

const QString passphrase = QStringLiteral("Fenster 7 Grün");
const QString group = QStringLiteral("classroom12");

// The keys of these passphrases and groups, worked out apart from the program: once by a short
// C program calling libsodium's crypto_generichash (16-byte output, no key) and crypto_pwhash
// (Argon2id 1.3, OPSLIMIT_INTERACTIVE, MEMLIMIT_INTERACTIVE) directly, and once more by Python's
// hashlib.blake2b(digest_size=16) and argon2-cffi's hash_secret_raw(time_cost=2,
// memory_cost=65536, parallelism=1, hash_len=32, type=ID, version=19), which share no code with
// libsodium. Both gave these bytes.
const char keyHex[] = "ea2f345a4cea6d416229b09cc2a2f32af1a82ef94288d26ec8631a4b26ab8b48";
const char otherGroupKeyHex[] =
    "bb340772d312192f5887ade170519dfd18966fe70c07d99d997a451a8ee4118f"; // classroom13
const char otherPassphraseKeyHex[] =
    "77073acd98ffa56c7f9b24beddaad7f5c5191db1a94b3aca28861f0bee718c18"; // "Fenster 7 Grun"

const unsigned char *bytes(const QByteArray &b)
{
    return reinterpret_cast<const unsigned char *>(b.constData());
}

// Sealed data made here with libsodium alone: version 1, the nonce, the secretbox.
QByteArray sealedWith(const QByteArray &key, const QByteArray &nonce, const QByteArray &body)
{
    QByteArray box(crypto_secretbox_MACBYTES + body.size(), Qt::Uninitialized);
    crypto_secretbox_easy(reinterpret_cast<unsigned char *>(box.data()), bytes(body), size_t(body.size()),
                          bytes(nonce), bytes(key));
    return QByteArray(1, '\x01') + nonce + box;
}

// The body of sealed data opened here with libsodium alone; empty when it does not open.
std::optional<QByteArray> openedWith(const QByteArray &key, const QByteArray &data)
{
    if (data.size() < 1 + 24 + 16)
        return std::nullopt;
    QByteArray body(data.size() - 1 - 24 - 16, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(body.data()), bytes(data) + 25,
                                   size_t(data.size() - 25), bytes(data) + 1, bytes(key)) != 0)
        return std::nullopt;
    return body;
}

const QByteArray sampleBody = QByteArrayLiteral("\xaf\x62id the body itself is not read here \x00\xff");

} // namespace

class tst_classkey : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void derivesTheKeyWorkedOutApart();
    void opensWhatItSeals_data();
    void opensWhatItSeals();
    void everySealHasItsOwnNonce();
    void otherKeysDoNotOpen_data();
    void otherKeysDoNotOpen();
    void aChangedByteIsRefused();
    void refusesMalformedData_data();
    void refusesMalformedData();

private:
    std::unique_ptr<ClassKey> m_key;
};

void tst_classkey::initTestCase()
{
    QVERIFY(sodium_init() >= 0);
    m_key = std::make_unique<ClassKey>(passphrase, group);
    // Making a key costs nothing: the derivation waits for the first need.
    QVERIFY(!m_key->isDerived());
    QVERIFY(m_key->derive());
    QVERIFY(m_key->isDerived());
}

void tst_classkey::derivesTheKeyWorkedOutApart()
{
    const QByteArray key = QByteArray::fromHex(keyHex);
    const QByteArray nonce = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f1011121314151617");
    // What the key worked out apart seals, the derived key opens...
    const ClassKey::Opened opened = m_key->open(sealedWith(key, nonce, sampleBody));
    QCOMPARE(ClassKey::refusalName(opened.refusal), "none");
    QCOMPARE(opened.body, sampleBody);
    // ...and what the derived key seals, the key worked out apart opens, laid out as documented.
    const QByteArray sealed = m_key->seal(sampleBody);
    QCOMPARE(sealed.size(), 1 + 24 + 16 + sampleBody.size());
    QCOMPARE(sealed.at(0), '\x01');
    QCOMPARE(openedWith(key, sealed), sampleBody);
}

void tst_classkey::opensWhatItSeals_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray(1, '\0');
    QTest::newRow("sample") << sampleBody;
    QByteArray largest(RoundDetailBody::maxBytes, Qt::Uninitialized);
    randombytes_buf(largest.data(), size_t(largest.size()));
    QTest::newRow("largest body") << largest;
}

void tst_classkey::opensWhatItSeals()
{
    QFETCH(QByteArray, body);
    const QByteArray sealed = m_key->seal(body);
    QCOMPARE(sealed.size(), body.size() + ClassKey::overheadBytes);
    QVERIFY(sealed.size() <= ClassKey::maxSealedBytes);
    if (body.size() > 8)
        QVERIFY(!sealed.contains(body.left(8))); // not in the clear
    const ClassKey::Opened opened = m_key->open(sealed);
    QCOMPARE(ClassKey::refusalName(opened.refusal), "none");
    QCOMPARE(opened.body, body);
}

void tst_classkey::everySealHasItsOwnNonce()
{
    const QByteArray first = m_key->seal(sampleBody);
    const QByteArray second = m_key->seal(sampleBody);
    QVERIFY(first.mid(1, 24) != second.mid(1, 24));
    QVERIFY(first.mid(25) != second.mid(25));
    QCOMPARE(m_key->open(first).body, sampleBody);
    QCOMPARE(m_key->open(second).body, sampleBody);
}

void tst_classkey::otherKeysDoNotOpen_data()
{
    QTest::addColumn<QString>("otherPassphrase");
    QTest::addColumn<QString>("otherGroup");
    QTest::addColumn<QByteArray>("otherKey");
    QTest::newRow("same passphrase, other group")
        << passphrase << "classroom13" << QByteArray::fromHex(otherGroupKeyHex);
    QTest::newRow("other passphrase, same group")
        << "Fenster 7 Grun" << group << QByteArray::fromHex(otherPassphraseKeyHex);
}

void tst_classkey::otherKeysDoNotOpen()
{
    QFETCH(QString, otherPassphrase);
    QFETCH(QString, otherGroup);
    QFETCH(QByteArray, otherKey);
    ClassKey other(otherPassphrase, otherGroup);
    const QByteArray nonce(24, '\x5a');
    // The other key is the one worked out apart for its texts: it opens its own data...
    QCOMPARE(other.open(sealedWith(otherKey, nonce, sampleBody)).body, sampleBody);
    // ...and neither key opens the other's.
    const ClassKey::Opened byOther = other.open(m_key->seal(sampleBody));
    QCOMPARE(ClassKey::refusalName(byOther.refusal), "not-verified");
    QVERIFY(!byOther.body);
    const ClassKey::Opened byShared = m_key->open(other.seal(sampleBody));
    QCOMPARE(ClassKey::refusalName(byShared.refusal), "not-verified");
    QVERIFY(!byShared.body);
}

void tst_classkey::aChangedByteIsRefused()
{
    const QByteArray sealed = m_key->seal(sampleBody);
    for (qsizetype i = 0; i < sealed.size(); ++i) {
        for (const char flip : {'\x01', '\x80'}) {
            QByteArray changed = sealed;
            changed[i] = char(changed[i] ^ flip);
            const ClassKey::Opened opened = m_key->open(changed);
            const char *expected = i == 0 ? "wrong-version" : "not-verified";
            QVERIFY2(qstrcmp(ClassKey::refusalName(opened.refusal), expected) == 0,
                     qPrintable(QStringLiteral("byte %1 ^ %2: %3")
                                    .arg(i)
                                    .arg(int(uchar(flip)))
                                    .arg(ClassKey::refusalName(opened.refusal))));
            QVERIFY(!opened.body);
        }
    }
}

void tst_classkey::refusesMalformedData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Refusal>("refusal");

    QTest::newRow("empty") << QByteArray() << Refusal::TooShort;
    QTest::newRow("version only") << QByteArray(1, '\x01') << Refusal::TooShort;
    QTest::newRow("no room for the tag")
        << QByteArray(1, '\x01') + QByteArray(24 + 15, 'x') << Refusal::TooShort;
    QTest::newRow("version 0") << QByteArray(1, '\x00') + QByteArray(60, 'x') << Refusal::WrongVersion;
    QTest::newRow("version 2, short") << QByteArray(1, '\x02') << Refusal::WrongVersion;
    QTest::newRow("plain text") << QByteArray("Ann,Zorvadi 3.3,You scored 7 out of 10")
                                << Refusal::WrongVersion;
    const QByteArray sealed = m_key->seal(sampleBody);
    QTest::newRow("last byte cut") << sealed.chopped(1) << Refusal::NotVerified;
    QTest::newRow("cut to version, nonce and tag")
        << sealed.left(ClassKey::overheadBytes) << Refusal::NotVerified;
    QTest::newRow("cut into the tag") << sealed.left(ClassKey::overheadBytes - 1) << Refusal::TooShort;
    QTest::newRow("a byte added") << sealed + 'x' << Refusal::NotVerified;
    QTest::newRow("body of another seal")
        << sealed.left(25) + m_key->seal(sampleBody).mid(25) << Refusal::NotVerified;
    QTest::newRow("one byte too large")
        << QByteArray(1, '\x01') + QByteArray(ClassKey::maxSealedBytes, 'x') << Refusal::TooLarge;
}

void tst_classkey::refusesMalformedData()
{
    QFETCH(QByteArray, data);
    QFETCH(Refusal, refusal);
    const ClassKey::Opened opened = m_key->open(data);
    QCOMPARE(ClassKey::refusalName(opened.refusal), ClassKey::refusalName(refusal));
    QVERIFY(!opened.body);
}

QTEST_GUILESS_MAIN(tst_classkey)
#include "tst_classkey.moc"
