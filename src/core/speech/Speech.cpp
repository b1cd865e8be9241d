/*
 * Keeps the Read Aloud switch, and what is known about the voice, in function-local statics. It
 * reaches the speech module only through the output, voiceLanguage and openVoice seams, so a test
 * can replace each one. The module is loaded and opened the first time unavailable() runs, and the
 * answer is kept until reset(). language() uses that kept answer and stays English until it
 * exists.
 */
#include "core/speech/Speech.h"

#include "core/modules/Module.h"
#include "core/modules/SpeechOutput.h"
#include "core/platform/Language.h"
#include "core/speech/NumberWords.h"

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
    // The outer optional is empty until the voice has been looked for. Then an empty inner value
    // means ready, and a text inside is the reason Read Aloud cannot speak.
    static std::optional<std::optional<QString>> known;
    return known;
}

SpeechOutput *speechModule()
{
    // Loaded on the first call only and kept for the run. A null module makes opening report
    // noVoiceText and makes saying do nothing.
    static SpeechOutput *const module = loadModule<SpeechOutput>(QStringLiteral("zorvadi_speech"));
    return module;
}

// The language the speech module's voice speaks, as it said when it was opened.
QString &moduleLanguage()
{
    static QString language;
    return language;
}

// The program's language where Read Aloud can say numbers in it, else English.
QString wantedLanguage()
{
    const QString program = Language::current();
    return numberWordLanguages().contains(program) ? program : QString();
}

std::optional<QString> openThroughModule()
{
    SpeechOutput *module = speechModule();
    if (!module)
        return Speech::noVoiceText;
    const SpeechOutput::Status status = module->open(QString(), wantedLanguage());
    // The module's language is stored whatever the status, but language() uses it only after a
    // Ready open.
    moduleLanguage() = module->language();
    switch (status) {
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
Seam<QString()> Speech::voiceLanguage{[] { return moduleLanguage(); }};
Seam<std::optional<QString>()> Speech::openVoice{&openThroughModule};

bool Speech::readAloud()
{
    return readAloudOn();
}

void Speech::setReadAloud(bool on)
{
    // Because && short-circuits, turning the switch off never calls unavailable(), so it never
    // loads the module.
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

QString Speech::language()
{
    // English both before the voice has been looked for and when it was found unusable. Otherwise
    // the program's language is used only if the voice chose that same language.
    if (!knownAvailability() || *knownAvailability())
        return QString();
    const QString wanted = wantedLanguage();
    return !wanted.isEmpty() && voiceLanguage() == wanted ? wanted : QString();
}

void Speech::reset()
{
    readAloudOn() = false;
    knownAvailability().reset();
}
