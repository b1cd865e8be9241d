/*
 * Tests the resource catalogue against files written into a fresh temporary folder, which init
 * makes before every test and every data row and points the catalogue at. The rows of
 * onlyWholeWavesAreSounds expect different answers for the same chime.wav, so they rely on each
 * setFolder starting the catalogue afresh. The namespace helpers build RIFF/WAVE bytes field by
 * field, so a row can make one header field disagree with the rest. builtSound reads the sounds
 * the build put in the Resources folder beside the executable's folder. Pictures, sounds and texts
 * are each checked for caching, for what a missing or unreadable file gives, and for whether a
 * miss is retried.
 */
#include "gui/kit/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace
{

// Four bytes, least significant first, as RIFF stores every size and numeric field; 36 becomes 24
// 00 00 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// The size field counts the body alone, and an odd body gets one zero pad byte, so "fact" with
// "12345" gives size 5 and takes 14 bytes.
QByteArray chunk(const QByteArray &id, const QByteArray &body)
{
    return id + le32(quint32(body.size())) + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

// A "fmt " chunk; the byte rate and frame size follow from the rest unless given.
QByteArray fmtChunk(quint16 format, quint16 channels, quint32 rate, quint16 bits, int blockAlign = -1,
                    qint64 byteRate = -1)
{
    // By default the frame size is channels × bits / 8 (2 for 16-bit mono, 16 for 16 channels of 8
    // bits), and the byte rate is rate × frame size (22050 × 2 = 44100). Passing either one lets a
    // row write a header whose fields do not fit together.
    const quint16 align = blockAlign < 0 ? quint16(channels * bits / 8) : quint16(blockAlign);
    return chunk("fmt ", le16(format) + le16(channels) + le32(rate) +
                             le32(byteRate < 0 ? rate * align : quint32(byteRate)) + le16(align) +
                             le16(bits));
}

// A RIFF/WAVE file of the chunks, its RIFF size as the chunks make it.
QByteArray riffWave(const QByteArray &chunks)
{
    // The RIFF size counts "WAVE" and the chunks but not its own eight bytes, so the file is that
    // size plus 8.
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

// A 16-bit mono PCM file of `frames` frames of a quiet saw.
QByteArray monoWave(int frames)
{
    // Samples (i % 100) × 20 run from 0 to 1980. 300 frames give 600 data bytes and a 644-byte
    // file: 12 of RIFF header, 24 of fmt, 8 + 600 of data.
    QByteArray data;
    for (int i = 0; i < frames; ++i)
        data += le16(quint16((i % 100) * 20));
    return riffWave(fmtChunk(1, 1, 22050, 16) + chunk("data", data));
}

// The bytes come by value, so the caller's copy is left alone. In a file with the plain 44-byte
// header, offset 4 is the RIFF size and offset 40 the data size.
QByteArray withSizeAt(QByteArray bytes, int at, quint32 size)
{
    qToLittleEndian(size, bytes.data() + at);
    return bytes;
}

// Gives an empty array when the file cannot be opened, which the size check in the data function
// then reports.
QByteArray builtSound(const QString &file)
{
    QFile f(QCoreApplication::applicationDirPath() + "/../Resources/" + file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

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
    void onlyWholeWavesAreSounds_data();
    void onlyWholeWavesAreSounds();
    void audioOutputLoadsWithTheFirstSoundPlayed();

    void textIsReadWholeAsRawBytes();
    void missingTextIsTriedOnlyOnce();
    void longTextIsReadUpToTheLimit();

private:
    void writeFile(const QString &name, const QByteArray &bytes);
    void writeBmp(const QString &name, QSize size);
    void writeWav(const QString &name);
    // Each init replaces the previous folder, and destroying a QTemporaryDir deletes its files
    // with it.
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

// f closes when it goes out of scope, so the bytes are on disk before the catalogue reads them.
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

// The lambdas append straight to wav and hide the namespace helpers of the same names.
void tst_resources::writeWav(const QString &name)
{
    // A 16-bit mono PCM file of 10 silent samples.
    QByteArray data(20, '\0');
    QByteArray wav;
    auto le32 = [&wav](quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav.append(char((v >> (8 * i)) & 0xff));
    };
    auto le16 = [&wav](quint16 v) {
        wav.append(char(v & 0xff));
        wav.append(char(v >> 8));
    };
    wav.append("RIFF");
    // 36 covers "WAVE", the 24-byte fmt chunk and the 8-byte data chunk head, giving 56 here and a
    // 64-byte file.
    le32(36 + data.size());
    wav.append("WAVEfmt ");
    le32(16);
    le16(1);
    le16(1);
    le32(44100);
    // Byte rate 44100 × 2, with a frame size of 2 for one 16-bit channel.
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
    // An empty folder asks for the default. The test accepts either that folder, compared by
    // canonical path so a ".." form matches, or an empty answer when no such folder exists.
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
    // The same pointer, not an equal picture: the first load is shared.
    QCOMPARE(Resources::pSideBars(), first);
}

void tst_resources::missingPictureIsTriedAgain()
{
    // Two misses in a row, then a file written later is found: a missing picture is looked for
    // again each time.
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
    // Unlike pictures, a sound that was missing once stays missing after its file appears.
    QVERIFY(!Resources::beepSnd());
    writeWav("beepSnd.wav");
    QVERIFY(!Resources::beepSnd());
}

void tst_resources::notASoundGivesNothing()
{
    // Twelve bytes: a RIFF header whose form type is not WAVE.
    writeFile("chime.wav", "RIFF\x04\0\0\0AVI ");
    QVERIFY(!Resources::chime());
    QVERIFY(QDir(m_dir->path()).mkdir("continueSnd.wav"));
    QVERIFY(!Resources::continueSnd());
}

// A sound file is handed to the audio output only when it holds all its header promises: the
// audio output waits for promised bytes that never come, and the program could then never end.
void tst_resources::onlyWholeWavesAreSounds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sound");

    // Our generator's sounds, and the beep damaged as a copy of it might be.
    for (const char *file : {"beepSnd.wav", "SelectCongaHi.wav", "SelectCongaLow.wav", "chime.wav",
                             "continueSnd.wav", "CorrectSnd.wav", "WrongAnswerSnd.wav"}) {
        const QByteArray built = builtSound(file);
        QVERIFY2(built.size() > 44, file);
        QTest::addRow("generator's %s", file) << built << true;
    }
    const QByteArray beep = builtSound("beepSnd.wav");
    QTest::newRow("generator's beep less its last byte") << beep.chopped(1) << false;
    QTest::newRow("generator's beep cut in half") << beep.left(beep.size() / 2) << false;
    // Both sizes promise about 4 GB that the file does not hold.
    QTest::newRow("generator's beep with 4 GB of data declared")
        << withSizeAt(withSizeAt(beep, 40, 0xfffffff0u), 4, 0xfffffff8u) << false;
    QTest::newRow("generator's beep with its header alone") << beep.left(44) << false;

    const QByteArray mono = monoWave(300);
    QTest::newRow("16-bit mono") << mono << true;
    QTest::newRow("8-bit stereo") << riffWave(fmtChunk(1, 2, 8000, 8) + chunk("data", QByteArray(64, '\x80')))
                                  << true;
    QTest::newRow("24-bit, 48 kHz") << riffWave(fmtChunk(1, 1, 48000, 24) + chunk("data", QByteArray(30, 0)))
                                    << true;
    // LIST (11 bytes) and fact (5 bytes) have odd bodies, so the reader has to step over their pad
    // bytes to reach data.
    QTest::newRow("other chunks of odd size, padded")
        << riffWave(chunk("LIST", "INFOISFTabc") + fmtChunk(1, 1, 22050, 16) + chunk("fact", "12345") +
                    chunk("data", QByteArray(8, 0)))
        << true;
    // .mid(8) keeps the 16-byte body without id and size; le16(0) adds an extension size of zero,
    // making an 18-byte fmt.
    QTest::newRow("fmt with an extension size")
        << riffWave(chunk("fmt ", fmtChunk(1, 1, 22050, 16).mid(8) + le16(0)) +
                    chunk("data", QByteArray(8, 0)))
        << true;
    // Bytes past the end the RIFF size gives are accepted.
    QTest::newRow("bytes after the RIFF chunk") << mono + "trailing" << true;
    QTest::newRow("empty data, a silent sound")
        << riffWave(fmtChunk(1, 1, 22050, 16) + chunk("data", {})) << true;
    QTest::newRow("a low sample rate")
        << riffWave(fmtChunk(1, 1, 31, 16) + chunk("data", QByteArray(8, 0))) << true;
    QTest::newRow("16 channels") << riffWave(fmtChunk(1, 16, 8000, 8) + chunk("data", QByteArray(32, 0)))
                                 << true;

    QTest::newRow("zero length") << QByteArray() << false;
    QTest::newRow("RIFF header alone") << mono.left(12) << false;
    // 644 where 636 is right, so the header promises 8 bytes more than the file holds.
    QTest::newRow("RIFF size beyond the file") << withSizeAt(mono, 4, quint32(mono.size())) << false;
    QTest::newRow("data size beyond the file, RIFF size right")
        << riffWave(fmtChunk(1, 1, 22050, 16) + "data" + le32(1000) + QByteArray(100, 0)) << false;
    // A chunk size of 0x7fffffff jumps far past the end, hiding the data chunk that follows.
    QTest::newRow("a chunk before the data running past the end")
        << riffWave(fmtChunk(1, 1, 22050, 16) + "LIST" + le32(0x7fffffff) + chunk("data", QByteArray(8, 0)))
        << false;
    QTest::newRow("no fmt chunk") << riffWave(chunk("data", QByteArray(8, 0))) << false;
    QTest::newRow("data before fmt") << riffWave(chunk("data", QByteArray(8, 0)) + fmtChunk(1, 1, 22050, 16))
                                     << false;
    QTest::newRow("no data chunk") << riffWave(fmtChunk(1, 1, 22050, 16)) << false;
    // Nine bytes cannot be whole frames of 2.
    QTest::newRow("data of half a frame")
        << riffWave(fmtChunk(1, 1, 22050, 16) + chunk("data", QByteArray(9, 0))) << false;
    // Fourteen bytes of fmt body, which leaves out the bits-per-sample field.
    QTest::newRow("fmt chunk too short")
        << riffWave(chunk("fmt ", fmtChunk(1, 1, 22050, 16).mid(8, 14)) + chunk("data", QByteArray(8, 0)))
        << false;
    QTest::newRow("floating point, not PCM")
        << riffWave(fmtChunk(3, 1, 22050, 32) + chunk("data", QByteArray(8, 0))) << false;
    QTest::newRow("compressed, not PCM")
        << riffWave(fmtChunk(2, 1, 22050, 4, 256, 11100) + chunk("data", QByteArray(256, 0))) << false;
    // The frame size is given as 2 because the default would make it 0 too.
    QTest::newRow("no channels") << riffWave(fmtChunk(1, 0, 22050, 16, 2) + chunk("data", QByteArray(8, 0)))
                                 << false;
    // Nine bytes are three frames of 3, so only the frame size 3 for 16-bit mono fails to fit.
    QTest::newRow("frame size that does not fit")
        << riffWave(fmtChunk(1, 1, 22050, 16, 3) + chunk("data", QByteArray(9, 0))) << false;
    QTest::newRow("byte rate that does not fit")
        << riffWave(fmtChunk(1, 1, 22050, 16, -1, 1234) + chunk("data", QByteArray(8, 0))) << false;
    QTest::newRow("no sample rate") << riffWave(fmtChunk(1, 1, 0, 16) + chunk("data", QByteArray(8, 0)))
                                    << false;
    // Frame size and byte rate fit, so only the 12-bit depth is refused.
    QTest::newRow("12 bits a sample")
        << riffWave(fmtChunk(1, 1, 22050, 12, 2, 44100) + chunk("data", QByteArray(8, 0))) << false;
    // Only the first four bytes change; the fields stay little-endian.
    QByteArray bigEndian = mono;
    bigEndian.replace(0, 4, "RIFX");
    QTest::newRow("big-endian RIFX") << bigEndian << false;
}

void tst_resources::onlyWholeWavesAreSounds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, sound);
    writeFile("chime.wav", bytes);
    Sound *chime = Resources::chime();
    QCOMPARE(chime != nullptr, sound);
    if (chime)
        QCOMPARE(chime->path(), m_dir->filePath("chime.wav"));
}

void tst_resources::audioOutputLoadsWithTheFirstSoundPlayed()
{
    // Reading the process's own mappings works only where /proc exists, so the test skips
    // elsewhere.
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
    // This check holds only while nothing earlier in this process has played a sound.
    QVERIFY(!audioModuleLoaded());
    // Playing it (to the real audio output, no recorder) loads the module beside the program.
    SoundOutput::play.restore();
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
    // Same address after the file is gone: the text was read once and is held.
    QCOMPARE(&Resources::ReadMeFirstMac1(), &first);
    QCOMPARE(Resources::ReadMeFirstMac1(), QString::fromUtf8(bytes));
}

void tst_resources::missingTextIsTriedOnlyOnce()
{
    // A missing text, like a missing sound, is not looked for again.
    QVERIFY(Resources::ReadMeFirst7().isEmpty());
    writeFile("ReadMeFirst7.txt", "Use and distribution\n");
    QVERIFY(Resources::ReadMeFirst7().isEmpty());
}

// A text file is read up to the catalogue's limit, however long it is.
void tst_resources::longTextIsReadUpToTheLimit()
{
    const QByteArray line = "A line of a help text that goes on for a good while, read up to the limit.\n";
    QByteArray bytes;
    // At least three times the limit of 76-byte lines, so the cut falls well inside the file.
    while (bytes.size() < 3 * Resources::textReadLimit)
        bytes += line;
    writeFile("ReadMeFirstMac2.txt", bytes);
    const QString &text = Resources::ReadMeFirstMac2();
    // All the bytes are ASCII, so the characters count the same as the bytes read.
    QCOMPARE(text.size(), Resources::textReadLimit);
    QCOMPARE(text, QString::fromUtf8(bytes.left(Resources::textReadLimit)));
}

QTEST_MAIN(tst_resources)
#include "tst_resources.moc"
