#include "gui/kit/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// The resource catalogue: lazy loading, caching, and the retry rules for each kind.
class tst_resources : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void folderIsBesideTheExecutablesFolder();
    void missingFolderGivesNothing();

    void pictureLoadsOnceAndIsShared();
    void missingPictureIsTriedAgain();
    void unreadablePictureGivesNothing_data();
    void unreadablePictureGivesNothing();

    void soundLoadsOnceAndIsShared();
    void missingSoundIsTriedOnlyOnce();
    void notASoundGivesNothing();
    void audioOutputLoadsWithTheFirstSoundPlayed();

    void textIsReadWholeAsRawBytes();
    void missingTextIsTriedOnlyOnce();

private:
    void writeFile(const QString &name, const QByteArray &bytes);
    void writeBmp(const QString &name, QSize size);
    void writeWav(const QString &name);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_resources::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    Resources::setFolder(m_dir->path());
}

void tst_resources::cleanupTestCase()
{
    Resources::setFolder(QString());
}

void tst_resources::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile f(m_dir->filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void tst_resources::writeBmp(const QString &name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(m_dir->filePath(name), "BMP"));
}

void tst_resources::writeWav(const QString &name)
{
    // A 16-bit mono PCM file of 10 silent samples.
    QByteArray data(20, '\0');
    QByteArray wav;
    auto le32 = [&wav](quint32 v) { for (int i = 0; i < 4; ++i) wav.append(char((v >> (8 * i)) & 0xff)); };
    auto le16 = [&wav](quint16 v) { wav.append(char(v & 0xff)); wav.append(char(v >> 8)); };
    wav.append("RIFF");
    le32(36 + data.size());
    wav.append("WAVEfmt ");
    le32(16);
    le16(1);
    le16(1);
    le32(44100);
    le32(88200);
    le16(2);
    le16(16);
    wav.append("data");
    le32(data.size());
    wav.append(data);
    writeFile(name, wav);
}

void tst_resources::folderIsBesideTheExecutablesFolder()
{
    Resources::setFolder(QString());
    QDir expected(QCoreApplication::applicationDirPath());
    QVERIFY(expected.cdUp());
    const QString path = expected.filePath("Resources");
    if (QFileInfo(path).isDir())
        QCOMPARE(QFileInfo(Resources::folder()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    else
        QVERIFY(Resources::folder().isEmpty());
}

void tst_resources::missingFolderGivesNothing()
{
    Resources::setFolder(m_dir->filePath("no-such-folder"));
    QVERIFY(Resources::folder().isEmpty());
    QVERIFY(!Resources::pSideBars());
    QVERIFY(!Resources::CorrectSnd());
    QVERIFY(Resources::ReadMeFirstMac1().isEmpty());
}

void tst_resources::pictureLoadsOnceAndIsShared()
{
    writeBmp("pSideBars.bmp", QSize(21, 337));
    const QPixmap *first = Resources::pSideBars();
    QVERIFY(first);
    QCOMPARE(first->size(), QSize(21, 337));
    // Once loaded the picture is never read again: removing the file changes nothing.
    QVERIFY(QFile::remove(m_dir->filePath("pSideBars.bmp")));
    QCOMPARE(Resources::pSideBars(), first);
}

void tst_resources::missingPictureIsTriedAgain()
{
    QVERIFY(!Resources::pResultsGraphic());
    QVERIFY(!Resources::pResultsGraphic());
    writeBmp("pResultsGraphic.bmp", QSize(178, 156));
    const QPixmap *later = Resources::pResultsGraphic();
    QVERIFY(later);
    QCOMPARE(later->size(), QSize(178, 156));
}

void tst_resources::unreadablePictureGivesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated header") << QByteArray("BM\x10\0\0\0", 6);
    QTest::newRow("not a picture") << QByteArray("hello, this is text\n");
}

void tst_resources::unreadablePictureGivesNothing()
{
    QFETCH(QByteArray, bytes);
    writeFile("pAwardStarPrint.bmp", bytes);
    QVERIFY(!Resources::pAwardStarPrint());
    // A directory where the file should be is no picture either.
    QVERIFY(QDir(m_dir->path()).mkdir("pResultsBanner.bmp"));
    QVERIFY(!Resources::pResultsBanner());
}

void tst_resources::soundLoadsOnceAndIsShared()
{
    writeWav("CorrectSnd.wav");
    Sound *first = Resources::CorrectSnd();
    QVERIFY(first);
    QCOMPARE(first->name(), QString("CorrectSnd"));
    QVERIFY(QFile::remove(m_dir->filePath("CorrectSnd.wav")));
    QCOMPARE(Resources::CorrectSnd(), first);
}

void tst_resources::missingSoundIsTriedOnlyOnce()
{
    QVERIFY(!Resources::beepSnd());
    writeWav("beepSnd.wav");
    QVERIFY(!Resources::beepSnd());
}

void tst_resources::notASoundGivesNothing()
{
    writeFile("chime.wav", "RIFF\x04\0\0\0AVI ");
    QVERIFY(!Resources::chime());
    QVERIFY(QDir(m_dir->path()).mkdir("continueSnd.wav"));
    QVERIFY(!Resources::continueSnd());
}

void tst_resources::audioOutputLoadsWithTheFirstSoundPlayed()
{
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        QSKIP("no /proc/self/maps to see the loaded libraries in");
    auto audioModuleLoaded = [] {
        QFile f("/proc/self/maps");
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("libzorvadi_audio");
    };
    // Nothing in this test program has played a sound yet: the audio output is not loaded,
    // and loading a sound does not load it either.
    writeWav("WrongAnswerSnd.wav");
    Sound *sound = Resources::WrongAnswerSnd();
    QVERIFY(sound);
    QVERIFY(!audioModuleLoaded());
    // Playing it (to the real audio output, no recorder) loads the module beside the program.
    SoundOutput::setRecorder({});
    sound->Play();
    QVERIFY(audioModuleLoaded());
}

void tst_resources::textIsReadWholeAsRawBytes()
{
    const QByteArray bytes("First line\r\nSecond line\n\n  indented, with <b>markup</b>\n");
    writeFile("ReadMeFirstMac1.txt", bytes);
    const QString &first = Resources::ReadMeFirstMac1();
    QCOMPARE(first, QString::fromUtf8(bytes));
    QVERIFY(QFile::remove(m_dir->filePath("ReadMeFirstMac1.txt")));
    QCOMPARE(&Resources::ReadMeFirstMac1(), &first);
    QCOMPARE(Resources::ReadMeFirstMac1(), QString::fromUtf8(bytes));
}

void tst_resources::missingTextIsTriedOnlyOnce()
{
    QVERIFY(Resources::ReadMeFirst7().isEmpty());
    writeFile("ReadMeFirst7.txt", "Use and distribution\n");
    QVERIFY(Resources::ReadMeFirst7().isEmpty());
}

QTEST_MAIN(tst_resources)
#include "tst_resources.moc"
