#include "core/speech/Speech.h"

#include "core/modules/Module.h"
#include "core/modules/SpeechOutput.h"

namespace
{

bool &readAloudOn()
{
    static bool on = false;
    return on;
}

// The voice as it was found the first time it was looked for; nothing before that.
std::optional<std::optional<QString>> &knownAvailability()
{
    static std::optional<std::optional<QString>> known;
    return known;
}

SpeechOutput *speechModule()
{
    static SpeechOutput *const module = loadModule<SpeechOutput>(QStringLiteral("zorvadi_speech"));
    return module;
}

std::optional<QString> openThroughModule()
{
    SpeechOutput *module = speechModule();
    if (!module)
        return Speech::noVoiceText;
    switch (module->open(QString())) {
    case SpeechOutput::Status::Ready:
        return std::nullopt;
    case SpeechOutput::Status::NoSoundOutput:
        return Speech::noSoundText;
    case SpeechOutput::Status::NoVoice:
        break;
    }
    return Speech::noVoiceText;
}

void sayThroughModule(const QString &text)
{
    if (SpeechOutput *module = speechModule())
        module->say(text);
}

} // namespace

Seam<void(const QString &)> Speech::output{&sayThroughModule};
Seam<std::optional<QString>()> Speech::openVoice{&openThroughModule};

bool Speech::readAloud()
{
    return readAloudOn();
}

void Speech::setReadAloud(bool on)
{
    readAloudOn() = on && !unavailable();
}

void Speech::say(const QString &text)
{
    if (readAloudOn())
        output(text);
}

std::optional<QString> Speech::unavailable()
{
    if (!knownAvailability())
        knownAvailability() = openVoice();
    return *knownAvailability();
}

void Speech::reset()
{
    readAloudOn() = false;
    knownAvailability().reset();
}
