#pragma once

#include <QObject>
#include <QString>

// The voice of Read Aloud: the module zorvadi_speech (modules/speech/), loaded when the pupil
// first opens the menu that holds the switch, so that the program starts without the speech
// libraries.
class SpeechOutput
{
public:
    // Whether the voice can speak.
    enum class Status {
        Ready,
        NoVoice,       // no speech engine, an engine that fails, or one without voices
        NoSoundOutput, // an engine with voices but no audio device to speak on
    };

    virtual ~SpeechOutput() = default;
    // Opens a speech engine by its name (the system's default when the name is empty), in place of
    // any opened before, with a voice for the language (a code such as "de" or "pt_BR") where the
    // engine has one, else with an English voice where it has one. An empty language is English.
    virtual Status open(const QString &engine, const QString &language = QString()) = 0;
    // The language of the voice opened: the code asked for when the engine has a voice for it,
    // else an empty code (English, or the engine's own voice where it has no English either).
    virtual QString language() const = 0;
    // Stops whatever is being said and starts saying the text; returns at once. Nothing happens
    // before open() has found a voice.
    virtual void say(const QString &text) = 0;
};

#define ZorvadiSpeechOutput_iid "org.example.zorvadi.SpeechOutput/2"
Q_DECLARE_INTERFACE(SpeechOutput, ZorvadiSpeechOutput_iid)
