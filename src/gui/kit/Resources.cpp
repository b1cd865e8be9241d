#include "gui/kit/Resources.h"

#include "core/modules/AudioOutput.h"
#include "core/modules/Module.h"
#include "core/platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMetaObject>
#include <QtEndian>
#include <memory>
#include <optional>

namespace
{

QString &folderOverride()
{
    static QString f;
    return f;
}

// Sounds loaded so far, so that they can be released while the application still exists.
QList<std::unique_ptr<Sound> *> &loadedSounds()
{
    static QList<std::unique_ptr<Sound> *> s;
    return s;
}

// The sound effects of sounds released so far, kept to the end of the process (see ~Sound). The
// list itself is never destroyed, so that the effects stay reachable to the very end.
QList<QObject *> &keptEffects()
{
    static auto *kept = new QList<QObject *>;
    return *kept;
}

// Bumped by setFolder so every cache starts again.
int &generation()
{
    static int g = 0;
    return g;
}

QString fileIn(const QString &fileName)
{
    const QString dir = Resources::folder();
    return dir.isEmpty() ? QString() : QDir(dir).filePath(fileName);
}

// A file that has a version for each language: the one in the folder of the language in use
// ("Resources/de/ReadMeFirstMac0.txt"), else, when that is missing, the English one beside it.
QString localisedFileIn(const QString &fileName)
{
    const QString code = Language::current();
    if (!code.isEmpty()) {
        const QString translated = fileIn(code + u'/' + fileName);
        if (!translated.isEmpty() && QFileInfo::exists(translated))
            return translated;
    }
    return fileIn(fileName);
}

// Reads a picture file. Qt's own BMP reader is asked first and alone: left to itself, the image
// reader would load every image format plugin (JPEG, GIF, SVG ...) to ask whether one of them
// reads BMP, which costs the first window time and memory. Only a file that reader cannot read
// goes the usual way through the plugins, so no file reads differently from before.
QImage readPicture(const QString &path)
{
    QImageReader bmp(path, "bmp");
    bmp.setAutoDetectImageFormat(false);
    QImage image = bmp.read();
    if (image.isNull()) {
        QImageReader any(path, "bmp");
        image = any.read();
    }
    return image;
}

// Whether pictures are shown on a high-density screen (two or more pixels to a point).
bool highDensity()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
}

// A picture of the catalogue, read from its file. On a high-density screen the same picture
// drawn at two pixels a point ("pSideBars@2x.bmp" beside "pSideBars.bmp") is taken instead
// when it is there; it keeps the design size in points, so it is drawn as large, only finer.
// The picture's own file decides whether there is a picture at all.
std::optional<QPixmap> loadPicture(const QString &file, bool localised)
{
    const auto in = localised ? &localisedFileIn : &fileIn;
    const QString path = in(file);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    if (highDensity()) {
        const QString fine = QString(path).insert(path.lastIndexOf(u'.'), QLatin1String("@2x"));
        if (QFileInfo(fine).isFile()) {
            QImage image = readPicture(fine);
            if (!image.isNull()) {
                QPixmap picture = QPixmap::fromImage(std::move(image));
                picture.setDevicePixelRatio(2);
                return picture;
            }
        }
    }
    QImage image = readPicture(path);
    if (image.isNull())
        return std::nullopt;
    return QPixmap::fromImage(std::move(image));
}

struct PictureCache {
    const char *file;
    bool localised; // a version for each language: the words drawn on it
    std::optional<QPixmap> picture;
    int generation = -1;
    QString language = QString(); // the language it was read for

    const QPixmap *get()
    {
        if (generation != ::generation() || (localised && language != Language::current())) {
            picture.reset();
            generation = ::generation();
            language = Language::current();
        }
        if (!picture)
            picture = loadPicture(QString::fromLatin1(file), localised);
        return picture ? &*picture : nullptr;
    }
};

// Whether the file is a whole PCM WAV file: a RIFF/WAVE file that holds all its header promises,
// with a sane "fmt " chunk for PCM before a "data" chunk of whole sample frames (none at all is a
// silent sound). The audio output
// reads a sound in a thread of its own and waits there for every byte the header promises; a
// file cut short, or one whose header promises gigabytes, would keep it waiting for good, and
// the program could never end. Such a file counts as no sound, as a missing one does.
bool isWholeWave(const QString &path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray riff = f.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return false;
    // Bytes after the RIFF chunk are left alone; a RIFF chunk longer than the file is not.
    const qint64 end = 8 + qint64(qFromLittleEndian<quint32>(riff.constData() + 4));
    if (end > f.size())
        return false;
    quint16 frameBytes = 0; // from the "fmt " chunk; 0 until it is read
    for (qint64 at = 12; at + 8 <= end;) {
        if (!f.seek(at))
            return false;
        const QByteArray head = f.read(8);
        if (head.size() != 8)
            return false;
        const qint64 size = qFromLittleEndian<quint32>(head.constData() + 4);
        if (at + 8 + size > end)
            return false;
        const QByteArray id = head.left(4);
        if (id == "fmt ") {
            const QByteArray fmt = f.read(16);
            if (size < 16 || fmt.size() != 16)
                return false;
            const quint16 format = qFromLittleEndian<quint16>(fmt.constData());
            const quint16 channels = qFromLittleEndian<quint16>(fmt.constData() + 2);
            const quint32 rate = qFromLittleEndian<quint32>(fmt.constData() + 4);
            const quint32 byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
            const quint16 blockAlign = qFromLittleEndian<quint16>(fmt.constData() + 12);
            const quint16 bits = qFromLittleEndian<quint16>(fmt.constData() + 14);
            const bool pcm = format == 1 && channels >= 1 && rate >= 1 &&
                             (bits == 8 || bits == 16 || bits == 24 || bits == 32) &&
                             blockAlign == channels * bits / 8 && byteRate == quint64(rate) * blockAlign;
            if (!pcm)
                return false;
            frameBytes = blockAlign;
        } else if (id == "data") {
            // Empty data is a silent sound, which the audio output reads at once.
            return frameBytes != 0 && size % frameBytes == 0;
        }
        at += 8 + size + (size & 1); // a chunk of odd size is followed by a byte of padding
    }
    return false;
}

struct SoundCache {
    const char *name;
    const char *file;
    std::unique_ptr<Sound> sound;
    bool loaded = false;
    int generation = -1;

    Sound *get()
    {
        if (generation != ::generation()) {
            sound.reset();
            loaded = false;
            generation = ::generation();
        }
        if (!loaded) {
            loaded = true;
            const QString path = fileIn(QString::fromLatin1(file));
            if (!path.isEmpty() && isWholeWave(path)) {
                sound = std::make_unique<Sound>(QString::fromLatin1(name), path);
                if (!loadedSounds().contains(&sound))
                    loadedSounds().append(&sound);
            }
        }
        return sound.get();
    }
};

// A help text, in the language in use where there is a version in that language.
struct TextCache {
    const char *file;
    QString text;
    bool loaded = false;
    int generation = -1;
    QString language = QString(); // the language it was read for

    const QString &get()
    {
        if (generation != ::generation() || language != Language::current()) {
            text.clear();
            loaded = false;
            generation = ::generation();
            language = Language::current();
        }
        if (!loaded) {
            loaded = true;
            const QString path = localisedFileIn(QString::fromLatin1(file));
            QFile f(path);
            if (!path.isEmpty() && QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly))
                text = QString::fromUtf8(f.read(Resources::textReadLimit));
        }
        return text;
    }
};

// The sound effects come from the audio output module, loaded when the first sound plays: the
// audio libraries are many and large, and the program needs none of them until then. Without
// the module the program is silent.
QObject *createSoundEffect(const QString &path)
{
    static AudioOutput *const output = loadModule<AudioOutput>(QStringLiteral("zorvadi_audio"));
    return output ? output->createSoundEffect(path) : nullptr;
}

} // namespace

Sound::Sound(const QString &name, const QString &path) : m_name(name), m_path(path) {}

Sound::~Sound()
{
    // The effect is stopped but never destroyed: destroying a sound effect waits for the audio
    // output's loading thread, and a sound file that promises more than it holds keeps that thread
    // loading for good. The effect is kept for the rest of the run instead, where it costs a few
    // bytes, and the process's own exit reclaims it, so that quitting never waits on a sound.
    if (!m_effect)
        return;
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(m_effect, "stop");
    keptEffects().append(m_effect);
}

void Sound::Play()
{
    SoundOutput::play(*this);
}

void Sound::playOnAudioOutput()
{
    if (!m_effect)
        m_effect = createSoundEffect(m_path);
    if (m_effect)
        QMetaObject::invokeMethod(m_effect, "play");
}

void play(Sound *sound)
{
    if (sound)
        sound->Play();
}

Seam<void(Sound &)> SoundOutput::play{[](Sound &sound) { sound.playOnAudioOutput(); }};

QString Resources::folder()
{
    QString dir = folderOverride();
    if (dir.isEmpty()) {
        QDir bin(QCoreApplication::applicationDirPath());
        if (!bin.cdUp())
            return QString();
        dir = bin.filePath("Resources");
    }
    return QFileInfo(dir).isDir() ? dir : QString();
}

void Resources::releaseSounds()
{
    for (std::unique_ptr<Sound> *sound : loadedSounds())
        sound->reset();
    loadedSounds().clear();
}

void Resources::setFolder(const QString &dir)
{
    folderOverride() = dir;
    ++generation();
}

#define ZV_PICTURE(name, localised)                                                                          \
    const QPixmap *Resources::name()                                                                         \
    {                                                                                                        \
        static PictureCache cache{#name ".bmp", localised, std::nullopt};                                    \
        return cache.get();                                                                                  \
    }
#define ZV_SOUND(name)                                                                                       \
    Sound *Resources::name()                                                                                 \
    {                                                                                                        \
        static SoundCache cache{#name, #name ".wav", nullptr};                                               \
        return cache.get();                                                                                  \
    }
#define ZV_TEXT(name)                                                                                        \
    const QString &Resources::name()                                                                         \
    {                                                                                                        \
        static TextCache cache{#name ".txt", QString()};                                                     \
        return cache.get();                                                                                  \
    }

ZV_PICTURE(zorvadi_logo_vert, false)
ZV_PICTURE(KestroCompNamPict, false)
ZV_PICTURE(pAwardStarPrint, false)
ZV_PICTURE(pSideBars, false)
ZV_PICTURE(pResultsBanner, true) // the certificate's title
ZV_PICTURE(pResultsGraphic, false)

ZV_SOUND(beepSnd)
ZV_SOUND(SelectCongaHi)
ZV_SOUND(SelectCongaLow)
ZV_SOUND(chime)
ZV_SOUND(continueSnd)
ZV_SOUND(CorrectSnd)
ZV_SOUND(WrongAnswerSnd)

ZV_TEXT(ReadMeFirstMac0)
ZV_TEXT(ReadMeFirstMac1)
ZV_TEXT(ReadMeFirstMac2)
ZV_TEXT(ReadMeFirstMac3)
ZV_TEXT(ReadMeFirstMac4)
ZV_TEXT(ReadMeFirst6)
ZV_TEXT(ReadMeFirst7)
ZV_TEXT(ReadMeFirstMac8)
