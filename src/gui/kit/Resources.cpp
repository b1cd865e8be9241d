#include "gui/kit/Resources.h"

#include "core/platform/Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMetaObject>
#include <memory>
#include <optional>

namespace
{

QString &folderOverride()
{
    static QString f;
    return f;
}

std::function<void(const QString &)> &recorder()
{
    static std::function<void(const QString &)> r;
    return r;
}

// Sounds loaded so far, so that they can be released while the application still exists.
QList<std::unique_ptr<Sound> *> &loadedSounds()
{
    static QList<std::unique_ptr<Sound> *> s;
    return s;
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
std::optional<QPixmap> loadPicture(const QString &file)
{
    const QString path = fileIn(file);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    if (highDensity()) {
        const QString fine = fileIn(QString(file).insert(file.lastIndexOf(u'.'), QLatin1String("@2x")));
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
    std::optional<QPixmap> picture;
    int generation = -1;

    const QPixmap *get()
    {
        if (generation != ::generation()) {
            picture.reset();
            generation = ::generation();
        }
        if (!picture)
            picture = loadPicture(QString::fromLatin1(file));
        return picture ? &*picture : nullptr;
    }
};

// A sound file is accepted when it is a RIFF/WAVE file; the decoding is left to the audio
// output when the sound is played.
bool looksLikeWave(const QString &path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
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
            if (!path.isEmpty() && looksLikeWave(path)) {
                sound = std::make_unique<Sound>(QString::fromLatin1(name), path);
                if (!loadedSounds().contains(&sound))
                    loadedSounds().append(&sound);
            }
        }
        return sound.get();
    }
};

struct TextCache {
    const char *file;
    QString text;
    bool loaded = false;
    int generation = -1;

    const QString &get()
    {
        if (generation != ::generation()) {
            text.clear();
            loaded = false;
            generation = ::generation();
        }
        if (!loaded) {
            loaded = true;
            const QString path = fileIn(QString::fromLatin1(file));
            QFile f(path);
            if (!path.isEmpty() && QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly))
                text = QString::fromUtf8(f.readAll());
        }
        return text;
    }
};

// The sound effects come from the audio output module, loaded when the first sound plays: the
// audio libraries are many and large, and the program needs none of them until then. Without
// the module the program is silent.
QObject *createSoundEffect(const QString &path)
{
    using Create = QObject *(*)(const QString &);
    static const auto create =
        reinterpret_cast<Create>(moduleFunction("zorvadi_audio", "zorvadiCreateSoundEffect"));
    return create ? create(path) : nullptr;
}

} // namespace

Sound::Sound(const QString &name, const QString &path) : m_name(name), m_path(path) {}

Sound::~Sound()
{
    // The audio output needs the application's event machinery to shut down; without the
    // application it would wait forever, so the process's own exit reclaims it instead.
    if (QCoreApplication::instance())
        delete m_effect;
}

void Sound::Play()
{
    if (recorder()) {
        recorder()(m_name);
        return;
    }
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

void SoundOutput::setRecorder(std::function<void(const QString &)> r)
{
    recorder() = std::move(r);
}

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

#define ZV_PICTURE(name)                                                                                     \
    const QPixmap *Resources::name()                                                                         \
    {                                                                                                        \
        static PictureCache cache{#name ".bmp", std::nullopt};                                               \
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

ZV_PICTURE(zorvadi_logo_vert)
ZV_PICTURE(KestroCompNamPict)
ZV_PICTURE(pAwardStarPrint)
ZV_PICTURE(pSideBars)
ZV_PICTURE(pResultsBanner)
ZV_PICTURE(pResultsGraphic)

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
