#pragma once

#include <QByteArray>
#include <vector>

// The program's sounds, synthesised from sine partials and a little noise. Every sound is
// mono at 44100 Hz and comes out as a 16-bit PCM WAV file.
namespace Sounds
{

constexpr int sampleRate = 44100;
using Samples = std::vector<float>;

Samples beep();
Samples congaLow();
Samples congaHigh();
Samples chime();
Samples continueCue();
Samples correct();
Samples wrongAnswer();

// Scales the sound so its loudest sample sits at peakDb (dBFS, below 0), fades both ends so
// nothing clicks, and encodes it as a WAV file.
QByteArray toWave(const Samples &samples, double peakDb, double fadeOutSeconds);

} // namespace Sounds
