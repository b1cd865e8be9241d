// The speech module (zorvadi_speech) as the program loads it, on a fake speech engine of the
// test's own (FakeVoice.cpp): whether it finds a voice, that it never speaks over itself, and
// that it speaks English.
#include "core/modules/Module.h"
#include "core/modules/SpeechOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

using Status = SpeechOutput::Status;

namespace
{
QStringList fakeLog()
{
    return qApp->property("fakeVoiceLog").toStringList();
}
} // namespace

class tst_speechmodule : public QObject
{
    Q_OBJECT

private:
    SpeechOutput *m_module = nullptr;

    Status open(const QByteArray &kind, const QString &engine = QStringLiteral("zorvadi-fake"))
    {
        qputenv("ZORVADI_FAKE_VOICE", kind);
        qApp->setProperty("fakeVoiceLog", QStringList());
        return m_module->open(engine);
    }

private slots:
    void initTestCase()
    {
        // The fake engine's plugin folder, texttospeech/ inside it, as Qt looks for engines.
        QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + "/../test-plugins");
        m_module = loadModule<SpeechOutput>("zorvadi_speech");
        QVERIFY2(m_module, "the speech module did not load");
    }
    void cleanupTestCase()
    {
        QLocale::setDefault(QLocale::c());
        // The program closes its voice as the application quits; here an engine without voices
        // takes the place of the last one.
        open("no-voices");
    }

    void findsAVoiceOrSaysWhyNot_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("status");
        QTest::newRow("ready") << QByteArray("ready") << "zorvadi-fake" << int(Status::Ready);
        QTest::newRow("no voices") << QByteArray("no-voices") << "zorvadi-fake" << int(Status::NoVoice);
        QTest::newRow("fails as it starts") << QByteArray("broken") << "zorvadi-fake" << int(Status::NoVoice);
        QTest::newRow("no audio device")
            << QByteArray("no-sound") << "zorvadi-fake" << int(Status::NoSoundOutput);
        QTest::newRow("ready, with an error reason but no error")
            << QByteArray("quirky") << "zorvadi-fake" << int(Status::Ready);
        QTest::newRow("makes no engine") << QByteArray("refused") << "zorvadi-fake" << int(Status::NoVoice);
        QTest::newRow("no such engine") << QByteArray("ready") << "no-such-engine" << int(Status::NoVoice);
    }
    void findsAVoiceOrSaysWhyNot()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QString, engine);
        QFETCH(int, status);
        QCOMPARE(int(open(kind, engine)), status);
        // Where it found no voice, it says nothing.
        m_module->say("Seventy-two divided by nine.");
        const bool speaks = fakeLog().contains("say: Seventy-two divided by nine.");
        QCOMPARE(speaks, status == int(Status::Ready));
    }

    // A new text stops the one being said first: one voice at a time, the newest text.
    void aNewTextReplacesTheOldOne()
    {
        QCOMPARE(open("ready"), Status::Ready);
        qApp->setProperty("fakeVoiceLog", QStringList());
        m_module->say("Seventy-two divided by nine.");
        m_module->say("Right! Eighty-four divided by seven.");
        QTest::qWait(120); // the second text is said to its end
        m_module->say("Right!");
        QCOMPARE(fakeLog(),
                 QStringList({"stop", "say: Seventy-two divided by nine.", "stop",
                              "say: Right! Eighty-four divided by seven.", "stop", "say: Right!"}));
        QVERIFY(!fakeLog().contains("overlap"));
    }

    // English where the engine has it: the system's English, else its first English voice.
    void speaksEnglish_data()
    {
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German system") << QLocale(QLocale::German, QLocale::Germany) << "en_GB";
        QTest::newRow("American system") << QLocale(QLocale::English, QLocale::UnitedStates) << "en_US";
        QTest::newRow("British system") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en_GB";
    }
    void speaksEnglish()
    {
        QFETCH(QLocale, system);
        QFETCH(QString, chosen);
        QLocale::setDefault(system);
        QCOMPARE(open("ready"), Status::Ready);
        QVERIFY2(fakeLog().filter("locale: ").value(fakeLog().filter("locale: ").size() - 1) ==
                     "locale: " + chosen,
                 qPrintable(fakeLog().join(", ")));
    }
};

QTEST_GUILESS_MAIN(tst_speechmodule)
#include "tst_speechmodule.moc"
