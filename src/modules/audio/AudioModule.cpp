// The audio output of the program's sounds, built as a module of its own (zorvadi_audio) that
// the program loads when it plays its first sound. The audio libraries are many and large, and
// neither the start of the program nor its first window needs them.
#include "core/modules/AudioOutput.h"

#include <QSoundEffect>
#include <QUrl>

class AudioModule : public QObject, public AudioOutput
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZorvadiAudioOutput_iid)
    Q_INTERFACES(AudioOutput)

public:
    QObject *createSoundEffect(const QString &path) override
    {
        auto *effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(path));
        return effect;
    }
};

#include "AudioModule.moc"
