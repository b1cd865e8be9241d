#include "gui/drills/MainWindow.h"
#include "gui/kit/Resources.h"
#include "gui/kit/Windows.h"
#include "gui/setup/chooseLevel.h"
#include "shell/App.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <cstdio>
#include <memory>

// Quitting with damaged sounds. The audio library loads a sound in a thread of its own and, when a
// sound effect is destroyed, waits for that thread; a file whose header promises more than it holds
// keeps the thread waiting for bytes that never come. The program must end at Ctrl+Q all the same.
//
// Each case runs the program's own quit path in a child process (this executable with "--play"):
// the set-up window's Begin plays the beep, a wrong answer plays a second sound, Ctrl+Q quits, and
// the application object is destroyed as in main(). A child that never ends is the fault.

namespace
{

// How long a child may take before it counts as hung: far beyond anything it needs, so that it
// tells a hang from a slow computer and measures nothing.
constexpr int hangMs = 30000;

// Plays through the real audio output (no recorder), then quits with Ctrl+Q. With `direct`, the
// beep is also made straight from its file, past the catalogue's check, as a damaged file that the
// check missed would be.
int play(const QString &folder, bool direct, int argc, char **argv)
{
    App app(argc, argv);
    Resources::setFolder(folder);
    App::keyFileFolder.replace([f = QString(folder)] { return f; }); // no key file: nothing is reported
    if (!app.start())
        return 3;
    // What the parent checks: whether the catalogue took the beep for a sound.
    std::fputs(Resources::beepSnd() ? "beep: sound\n" : "beep: none\n", stdout);
    std::fflush(stdout);
    std::unique_ptr<Sound> pastTheCheck;
    if (direct)
        pastTheCheck = std::make_unique<Sound>("beepSnd", QDir(folder).filePath("beepSnd.wav"));

    QTimer::singleShot(0, [&] {
        auto *setup = Windows::find<chooseLevel>();
        setup->numberButtons[0]->setChecked(true);
        setup->RadioButton1->setChecked(true);                 // simple division
        QTest::mouseClick(setup->PushButton1, Qt::LeftButton); // Begin: the beep
        if (pastTheCheck)
            pastTheCheck->Play();
        auto *drill = Windows::find<MainWindow>();
        if (!drill) {
            QCoreApplication::exit(4);
            return;
        }
        auto *edit = drill->findChild<QLineEdit *>("EditField1");
        QTest::keyClicks(edit, "-1");
        QTest::keyClick(edit, Qt::Key_Return); // a wrong answer: the second sound
    });
    // Half a second later, with the sounds loading or loaded, Ctrl+Q.
    QTimer::singleShot(500, [] {
        QWidget *front = QApplication::activeWindow();
        if (!front) {
            QCoreApplication::exit(5);
            return;
        }
        QTest::keyClick(front, Qt::Key_Q, Qt::ControlModifier);
    });
    return app.exec();
}

QDir builtResources()
{
    return QDir(QCoreApplication::applicationDirPath() + "/../Resources");
}

} // namespace

class tst_quitsounds : public QObject
{
    Q_OBJECT
private slots:
    void quitsWithADamagedSound_data();
    void quitsWithADamagedSound();
};

void tst_quitsounds::quitsWithADamagedSound_data()
{
    QTest::addColumn<QByteArray>("beep");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<bool>("heard"); // whether the catalogue takes the beep for a sound

    // The build's beep, from our generator: a 44-byte header, then the samples.
    QFile built(builtResources().filePath("beepSnd.wav"));
    QVERIFY(built.open(QIODevice::ReadOnly));
    const QByteArray whole = built.readAll();
    QVERIFY(whole.size() > 1000 && whole.mid(36, 4) == "data");
    QByteArray huge = whole;
    qToLittleEndian<quint32>(0xfffffff0u, huge.data() + 40);
    qToLittleEndian<quint32>(0xfffffff8u, huge.data() + 4);
    for (bool direct : {false, true}) {
        const char *route = direct ? "past the check" : "from the catalogue";
        QTest::addRow("last byte missing, %s", route) << whole.chopped(1) << direct << false;
        QTest::addRow("cut in half, %s", route) << whole.left(whole.size() / 2) << direct << false;
        QTest::addRow("data of 4 GB declared, %s", route) << huge << direct << false;
        QTest::addRow("zero length, %s", route) << QByteArray() << direct << false;
        QTest::addRow("whole, %s", route) << whole << direct << true;
    }
}

void tst_quitsounds::quitsWithADamagedSound()
{
    QFETCH(QByteArray, beep);
    QFETCH(bool, direct);
    QFETCH(bool, heard);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The build's sounds, with the beep replaced.
    const QDir built = builtResources();
    for (const QString &name : built.entryList({"*.wav"}, QDir::Files))
        QVERIFY(QFile::copy(built.filePath(name), folder.filePath(name)));
    QFile::remove(folder.filePath("beepSnd.wav"));
    QFile f(folder.filePath("beepSnd.wav"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(beep), beep.size());
    f.close();

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--play", folder.path(), direct ? "direct" : "catalogue"});
    QVERIFY(child.waitForStarted());
    if (!child.waitForFinished(hangMs)) {
        child.kill();
        child.waitForFinished();
        QFAIL("the program did not end after Ctrl+Q");
    }
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
             heard ? QString("beep: sound") : QString("beep: none"));
}

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--play") == 0) {
        int childArgc = 1;
        return play(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "direct") == 0, childArgc, argv);
    }
    QCoreApplication app(argc, argv);
    tst_quitsounds test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quitsounds.moc"
