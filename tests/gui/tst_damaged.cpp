#include "core/problems/Banks.h"
#include "core/state/Globals.h"
#include "gui/LinkDriver.h"
#include "gui/drills/MainWindow.h"
#include "gui/info/wHelp.h"
#include "gui/kit/Canvas.h"
#include "gui/kit/LinkLabel.h"
#include "gui/kit/ReadingArea.h"
#include "gui/kit/Resources.h"
#include "gui/kit/Windows.h"
#include "gui/results/Certificate.h"
#include "gui/results/EndGame.h"
#include "gui/setup/chooseLevel.h"
#include "shell/App.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <unistd.h>

// Pictures, sounds, help texts and the key file are files a user can change or damage. With any
// of them damaged the program still starts, plays a round, prints and shows its help, showing
// what it can: a picture or sound it cannot read is left out (a sound file that holds less than
// its header promises among them), a help text is shown as read, of a very long one its beginning.

namespace
{

// How the files of one kind are damaged.
enum class Damage {
    Missing,
    Empty,
    Truncated,   // the first bytes of a sound file
    WrongFormat, // text named .bmp, a picture named .wav, binary bytes named .txt
    Hostile,     // headers that promise huge data: 60000 x 60000 pixels, 4 GB of sound, 8 MB of text
    Directory,   // a folder where the file should be
    Unreadable,  // no permission to read
    Mixed,       // some files sound, some damaged in different ways (among them UTF-8 that is not)
};

const QStringList pictureNames{"zorvadi_logo_vert", "KestroCompNamPict", "pAwardStarPrint",
                               "pSideBars",         "pResultsBanner",    "pResultsGraphic"};
const QStringList soundNames{"beepSnd",     "SelectCongaHi", "SelectCongaLow", "chime",
                             "continueSnd", "CorrectSnd",    "WrongAnswerSnd"};
const QStringList textNames{"ReadMeFirstMac0", "ReadMeFirstMac1", "ReadMeFirstMac2", "ReadMeFirstMac3",
                            "ReadMeFirstMac4", "ReadMeFirst6",    "ReadMeFirst7",    "ReadMeFirstMac8"};

QByteArray image(const char *format)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// A BMP header for a 24-bit picture of 60000 x 60000 pixels (10 GB), followed by a few bytes.
QByteArray hugeBmp()
{
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(54 + 16, b.data() + 2);
    qToLittleEndian<quint32>(54, b.data() + 10);
    qToLittleEndian<quint32>(40, b.data() + 14);
    qToLittleEndian<qint32>(60000, b.data() + 18);
    qToLittleEndian<qint32>(60000, b.data() + 22);
    qToLittleEndian<quint16>(1, b.data() + 26);
    qToLittleEndian<quint16>(24, b.data() + 28);
    return b + QByteArray(16, '\x7f');
}

// A RIFF/WAVE file: 16-bit mono PCM with `samples` silent samples, or with sizes that promise
// about 4 GB that are not there.
QByteArray wave(int samples, bool promiseMore = false)
{
    QByteArray w("RIFF....WAVEfmt ");
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(1, fmt.data());         // PCM
    qToLittleEndian<quint16>(1, fmt.data() + 2);     // mono
    qToLittleEndian<quint32>(22050, fmt.data() + 4); // samples a second
    qToLittleEndian<quint32>(44100, fmt.data() + 8); // bytes a second
    qToLittleEndian<quint16>(2, fmt.data() + 12);    // block
    qToLittleEndian<quint16>(16, fmt.data() + 14);   // bits
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(16, size.data());
    w += size + fmt + "data";
    qToLittleEndian<quint32>(promiseMore ? 0xfffffff0u : quint32(2 * samples), size.data());
    w += size + QByteArray(2 * samples, '\0');
    qToLittleEndian<quint32>(promiseMore ? 0xfffffff8u : quint32(w.size() - 8), w.data() + 4);
    return w;
}

// Help text that is plain, so that it reads back from the help area exactly.
QByteArray helpText(const QString &name)
{
    return name.toUtf8() + ": how to use this part of the program.\nA second line.\n";
}

QByteArray severalMegabytes()
{
    QByteArray line = "Line of a long help text, read whole and shown whole in the help area.\n";
    QByteArray text;
    text.reserve(8 * 1024 * 1024);
    while (text.size() < 8 * 1024 * 1024)
        text += line;
    return text;
}

// Compares what the help area shows with the text of its file: the whole text, or of a text
// longer than the area shows, its beginning (long lines broken, nothing else changed) followed
// by the note that the rest is left out.
void compareShown(const QString &shown, const QString &text)
{
    if (text.size() <= maxShownCharacters) {
        QCOMPARE(shown, text);
        return;
    }
    const QString note = "\n\n" + readingLeftOutNote();
    QVERIFY(shown.endsWith(note));
    const QString begin = shown.chopped(note.size());
    QCOMPARE(QString(begin).remove('\n'), QString(text.left(maxShownCharacters)).remove('\n'));
}

const QByteArray
    notUtf8("Caf\xe9 \xff\xfe broken \xc3( sequence \xed\xa0\x80 and \xf8\x88\x80\x80\x80 end\n");

} // namespace

Q_DECLARE_METATYPE(Damage)

namespace
{

struct Prepared {
    QMap<QString, bool> picture; // resource name: a picture is expected
    QMap<QString, bool> sound;   // resource name: a sound is expected
    QMap<QString, QString> text; // resource name: the text expected
};

} // namespace

class tst_damaged : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void roundAndHelpWithDamagedFiles_data();
    void roundAndHelpWithDamagedFiles();
    void damagedSoundsGoToTheAudioOutput();

private:
    Prepared prepare(Damage damage);
    void write(const QString &name, const QByteArray &bytes);
    void makeKeyFile(const QString &kind);
    void playSimpleRound();

    std::unique_ptr<QTemporaryDir> m_resources;
    std::unique_ptr<QTemporaryDir> m_keys;
    QTemporaryDir m_prints;
    int m_printed = 0;
};

void tst_damaged::initTestCase()
{
    QVERIFY(m_prints.isValid());
}

void tst_damaged::init()
{
    TestSupport::resetProgram();
    m_resources = std::make_unique<QTemporaryDir>();
    m_keys = std::make_unique<QTemporaryDir>();
    QVERIFY(m_resources->isValid() && m_keys->isValid());
    App::versionQuery.replace([] { return std::optional<qint32>(); });
    App::keyFileFolder.replace([f = QString(m_keys->path())] { return f; });
    // Problems by bank index, so that the round's answers are known.
    auto next = std::make_shared<int>(0);
    randomReal.replace([next] { return ((*next)++ * 37 % 200) / 200.0; });
    Certificate::printer.replace([this]() -> std::unique_ptr<QPagedPaintDevice> {
        auto pdf = std::make_unique<QPdfWriter>(m_prints.filePath(QString::number(++m_printed) + ".pdf"));
        pdf->setResolution(72);
        return pdf;
    });
}

void tst_damaged::cleanup()
{
    TestSupport::resetProgram();
    Certificate::printer.restore();
    // Unreadable files must be readable again for the temporary folder to go.
    for (const QFileInfo &f :
         QDir(m_resources->path()).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        QFile::setPermissions(f.filePath(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_resources.reset();
    m_keys.reset();
}

void tst_damaged::cleanupTestCase()
{
    Resources::setFolder(QString());
    App::keyFileFolder.restore();
}

void tst_damaged::write(const QString &name, const QByteArray &bytes)
{
    QFile f(m_resources->filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

Prepared tst_damaged::prepare(Damage damage)
{
    Prepared expect;
    const QByteArray bmp = image("BMP");
    for (int i = 0; i < pictureNames.size(); ++i) {
        const QString &name = pictureNames[i];
        const QString file = name + ".bmp";
        bool shown = false;
        switch (damage) {
        case Damage::Missing:
            break;
        case Damage::Empty:
            write(file, {});
            break;
        case Damage::Truncated:
            write(file, bmp.left(i % 2 ? 20 : bmp.size() / 2));
            shown = i % 2 == 0; // a BMP cut in its pixels still shows its first rows
            break;
        case Damage::WrongFormat:
            write(file, "This is not a picture.\n");
            break;
        case Damage::Hostile:
            write(file, hugeBmp());
            break;
        case Damage::Directory:
            QDir(m_resources->path()).mkdir(file);
            break;
        case Damage::Unreadable:
            write(file, bmp);
            QFile::setPermissions(m_resources->filePath(file), QFileDevice::Permissions());
            break;
        case Damage::Mixed:
            // Sound ones beside damaged ones.
            write(file, i % 3 == 0 ? bmp : i % 3 == 1 ? bmp.left(20) : hugeBmp());
            shown = i % 3 == 0;
            break;
        }
        expect.picture[name] = shown;
    }

    for (int i = 0; i < soundNames.size(); ++i) {
        const QString &name = soundNames[i];
        const QString file = name + ".wav";
        bool loads = false;
        switch (damage) {
        case Damage::Missing:
            break;
        case Damage::Empty:
            write(file, {});
            break;
        case Damage::Truncated:
            // Cut inside the RIFF header or inside the samples: no sound either way.
            write(file, wave(400).left(i % 2 ? 10 : 100));
            break;
        case Damage::WrongFormat:
            write(file, image("BMP"));
            break;
        case Damage::Hostile:
            write(file, wave(4, true)); // no sound: its header promises 4 GB that are not there
            break;
        case Damage::Directory:
            QDir(m_resources->path()).mkdir(file);
            break;
        case Damage::Unreadable:
            write(file, wave(100));
            QFile::setPermissions(m_resources->filePath(file), QFileDevice::Permissions());
            break;
        case Damage::Mixed:
            write(file, i % 2 ? wave(100) : QByteArray("RIFF"));
            loads = i % 2 == 1;
            break;
        }
        expect.sound[name] = loads;
    }

    for (int i = 0; i < textNames.size(); ++i) {
        const QString &name = textNames[i];
        const QString file = name + ".txt";
        QByteArray bytes;
        switch (damage) {
        case Damage::Missing:
            break;
        case Damage::Empty:
            write(file, {});
            break;
        case Damage::Truncated:
            bytes = helpText(name).left(10);
            write(file, bytes);
            break;
        case Damage::WrongFormat:
            write(file, bmp);
            bytes = bmp;
            break;
        case Damage::Hostile:
            // Several megabytes: in lines, and (the last section) in one line without an end.
            bytes = severalMegabytes();
            if (i == textNames.size() - 1)
                bytes.replace('\n', ' ');
            write(file, bytes);
            break;
        case Damage::Directory:
            QDir(m_resources->path()).mkdir(file);
            break;
        case Damage::Unreadable:
            write(file, helpText(name));
            QFile::setPermissions(m_resources->filePath(file), QFileDevice::Permissions());
            break;
        case Damage::Mixed:
            bytes = i % 2 ? notUtf8 : helpText(name);
            write(file, bytes);
            break;
        }
        expect.text[name] = QString::fromUtf8(bytes);
    }
    return expect;
}

void tst_damaged::makeKeyFile(const QString &kind)
{
    const QString path = m_keys->filePath("TalliboxKeyFile");
    if (kind == "directory") {
        QVERIFY(QDir(m_keys->path()).mkdir("TalliboxKeyFile"));
        return;
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    if (kind == "binary") {
        // Bytes of every value, NUL included; its second line is too short to turn reporting on.
        QByteArray bytes;
        for (int i = 0; i < 4096; ++i)
            bytes += char((i * 7919) % 256 == '\n' ? 0 : (i * 7919) % 256);
        bytes.insert(100, "\n\x01\xff\x00\n", 5);
        f.write(bytes);
    } else if (kind == "huge") {
        // 50 MB without a line end.
        const QByteArray block(1024 * 1024, 'k');
        for (int i = 0; i < 50; ++i)
            QCOMPARE(f.write(block), block.size());
    }
}

void tst_damaged::playSimpleRound()
{
    auto *setup = Windows::find<chooseLevel>();
    QVERIFY(setup);
    setup->numberButtons[0]->setChecked(true); // 10 problems
    setup->RadioButton1->setChecked(true);     // simple division
    setup->RadioButton15->setChecked(true);    // clock on
    QTest::keyClick(setup, Qt::Key_Return);
    TestSupport::settle();
    QPointer<MainWindow> drill = Windows::find<MainWindow>();
    QVERIFY(drill);
    drill->grab(); // painted, with or without its side pictures
    for (int i = 0; i < 10 && drill; ++i) {
        auto *edit = drill->findChild<QLineEdit *>("EditField1");
        QVERIFY(edit);
        QTest::keyClicks(edit, QString::number(mGlobals.iPrimaryFactorIs / mGlobals.iSecondaryFactorIs));
        QTest::keyClick(edit, Qt::Key_Return);
        TestSupport::settle();
    }
    QVERIFY(!drill);
}

void tst_damaged::roundAndHelpWithDamagedFiles_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("keyFile");

    QTest::newRow("missing files, no key file") << Damage::Missing << "none";
    QTest::newRow("empty files, empty key file") << Damage::Empty << "empty";
    QTest::newRow("truncated files, binary key file") << Damage::Truncated << "binary";
    QTest::newRow("wrong formats, key file of 50 MB without a line end") << Damage::WrongFormat << "huge";
    QTest::newRow("huge headers and help texts of 8 MB, key file a folder") << Damage::Hostile << "directory";
    QTest::newRow("folders in place of files") << Damage::Directory << "directory";
    QTest::newRow("unreadable files") << Damage::Unreadable << "none";
    QTest::newRow("some sound, some damaged, help not UTF-8") << Damage::Mixed << "binary";
}

void tst_damaged::roundAndHelpWithDamagedFiles()
{
    QFETCH(Damage, damage);
    QFETCH(QString, keyFile);
    if (damage == Damage::Unreadable && geteuid() == 0)
        QSKIP("root reads every file");
    const Prepared expect = prepare(damage);
    if (QTest::currentTestFailed())
        return;
    makeKeyFile(keyFile);
    Resources::setFolder(m_resources->path());

    // Start-up: the set-up window, and no reporting from a damaged key file.
    auto *app = static_cast<App *>(QCoreApplication::instance());
    QElapsedTimer started;
    started.start();
    QVERIFY(app->start());
    qInfo("start-up took %lld ms", started.elapsed());
    QVERIFY(!mGlobals.bTalliboxActive);
    auto *setup = Windows::find<chooseLevel>();
    QVERIFY(setup);
    QCOMPARE(setup->findChild<Canvas *>("Canvas1")->backdrop() != nullptr,
             expect.picture["zorvadi_logo_vert"]);
    setup->grab();

    // Every accessor answers, with what could be read.
    const QMap<QString, const QPixmap *> pictures{{"zorvadi_logo_vert", Resources::zorvadi_logo_vert()},
                                                  {"KestroCompNamPict", Resources::KestroCompNamPict()},
                                                  {"pAwardStarPrint", Resources::pAwardStarPrint()},
                                                  {"pSideBars", Resources::pSideBars()},
                                                  {"pResultsBanner", Resources::pResultsBanner()},
                                                  {"pResultsGraphic", Resources::pResultsGraphic()}};
    for (auto p = pictures.cbegin(); p != pictures.cend(); ++p) {
        QVERIFY2((p.value() != nullptr) == expect.picture[p.key()], qPrintable(p.key()));
        if (p.value())
            QVERIFY(!p.value()->isNull());
    }
    const QMap<QString, Sound *> sounds{{"beepSnd", Resources::beepSnd()},
                                        {"SelectCongaHi", Resources::SelectCongaHi()},
                                        {"SelectCongaLow", Resources::SelectCongaLow()},
                                        {"chime", Resources::chime()},
                                        {"continueSnd", Resources::continueSnd()},
                                        {"CorrectSnd", Resources::CorrectSnd()},
                                        {"WrongAnswerSnd", Resources::WrongAnswerSnd()}};
    for (auto s = sounds.cbegin(); s != sounds.cend(); ++s)
        QVERIFY2((s.value() != nullptr) == expect.sound[s.key()], qPrintable(s.key()));

    // A round of ten, all right: the sounds that loaded are heard, the others are silent.
    playSimpleRound();
    if (QTest::currentTestFailed())
        return;
    QStringList heard = TestSupport::soundsPlayed();
    heard.removeDuplicates();
    for (const char *name : {"beepSnd", "CorrectSnd", "chime"})
        QVERIFY2(heard.contains(name) == expect.sound[name], name);
    QVERIFY(!heard.contains("WrongAnswerSnd"));

    auto *results = Windows::find<EndGame>();
    QVERIFY(results);
    QCOMPARE(results->findChild<QLabel *>("StaticText1")->text(),
             QString("You scored 10 out of 10 questions"));
    QCOMPARE(results->findChild<Canvas *>("Canvas2")->backdrop() != nullptr,
             expect.picture["pResultsGraphic"]);
    results->grab();

    // The certificate prints with whatever pictures there are.
    const int printedBefore = m_printed;
    QTest::mouseClick(results->BevelButton1, Qt::LeftButton);
    QTest::keyClicks(results->EditField1, "Ann");
    QTest::keyClick(results->EditField1, Qt::Key_Return);
    QCOMPARE(m_printed, printedBefore + 1);
    QVERIFY(QFileInfo(m_prints.filePath(QString::number(m_printed) + ".pdf")).size() > 0);

    QTest::mouseClick(results->BevelButton2, Qt::LeftButton); // "Again"
    TestSupport::settle();
    QVERIFY(Windows::find<chooseLevel>());
    QVERIFY(!Windows::find<EndGame>());

    // Help: the opening text and every section, each as it was read (empty when unreadable; of a
    // very long text, its beginning).
    App::_HelpHelp_Action();
    auto *help = Windows::find<wHelp>();
    QVERIFY(help);
    compareShown(help->EditField1->toPlainText(), expect.text["ReadMeFirstMac0"]);
    if (QTest::currentTestFailed())
        return;
    help->grab();
    for (int i = 0; i < wHelp::sectionCount; ++i) {
        QElapsedTimer shown;
        shown.start();
        LinkDriver::click(help->sectionLabels[i]);
        help->grab();
        if (shown.elapsed() > 100)
            qInfo("section %d (%lld characters) took %lld ms to show", i + 1,
                  qlonglong(help->EditField1->document()->characterCount()), shown.elapsed());
        compareShown(help->EditField1->toPlainText(), expect.text[textNames[i + 1]]);
        if (QTest::currentTestFailed())
            return;
    }
}

// Sounds whose headers look right but whose data is cut or promises far more than is there never
// come from the catalogue. Made from such files directly, as a file the catalogue's check missed
// would be, they go to the program's own audio output, which must neither crash nor hold the
// program up, while they play or when they go.
void tst_damaged::damagedSoundsGoToTheAudioOutput()
{
    write("beepSnd.wav", wave(400).left(100));
    write("CorrectSnd.wav", wave(4, true));
    write("chime.wav", wave(400).left(44));
    Resources::setFolder(m_resources->path());
    SoundOutput::play.restore();
    std::vector<std::unique_ptr<Sound>> sounds;
    for (const QString name : {"beepSnd", "CorrectSnd", "chime"}) {
        sounds.push_back(std::make_unique<Sound>(name, m_resources->filePath(name + ".wav")));
        play(sounds.back().get());
        play(sounds.back().get());
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    sounds.clear();
    Resources::releaseSounds();
    TestSupport::settle();
}

int main(int argc, char **argv)
{
    App app(argc, argv);
    tst_damaged test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_damaged.moc"
