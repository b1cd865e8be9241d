#pragma once

#include <QObject>
#include <QString>

// The audio output of the program's sounds: the module zorvadi_audio (modules/audio/), loaded
// with the first sound played, so that the program starts without the audio libraries.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
    // A sound effect for the WAV file at path, ready to play (its "play" and "stop" slots are
    // called through the meta-object system); the caller owns it.
    virtual QObject *createSoundEffect(const QString &path) = 0;
};

#define ZorvadiAudioOutput_iid "org.example.zorvadi.AudioOutput/1"
Q_DECLARE_INTERFACE(AudioOutput, ZorvadiAudioOutput_iid)
