#include "Sounds.h"

#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>

namespace Sounds
{
namespace
{

constexpr double twoPi = 2.0 * std::numbers::pi;

// One partial of a note: frequency as a multiple of the note's, loudness and how fast it
// dies away (time constant in seconds).
struct Partial {
    double ratio;
    double amp;
    double decay;
};

Samples silence(double seconds)
{
    return Samples(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0f);
}

// A raised-sine ramp from 0 to 1 as x goes from 0 to 1.
double ramp(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// Adds a note to the sound. Its pitch glides linearly from freq to freq * bend over its
// length; it swells in over attack seconds and fades out over its last release seconds.
void addNote(Samples &out, double start, double length, double freq, double bend, double attack,
             double release, double level, std::initializer_list<Partial> partials)
{
    const size_t first = static_cast<size_t>(std::lround(start * sampleRate));
    const size_t count = static_cast<size_t>(std::lround(length * sampleRate));
    double phase = 0.0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = double(i) / sampleRate;
        const double env = ramp(t / attack) * ramp((length - t) / release);
        double v = 0.0;
        for (const Partial &p : partials)
            v += p.amp * std::exp(-t / p.decay) * std::sin(p.ratio * phase);
        out[first + i] += float(level * env * v);
        phase += twoPi * freq * (1.0 + (bend - 1.0) * t / length) / sampleRate;
    }
}

// A hand drum: a sine body whose pitch drops quickly after the stroke, one faster-dying
// overtone, and a short soft noise click for the slap of the hand.
Samples conga(double baseFreq, double bodyDecay, unsigned seed)
{
    Samples out = silence(0.2);
    std::mt19937 noise(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    double phase = 0.0;
    double smoothed = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / sampleRate;
        const double freq = baseFreq * (1.0 + 0.45 * std::exp(-t / 0.012));
        const double body = std::exp(-t / bodyDecay) * std::sin(phase);
        const double overtone = 0.3 * std::exp(-t / 0.018) * std::sin(1.58 * phase);
        smoothed += 0.35 * (uniform(noise) - smoothed); // a gentle low-pass keeps the click soft
        const double click = 0.45 * std::exp(-t / 0.0035) * smoothed;
        out[i] = float(body + overtone + click);
        phase += twoPi * freq / sampleRate;
    }
    return out;
}

} // namespace

Samples beep()
{
    Samples out = silence(0.15);
    addNote(out, 0.0, 0.15, 880.0, 1.0, 0.006, 0.06, 1.0, {{1, 1.0, 0.2}, {2, 0.12, 0.08}, {3, 0.04, 0.05}});
    return out;
}

Samples congaLow()
{
    return conga(190.0, 0.06, 7);
}

Samples congaHigh()
{
    return conga(310.0, 0.045, 11);
}

Samples chime()
{
    // A rising G-C-E bell arpeggio; the slightly stretched upper partial gives the bell colour.
    Samples out = silence(1.2);
    const double notes[] = {783.99, 1046.50, 1318.51};
    for (int i = 0; i < 3; ++i) {
        const double start = 0.13 * i;
        addNote(out, start, 1.2 - start, notes[i], 1.0, 0.003, 0.2, i == 2 ? 1.0 : 0.8,
                {{1, 1.0, 0.55}, {2, 0.35, 0.3}, {3, 0.12, 0.18}, {4.17, 0.08, 0.1}});
    }
    return out;
}

Samples continueCue()
{
    Samples out = silence(0.24);
    const std::initializer_list<Partial> soft = {{1, 1.0, 0.2}, {2, 0.18, 0.08}, {3, 0.06, 0.05}};
    addNote(out, 0.0, 0.11, 659.26, 1.0, 0.005, 0.03, 0.9, soft);
    addNote(out, 0.1, 0.14, 987.77, 1.0, 0.005, 0.06, 1.0, soft);
    return out;
}

Samples correct()
{
    // Root, major third and fifth in quick succession, the last one ringing on.
    Samples out = silence(0.35);
    const std::initializer_list<Partial> bright = {{1, 1.0, 0.25}, {2, 0.4, 0.14}, {3, 0.2, 0.08}};
    addNote(out, 0.0, 0.1, 1046.50, 1.0, 0.004, 0.03, 0.8, bright);
    addNote(out, 0.07, 0.1, 1318.51, 1.0, 0.004, 0.03, 0.85, bright);
    addNote(out, 0.14, 0.21, 1567.98, 1.0, 0.004, 0.1, 1.0, bright);
    return out;
}

Samples wrongAnswer()
{
    // A soft, low "uh-oh": a falling minor third whose second note sags a little at the end.
    Samples out = silence(0.4);
    const std::initializer_list<Partial> mellow = {{1, 1.0, 0.5}, {2, 0.22, 0.2}, {3, 0.05, 0.1}};
    addNote(out, 0.0, 0.17, 311.13, 1.0, 0.015, 0.03, 1.0, mellow);
    addNote(out, 0.16, 0.24, 261.63, 0.96, 0.015, 0.1, 1.0, mellow);
    return out;
}

QByteArray toWave(const Samples &samples, double peakDb, double fadeOutSeconds)
{
    const size_t n = samples.size();
    const size_t fadeIn = std::min(n, static_cast<size_t>(sampleRate * 3 / 1000));
    const size_t fadeOut = std::min(n, static_cast<size_t>(fadeOutSeconds * sampleRate));
    Samples faded = samples;
    for (size_t i = 0; i < n; ++i) {
        if (i < fadeIn)
            faded[i] *= float(ramp(double(i) / fadeIn));
        if (i + fadeOut >= n)
            faded[i] *= float(ramp(double(n - 1 - i) / fadeOut));
    }
    float peak = 0.0f;
    for (float s : faded)
        peak = std::max(peak, std::abs(s));
    const double gain = peak > 0.0f ? std::pow(10.0, peakDb / 20.0) / peak : 0.0;

    QByteArray pcm;
    pcm.reserve(int(n * 2));
    for (float s : faded) {
        const auto q = static_cast<qint16>(std::clamp(std::lround(s * gain * 32767.0), -32767L, 32767L));
        pcm.append(char(q & 0xff));
        pcm.append(char((q >> 8) & 0xff));
    }

    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 dataSize = quint32(pcm.size());
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataSize);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    out << quint32(16) << quint16(1) << quint16(1) // PCM, mono
        << quint32(sampleRate) << quint32(sampleRate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    out.writeRawData(pcm.constData(), pcm.size());
    return wave;
}

} // namespace Sounds
