#pragma once

#include "core/platform/Seam.h"

#include <QPixmap>
#include <QString>
#include <functional>

class QObject;

// One of the program's sounds. The sound file is checked when the resource loads; the audio
// output (a module loaded with the first sound played) is opened only when the sound is first
// played. A sound that goes stops, and its sound effect is kept to the end of the process: the
// audio output can take any time to let an effect go, and the program must never wait for it.
class Sound
{
public:
    Sound(const QString &name, const QString &path);
    ~Sound();
    Sound(const Sound &) = delete;
    Sound &operator=(const Sound &) = delete;

    QString name() const { return m_name; }
    QString path() const { return m_path; }
    // Starts the sound (through SoundOutput::play) and returns at once.
    void Play();
    // Starts the sound on the audio output.
    void playOnAudioOutput();

private:
    QString m_name;
    QString m_path;
    QObject *m_effect = nullptr; // the audio output's sound effect, made on first play
};

// Plays a sound if there is one; a missing sound is silent.
void play(Sound *sound);

// Where sounds go: really the audio output; a test records the name of each sound played.
namespace SoundOutput
{
extern Seam<void(Sound &)> play;
}

// The resource catalogue: pictures, sounds and help texts read from the "Resources" folder
// beside the executable's folder, each loaded on first use and cached for the whole run.
// A missing picture is tried again at every request; a sound or a text is tried once per run.
// The help texts and the certificate's banner, which carry words, have a version for each
// language in a folder of its own ("Resources/de/ReadMeFirstMac0.txt"): the one of the language
// in use (Language::current()) is read where it is there, else the English one.
namespace Resources
{

// The resource folder, or an empty string when there is none.
QString folder();
// Points the catalogue at another folder and forgets everything cached (for tests).
void setFolder(const QString &folder);

// Stops and releases the loaded sounds; called as the program ends, while the application still
// exists.
void releaseSounds();

// Pictures: nullptr when the file is missing or unreadable.
const QPixmap *zorvadi_logo_vert();
const QPixmap *KestroCompNamPict();
const QPixmap *pAwardStarPrint();
const QPixmap *pSideBars();
const QPixmap *pResultsBanner();
const QPixmap *pResultsGraphic();

// Sounds: nullptr when the file is missing or not a whole PCM WAV file (one cut short, or whose
// header promises more than the file holds, counts as missing).
Sound *beepSnd();
Sound *SelectCongaHi();
Sound *SelectCongaLow();
Sound *chime();
Sound *continueSnd();
Sound *CorrectSnd();
Sound *WrongAnswerSnd();

// Help texts: empty when the file cannot be read. A text is read up to its first textReadLimit
// bytes, so that a file of any size is read in a moment; that is more than a window shows of it.
constexpr qint64 textReadLimit = 1024 * 1024;
const QString &ReadMeFirstMac0();
const QString &ReadMeFirstMac1();
const QString &ReadMeFirstMac2();
const QString &ReadMeFirstMac3();
const QString &ReadMeFirstMac4();
const QString &ReadMeFirst6();
const QString &ReadMeFirst7();
const QString &ReadMeFirstMac8();

} // namespace Resources
