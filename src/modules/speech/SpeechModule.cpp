// The voice of Read Aloud, built as a module of its own (zorvadi_speech) that the program loads
// when the pupil first opens the menu with the switch: the speech libraries, the engine and its
// voices are needed by no one who does not ask for them, and never while the program starts.
#include "core/modules/SpeechOutput.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextToSpeech>

#include <memory>

class SpeechModule : public QObject, public SpeechOutput
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZorvadiSpeechOutput_iid)
    Q_INTERFACES(SpeechOutput)

public:
    SpeechModule()
    {
        // The voice stops and goes while the application still exists: an engine's thread and
        // audio output must not be taken down after it.
        if (QCoreApplication *app = QCoreApplication::instance())
            connect(app, &QCoreApplication::aboutToQuit, this, [this] { close(); });
    }
    ~SpeechModule() override
    {
        // Past the application's end (the module is destroyed as the process exits) the engine
        // is left to the process's own exit rather than taken down without it.
        if (!QCoreApplication::instance())
            (void)m_speech.release();
    }

    Status open(const QString &engine, const QString &language) override
    {
        close();
        m_ready = false;
        m_language.clear();
        if (QTextToSpeech::availableEngines().isEmpty())
            return Status::NoVoice;
        auto speech =
            engine.isEmpty() ? std::make_unique<QTextToSpeech>() : std::make_unique<QTextToSpeech>(engine);
        // An engine may open well and still have nothing to speak on: it tells so as a
        // playback error. Other reasons count only with the error state: Qt 6.4's flite engine
        // reports an initialisation "error" without text while it is ready and speaks.
        if (speech->errorReason() == QTextToSpeech::ErrorReason::Playback)
            return Status::NoSoundOutput;
        if (speech->state() == QTextToSpeech::Error || speech->availableVoices().isEmpty())
            return Status::NoVoice;
        if (!language.isEmpty() && useLanguage(*speech, QLocale(language)))
            m_language = language;
        else
            useEnglish(*speech);
        m_speech = std::move(speech);
        m_ready = true;
        return Status::Ready;
    }

    QString language() const override { return m_language; }

    void say(const QString &text) override
    {
        if (!m_ready)
            return;
        // One voice at a time: what is still being said gives way to the new text.
        m_speech->stop(QTextToSpeech::BoundaryHint::Immediate);
        m_speech->say(text);
    }

private:
    void close()
    {
        m_ready = false;
        if (m_speech)
            m_speech->stop(QTextToSpeech::BoundaryHint::Immediate);
        m_speech.reset();
    }

    // The program speaks its own language where the engine has a voice for it: the voice for that
    // language as spoken in the wanted country, else in the system's country, else the first. False
    // where the engine has none.
    static bool useLanguage(QTextToSpeech &speech, const QLocale &wanted)
    {
        const QList<QLocale> locales = speech.availableLocales();
        for (QLocale::Territory territory : {wanted.territory(), QLocale().territory()}) {
            for (const QLocale &l : locales) {
                if (l.language() == wanted.language() && l.territory() == territory) {
                    speech.setLocale(l);
                    return true;
                }
            }
        }
        for (const QLocale &l : locales) {
            if (l.language() == wanted.language()) {
                speech.setLocale(l);
                return true;
            }
        }
        return false;
    }

    // Otherwise it speaks English: the engine's voice for the system's English, else its first
    // English one. An engine without English keeps its own voice.
    static void useEnglish(QTextToSpeech &speech)
    {
        const QList<QLocale> locales = speech.availableLocales();
        if (speech.locale().language() == QLocale::English && speech.locale() == QLocale())
            return;
        for (const QLocale &l : locales) {
            if (l == QLocale() && l.language() == QLocale::English) {
                speech.setLocale(l);
                return;
            }
        }
        if (speech.locale().language() == QLocale::English)
            return;
        for (const QLocale &l : locales) {
            if (l.language() == QLocale::English) {
                speech.setLocale(l);
                return;
            }
        }
    }

    std::unique_ptr<QTextToSpeech> m_speech;
    bool m_ready = false;
    QString m_language; // the language of the voice in use, empty for English
};

#include "SpeechModule.moc"
