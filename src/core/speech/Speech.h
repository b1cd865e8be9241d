#pragma once

#include "core/platform/Seam.h"

#include <QString>
#include <optional>

// Read Aloud: the program speaks each new problem, whether an answer was right, and for a wrong
// answer the right one. The switch is off at start and kept for the run only.
namespace Speech
{

// The tooltips of a switch that cannot be turned on, in English (shown translated in the context
// "Speech": Language::translated).
inline const QString noVoiceText =
    QStringLiteral(QT_TRANSLATE_NOOP("Speech", "Read Aloud needs a speech voice; none was found."));
inline const QString noSoundText =
    QStringLiteral(QT_TRANSLATE_NOOP("Speech", "Read Aloud needs a sound output; none was found."));

bool readAloud();
// Turns Read Aloud on or off. It stays off where no voice can speak (see unavailable()).
void setReadAloud(bool on);

// Says the text when Read Aloud is on, in place of whatever is still being said.
void say(const QString &text);

// Why Read Aloud cannot be turned on here, or nothing when a voice is ready. The speech module is
// loaded and its engine opened on the first call only, never while the program starts.
std::optional<QString> unavailable();

// Where speech goes: really the speech module (stop, then say); a test records each text.
extern Seam<void(const QString &text)> output;
// Opens the voice and tells why it cannot speak, or nothing: really through the speech module.
extern Seam<std::optional<QString>()> openVoice;

// The language Read Aloud speaks: the program's (Language::current()) where the voice found
// speaks it and its numbers can be said in words (numberWordLanguages()), else English (an
// empty code). English until the voice has been looked for.
QString language();
// The language of the voice found: really what the speech module chose, the program's language
// where the engine has a voice for it, else English (empty); a test names its own.
extern Seam<QString()> voiceLanguage;

// Read Aloud off and its voice not looked for yet (for tests).
void reset();

} // namespace Speech
