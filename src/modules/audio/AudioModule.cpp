// The audio output of the program's sounds, built as a module of its own (zorvadi_audio) that
// the program loads when it plays its first sound. The audio libraries are many and large, and
// neither the start of the program nor its first window needs them.
#include <QSoundEffect>
#include <QString>
#include <QUrl>

// A sound effect for the WAV file at path, ready to play; the caller owns it.
extern "C" Q_DECL_EXPORT QObject *zorvadiCreateSoundEffect(const QString &path)
{
    auto *effect = new QSoundEffect;
    effect->setSource(QUrl::fromLocalFile(path));
    return effect;
}
