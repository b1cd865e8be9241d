// The group name to multicast address hash and the dotted multicast test, on any text a key file
// or a command line could hold. Checked: the address is always a multicast address written
// plainly (first number 224 to 239, the others 0 to 255, no leading zeros); a name that passes
// the dotted test gives its own address, each number read in decimal and an empty one as 0; the
// address passes the dotted test; the case of ASCII letters does not matter; and both functions
// agree with a plain rewriting of their rules.

#include "FuzzInput.h"
#include "net/EasyUDPSocket.h"

#include <QStringList>

namespace
{

// The dotted test, rule by rule: digits and dots only; each number before a dot (empty is 0)
// must be 224..239 for the first and 0..255 after; three dots; the last number 0..255.
bool plainIsClassD(const QString &text)
{
    int dots = 0;
    bool big = false; // the number has passed 255 (its value no longer matters)
    long value = 0;
    const auto fits = [&](bool first) {
        return !big && (first ? value >= 224 && value <= 239 : value <= 255);
    };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') {
            value = value * 10 + (u - '0');
            if (value > 255) {
                big = true;
                value = 0;
            }
        } else if (u == '.') {
            if (!fits(dots == 0))
                return false;
            ++dots;
            value = 0;
            big = false;
        } else {
            return false;
        }
    }
    return dots == 3 && fits(false);
}

// The address a dotted name stands for: its numbers in decimal (empty is 0), written plainly.
QString plainDottedAddress(const QString &text)
{
    QStringList numbers;
    for (const QString &part : text.split(u'.')) {
        long value = 0;
        for (const QChar c : part)
            value = value * 10 + (c.unicode() - '0'); // at most 255 once the test has passed
        numbers.append(QString::number(value));
    }
    return numbers.join(u'.');
}

// The hash, step by step with 64-bit arithmetic and explicit wrapping.
QString plainHash(const QString &name)
{
    const QString lower = name.toLower();
    uint64_t h = 0;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        uint32_t code = lower[i].unicode();
        if (QChar::isHighSurrogate(code) && i + 1 < lower.size() && lower[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(char16_t(code), lower[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(code)) {
            code = 0xFFFD; // a lone surrogate counts as the replacement character
        }
        h = (h * 31 + code) % 4294967296ULL;
    }
    const int64_t signedH = h >= 2147483648ULL ? int64_t(h) - 4294967296LL : int64_t(h);
    const int64_t r = signedH % 16777216; // C++ division truncates: the sign of h stays
    const uint64_t u = r < 0 ? uint64_t(r + 4294967296LL) : uint64_t(r);
    const uint64_t b3 = (u & 0xFF000000) >> 24, b2 = (u & 0x00FF0000) >> 16, b1 = (u & 0x0000FF00) >> 8,
                   b0 = u & 0xFF;
    const uint64_t o1 = 224 + (b3 + b1) % 16, o2 = (b2 + b1) % 256, o3 = (b0 + ((u & 0x00FFFF00) >> 8)) % 256,
                   o4 = ((u & 0x00FF00FF) + (u & 0x0000FFFF)) % 256;
    return QStringLiteral("%1.%2.%3.%4").arg(o1).arg(o2).arg(o3).arg(o4);
}

bool plainMulticast(const QString &address)
{
    const QStringList parts = address.split(u'.');
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const QString &p = parts[i];
        if (p.isEmpty() || p.size() > 3 || (p.size() > 1 && p[0] == u'0'))
            return false;
        for (const QChar c : p) {
            if (c < u'0' || c > u'9')
                return false;
        }
        const int n = p.toInt();
        if (i == 0 ? n < 224 || n > 239 : n > 255)
            return false;
    }
    return true;
}

QString flipAsciiCase(const QString &text)
{
    QString flipped = text;
    for (QChar &c : flipped) {
        const char16_t u = c.unicode();
        if (u >= 'a' && u <= 'z')
            c = QChar(char16_t(u - 32));
        else if (u >= 'A' && u <= 'Z')
            c = QChar(char16_t(u + 32));
    }
    return flipped;
}

QByteArray shown(const QString &text)
{
    return text.toUtf8().toHex();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    const QString name = fuzzText(in);
    const EasyUDPSocket socket;

    const bool classD = EasyUDPSocket::IsClassDAddress(name);
    FUZZ_CHECK(classD == plainIsClassD(name), "dotted test of %s", shown(name).constData());

    const QString address = socket.HashGroupNameToIP(name);
    FUZZ_CHECK(EasyUDPSocket::IsClassDAddress(address), "%s gives %s", shown(name).constData(),
               qPrintable(address));
    FUZZ_CHECK(plainMulticast(address), "%s gives %s", shown(name).constData(), qPrintable(address));
    if (classD) {
        FUZZ_CHECK(address == plainDottedAddress(name), "%s gives %s, the rule %s", shown(name).constData(),
                   qPrintable(address), qPrintable(plainDottedAddress(name)));
        return 0;
    }
    FUZZ_CHECK(address == plainHash(name), "%s gives %s, the rule %s", shown(name).constData(),
               qPrintable(address), qPrintable(plainHash(name)));
    FUZZ_CHECK(socket.HashGroupNameToIP(flipAsciiCase(name)) == address, "case matters for %s",
               shown(name).constData());
    return 0;
}
