#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Takes typed pieces off the front of a fuzz input; past its end every piece is zero or empty,
// so a target never has to check what is left.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_at >= m_size; }
    size_t left() const { return m_size - m_at; }

    uint8_t byte() { return empty() ? 0 : m_data[m_at++]; }
    uint16_t u16()
    {
        const uint16_t high = byte();
        return uint16_t(high << 8 | byte());
    }
    uint32_t u32()
    {
        const uint32_t high = u16();
        return high << 16 | u16();
    }
    QByteArray bytes(size_t count)
    {
        count = count < left() ? count : left();
        const QByteArray taken(reinterpret_cast<const char *>(m_data + m_at), qsizetype(count));
        m_at += count;
        return taken;
    }
    QByteArray rest() { return bytes(left()); }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

// A text from raw bytes, in one of the two ways text reaches the program: UTF-8 (a key file, a
// datagram; malformed sequences become U+FFFD) or UTF-16 code units as they are (lone surrogates
// included), chosen by the first byte.
inline QString fuzzText(FuzzInput &in)
{
    const bool utf16 = in.byte() & 1;
    const QByteArray raw = in.rest();
    if (!utf16)
        return QString::fromUtf8(raw);
    QString text;
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2)
        text.append(QChar(char16_t(uint8_t(raw[i]) | uint8_t(raw[i + 1]) << 8)));
    return text;
}

// Stops the run with a message when a property does not hold; libFuzzer keeps the input.
#define FUZZ_CHECK(condition, ...)                                                                           \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                \
            fprintf(stderr, "  " __VA_ARGS__);                                                               \
            fprintf(stderr, "\n");                                                                           \
            abort();                                                                                         \
        }                                                                                                    \
    } while (0)
