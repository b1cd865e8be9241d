// A speech engine for the tests of the speech module: a Qt text-to-speech plugin named
// "zorvadi-fake" that speaks nothing and writes what it is asked to do into the application's
// property "fakeVoiceLog" ("say: <text>", "stop", and "overlap" for a text started while another
// is being said). What kind of engine it is comes from ZORVADI_FAKE_VOICE when it is made:
// "ready" (English and German voices, German first), "no-voices", "broken" (fails as it
// starts), "no-sound" (voices, but no audio device), "refused" (the plugin makes no engine),
// "quirky" (ready, but reporting an initialisation error without text, as Qt 6.4's flite engine
// does when all is well).
// A text is "said" until the event loop runs for 50 ms.
#include <QCoreApplication>
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QTimer>
#include <QVariant>

namespace
{

void log(const QString &line)
{
    if (!qApp)
        return;
    QStringList l = qApp->property("fakeVoiceLog").toStringList();
    l << line;
    qApp->setProperty("fakeVoiceLog", l);
}

class FakeEngine : public QTextToSpeechEngine
{
public:
    FakeEngine(const QByteArray &kind, QObject *parent) : QTextToSpeechEngine(parent), m_kind(kind)
    {
        if (m_kind == "ready" || m_kind == "no-sound" || m_kind == "quirky")
            m_locales = {QLocale(QLocale::German, QLocale::Germany),
                         QLocale(QLocale::English, QLocale::UnitedKingdom),
                         QLocale(QLocale::English, QLocale::UnitedStates)};
        m_locale = m_locales.value(0);
        m_done.setSingleShot(true);
        m_done.setInterval(50);
        QObject::connect(&m_done, &QTimer::timeout, this, [this] { setState(QTextToSpeech::Ready); });
    }

    QList<QLocale> availableLocales() const override { return m_locales; }
    QList<QVoice> availableVoices() const override
    {
        QList<QVoice> voices;
        if (!m_locales.isEmpty())
            voices << createVoice("plain", m_locale, QVoice::Female, QVoice::Adult, QVariant());
        return voices;
    }
    void say(const QString &text) override
    {
        if (m_state == QTextToSpeech::Speaking)
            log("overlap");
        log("say: " + text);
        setState(QTextToSpeech::Speaking);
        m_done.start();
    }
    void stop(QTextToSpeech::BoundaryHint) override
    {
        log("stop");
        m_done.stop();
        setState(QTextToSpeech::Ready);
    }
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}
    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return m_locale; }
    bool setLocale(const QLocale &locale) override
    {
        log("locale: " + locale.name());
        m_locale = locale;
        return true;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return availableVoices().value(0); }
    bool setVoice(const QVoice &) override { return true; }
    QTextToSpeech::State state() const override
    {
        return m_kind == "broken" ? QTextToSpeech::Error : m_state;
    }
    QTextToSpeech::ErrorReason errorReason() const override
    {
        if (m_kind == "broken" || m_kind == "quirky")
            return QTextToSpeech::ErrorReason::Initialization;
        if (m_kind == "no-sound")
            return QTextToSpeech::ErrorReason::Playback;
        return QTextToSpeech::ErrorReason::NoError;
    }
    QString errorString() const override
    {
        return m_kind == "ready" || m_kind == "quirky" ? QString() : QString::fromLatin1(m_kind);
    }

private:
    void setState(QTextToSpeech::State state)
    {
        if (state == m_state)
            return;
        m_state = state;
        emit stateChanged(state);
    }

    QByteArray m_kind;
    QList<QLocale> m_locales;
    QLocale m_locale;
    QTextToSpeech::State m_state = QTextToSpeech::Ready;
    QTimer m_done;
};

} // namespace

class FakeVoicePlugin : public QObject, public QTextToSpeechPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "FakeVoice.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine *createTextToSpeechEngine(const QVariantMap &, QObject *parent,
                                                  QString *errorString) const override
    {
        const QByteArray kind = qgetenv("ZORVADI_FAKE_VOICE");
        if (kind == "refused") {
            *errorString = QStringLiteral("refused");
            return nullptr;
        }
        return new FakeEngine(kind, parent);
    }
};

#include "FakeVoice.moc"
