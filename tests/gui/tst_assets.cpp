// Checks the files that the build puts into the Resources folder: the drawn pictures, the
// synthesised sounds and the help texts, as the program will read them.
#include "gui/kit/Resources.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStringDecoder>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <vector>

namespace
{

QString resourcePath(const QString &file)
{
    // Joins the file name onto the folder that Resources reports, so every test reads the same
    // files the program does.
    return QDir(Resources::folder()).filePath(file);
}

int lightness(QRgb c)
{
    // qGray weights the channels about 11:16:5 for red, green and blue, so pure blue reads much
    // darker than pure green at the same value.
    return qGray(c);
}

// The darkest pixel of a region.
int minLightness(const QImage &image, const QRect &r)
{
    // Starts from white, so an empty rectangle, where bottom is above top, gives 255 and passes
    // any minimum.
    int least = 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            least = std::min(least, lightness(image.pixel(x, y)));
    return least;
}

// Header fields of a WAVE file as read from its fmt chunk, plus the 16-bit samples of its data
// chunk.
struct Wave {
    quint16 format = 0, channels = 0, blockAlign = 0, bits = 0;
    quint32 rate = 0, byteRate = 0;
    std::vector<qint16> samples;
    // True only when the data chunk ends exactly at the end of the file, with no trailing chunk or
    // pad byte.
    bool dataSizeMatches = false;
    // Counts samples, not frames, so this is the length in seconds only for one channel; a zero
    // rate gives 0 rather than a division by zero.
    double seconds() const { return rate ? double(samples.size()) / rate : 0.0; }
};

// Reads a RIFF/WAVE file chunk by chunk; QVERIFY-style failures are left to the caller.
bool readWave(const QString &path, Wave &w, QString &why)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        why = "cannot open " + path;
        return false;
    }
    const QByteArray all = f.readAll();
    // Twelve bytes hold the "RIFF" id, the size field and the "WAVE" form type.
    if (all.size() < 12 || !all.startsWith("RIFF") || all.mid(8, 4) != "WAVE") {
        why = "not a RIFF/WAVE file";
        return false;
    }
    // The size field counts everything after itself, so it is the file size minus the 8 bytes of
    // id and size.
    if (qFromLittleEndian<quint32>(all.constData() + 4) != quint32(all.size() - 8)) {
        why = "RIFF size does not match the file";
        return false;
    }
    qsizetype pos = 12;
    bool haveFormat = false;
    // Each chunk starts with a 4-byte id and a 4-byte little-endian size; the loop stops once
    // fewer than 8 bytes remain.
    while (pos + 8 <= all.size()) {
        const QByteArray id = all.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(all.constData() + pos + 4);
        const char *body = all.constData() + pos + 8;
        // A fmt chunk shorter than 16 bytes is skipped like an unknown chunk, so haveFormat stays
        // false.
        if (id == "fmt " && size >= 16) {
            w.format = qFromLittleEndian<quint16>(body);
            w.channels = qFromLittleEndian<quint16>(body + 2);
            w.rate = qFromLittleEndian<quint32>(body + 4);
            w.byteRate = qFromLittleEndian<quint32>(body + 8);
            w.blockAlign = qFromLittleEndian<quint16>(body + 12);
            w.bits = qFromLittleEndian<quint16>(body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                why = "data chunk before fmt chunk";
                return false;
            }
            // This comparison uses the declared size, while the sample count below is cut to the
            // bytes actually present.
            w.dataSizeMatches = pos + 8 + qsizetype(size) == all.size();
            // Two bytes per sample; a truncated chunk gives fewer samples, and an odd final byte
            // is dropped.
            const qsizetype count = std::min<qsizetype>(size, all.size() - pos - 8) / 2;
            w.samples.resize(size_t(count));
            for (qsizetype i = 0; i < count; ++i)
                w.samples[size_t(i)] = qFromLittleEndian<qint16>(body + 2 * i);
            // Only the first data chunk is read; anything after it is ignored.
            return true;
        }
        // Chunk bodies are padded to an even length, so a 15-byte chunk takes 8 + 15 + 1 = 24
        // bytes.
        pos += 8 + size + (size & 1);
    }
    why = "no data chunk";
    return false;
}

// Only warns on failure and returns an empty Wave, so callers must check the samples themselves.
Wave loadWave(const QString &file)
{
    Wave w;
    QString why;
    if (!readWave(resourcePath(file), w, why))
        qWarning("%s: %s", qPrintable(file), qPrintable(why));
    return w;
}

// The pitch of a stretch of sound, from how often it crosses zero.
double pitch(const Wave &w, double from, double to)
{
    // Seconds become sample indices; the end is clamped to the samples present, and a start past
    // the end gives no crossings.
    const size_t a = size_t(from * w.rate), b = std::min(w.samples.size(), size_t(to * w.rate));
    int crossings = 0;
    // A crossing is a change of sign between neighbouring samples; zero counts as positive.
    for (size_t i = a + 1; i < b; ++i)
        if ((w.samples[i - 1] < 0) != (w.samples[i] < 0))
            ++crossings;
    // A tone crosses zero twice per cycle: a 440 Hz tone over 0.1 s gives 88 crossings, and 88 / 2
    // / 0.1 = 440.
    return crossings / 2.0 / (to - from);
}

} // namespace

class tst_assets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pictures_data();
    void pictures();
    void lightAreas_data();
    void lightAreas();
    void logoStripIsDrawnWhereItShows();
    void appIcon();
    void catalogueFindsEveryFile();

    void sounds_data();
    void sounds();
    void pitchMoves_data();
    void pitchMoves();

    void helpTexts_data();
    void helpTexts();
};

void tst_assets::initTestCase()
{
    // A failure in initTestCase stops every other test, so a missing folder shows as one clear
    // message.
    QVERIFY2(!Resources::folder().isEmpty(), "no Resources folder beside bin/");
}

void tst_assets::pictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("logo strip") << "zorvadi_logo_vert.bmp" << QSize(56, 393);
    QTest::newRow("side bars") << "pSideBars.bmp" << QSize(21, 337);
    QTest::newRow("results graphic") << "pResultsGraphic.bmp" << QSize(178, 156);
    QTest::newRow("maker's name") << "KestroCompNamPict.bmp" << QSize(396, 60);
    QTest::newRow("certificate banner") << "pResultsBanner.bmp" << QSize(500, 80);
    QTest::newRow("award star") << "pAwardStarPrint.bmp" << QSize(150, 150);
}

void tst_assets::pictures()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    // The reader takes its format and size from the file header before decoding, so a wrong header
    // fails before read().
    QImageReader reader(resourcePath(file));
    QCOMPARE(reader.format(), QByteArray("bmp"));
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // Checked again after decoding, since the header and the decoded pixels could disagree.
    QCOMPARE(image.size(), size);

    // A drawn picture, not a flat placeholder: many colours, from light to dark.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    // Forty distinct colours rules out a flat fill or a simple two-colour picture.
    QVERIFY2(colours.size() >= 40, qPrintable(QString::number(colours.size()) + " colours"));
}

void tst_assets::lightAreas_data()
{
    // Places where something is drawn on top of the picture, or where it meets white paper
    // or a white window, must stay light.
    QTest::addColumn<QString>("file");
    // The rectangle is in pixels of the picture: x, y, width, height.
    QTest::addColumn<QRect>("area");
    // The lowest qGray value allowed anywhere in the rectangle, from 0 for black to 255 for white.
    QTest::addColumn<int>("minimum");
    QTest::newRow("results graphic under black text")
        << "pResultsGraphic.bmp" << QRect(0, 0, 178, 156) << 200;
    QTest::newRow("results graphic edge") << "pResultsGraphic.bmp" << QRect(0, 150, 178, 6) << 240;
    QTest::newRow("logo strip under the version label")
        << "zorvadi_logo_vert.bmp" << QRect(12, 213, 36, 21) << 200;
    QTest::newRow("banner clear of the name line") << "pResultsBanner.bmp" << QRect(0, 60, 500, 20) << 250;
    QTest::newRow("banner corner") << "pResultsBanner.bmp" << QRect(0, 0, 4, 4) << 250;
    QTest::newRow("award star corner") << "pAwardStarPrint.bmp" << QRect(0, 0, 12, 12) << 250;
    QTest::newRow("maker's name right end") << "KestroCompNamPict.bmp" << QRect(390, 0, 6, 60) << 250;
}

void tst_assets::lightAreas()
{
    QFETCH(QString, file);
    QFETCH(QRect, area);
    QFETCH(int, minimum);
    const QImage image(resourcePath(file));
    // QImage loads from the path and stays null if the file is missing or cannot be decoded.
    QVERIFY(!image.isNull());
    // A picture smaller than expected fails here instead of being sampled outside its bounds.
    QVERIFY(image.rect().contains(area));
    // One dark pixel anywhere in the area is enough to fail the row.
    QCOMPARE_GE(minLightness(image, area), minimum);
}

void tst_assets::logoStripIsDrawnWhereItShows()
{
    // The set-up window shows x 5..55, y 6..270 on its teal background: the strip must stand
    // out there, and the name needs light letters on the dark part.
    const QImage image(resourcePath("zorvadi_logo_vert.bmp"));
    // The loops cover x 5..49 and y 6..199, 45 by 194 pixels inside the visible part.
    QVERIFY(!image.isNull());
    int dark = 0, light = 0;
    for (int y = 6; y < 200; ++y)
        for (int x = 5; x < 50; ++x) {
            const int l = lightness(image.pixel(x, y));
            // The bool comparisons add 0 or 1, counting pixels darker than 110 and lighter than
            // 200.
            dark += l < 110;
            light += l > 200;
        }
    // 45 * 194 / 2 is 4365, so more than half of the 8730 pixels must be dark.
    QCOMPARE_GT(dark, 45 * 194 / 2);
    // About 400 light pixels are taken as enough for legible letters.
    QCOMPARE_GT(light, 400);
}

void tst_assets::appIcon()
{
    // The format is probed from the file contents, so a BMP renamed to .png fails here.
    QImageReader reader(resourcePath("zorvadi.png"));
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage icon = reader.read();
    QCOMPARE(icon.size(), QSize(256, 256));
    QVERIFY(icon.hasAlphaChannel());
    // Two top corners must be fully transparent and the centre fully opaque, so the icon has a
    // shaped outline on a clear ground.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(255, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(128, 128)), 255);
}

void tst_assets::catalogueFindsEveryFile()
{
    // The generator and the catalogue must agree on every file name.
    Resources::setFolder(QString());
    // Each accessor finds its file by its own name; a null pointer or a null pixmap means that
    // name is not in the folder.
    for (const QPixmap *p :
         {Resources::zorvadi_logo_vert(), Resources::KestroCompNamPict(), Resources::pAwardStarPrint(),
          Resources::pSideBars(), Resources::pResultsBanner(), Resources::pResultsGraphic()})
        QVERIFY(p && !p->isNull());
    // Sounds are checked only for a non-null pointer; their contents are tested in sounds().
    for (Sound *s :
         {Resources::beepSnd(), Resources::SelectCongaHi(), Resources::SelectCongaLow(), Resources::chime(),
          Resources::continueSnd(), Resources::CorrectSnd(), Resources::WrongAnswerSnd()})
        QVERIFY(s);
    // The texts are taken by address, so these accessors return references; each must be
    // non-empty.
    for (const QString *t :
         {&Resources::ReadMeFirstMac0(), &Resources::ReadMeFirstMac1(), &Resources::ReadMeFirstMac2(),
          &Resources::ReadMeFirstMac3(), &Resources::ReadMeFirstMac4(), &Resources::ReadMeFirst6(),
          &Resources::ReadMeFirst7(), &Resources::ReadMeFirstMac8()})
        QVERIFY(!t->isEmpty());
}

void tst_assets::sounds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("minSeconds");
    QTest::addColumn<double>("maxSeconds");
    // Lengths in seconds; sounds() compares them with the sample count over the rate.
    QTest::newRow("beep") << "beepSnd.wav" << 0.1 << 0.25;
    QTest::newRow("low conga") << "SelectCongaLow.wav" << 0.12 << 0.3;
    QTest::newRow("high conga") << "SelectCongaHi.wav" << 0.12 << 0.3;
    QTest::newRow("chime") << "chime.wav" << 0.8 << 1.6;
    QTest::newRow("continue") << "continueSnd.wav" << 0.15 << 0.4;
    QTest::newRow("correct") << "CorrectSnd.wav" << 0.25 << 0.5;
    QTest::newRow("wrong answer") << "WrongAnswerSnd.wav" << 0.3 << 0.55;
}

void tst_assets::sounds()
{
    QFETCH(QString, file);
    QFETCH(double, minSeconds);
    QFETCH(double, maxSeconds);
    Wave w;
    QString why;
    // A parse failure passes its reason on as the failure message.
    QVERIFY2(readWave(resourcePath(file), w, why), qPrintable(why));
    // Format 1 is uncompressed PCM.
    QCOMPARE(w.format, quint16(1)); // PCM
    QCOMPARE(w.channels, quint16(1));
    QCOMPARE(w.rate, quint32(44100));
    QCOMPARE(w.bits, quint16(16));
    QCOMPARE(w.blockAlign, quint16(2));
    // 44100 samples a second times 2 bytes per mono 16-bit sample is 88200 bytes a second, and
    // blockAlign is 1 channel times 2 bytes.
    QCOMPARE(w.byteRate, quint32(88200));
    QVERIFY(w.dataSizeMatches);
    QCOMPARE_GE(w.seconds(), minSeconds);
    QCOMPARE_LE(w.seconds(), maxSeconds);

    int peak = 0;
    double energy = 0;
    for (qint16 s : w.samples) {
        // The absolute value is taken in int, since -32768 has no positive qint16.
        peak = std::max(peak, std::abs(int(s)));
        energy += double(s) * s;
    }
    // Decibels below full scale: -3 dB allows a peak of at most about 23198, -12 dB needs at least
    // about 8231.
    const double peakDb = 20 * std::log10(peak / 32768.0);
    // Mean square over full scale squared; -30 dB means an RMS level of at least about 1036.
    const double rmsDb = 10 * std::log10(energy / w.samples.size() / (32768.0 * 32768.0));
    QCOMPARE_LE(peakDb, -3.0); // headroom, never clipped
    QCOMPARE_GE(peakDb, -12.0);
    QCOMPARE_GE(rmsDb, -30.0); // clearly audible, not a near-silent file
    // Faded in and out, so starting and stopping does not click.
    QCOMPARE_LT(std::abs(int(w.samples.front())), 200);
    QCOMPARE_LT(std::abs(int(w.samples.back())), 200);
}

void tst_assets::pitchMoves_data()
{
    // Each row: a stretch of sound that must be lower in pitch than a second stretch.
    QTest::addColumn<QString>("lowFile");
    // Both stretches are in seconds from the start of their file.
    QTest::addColumn<double>("lowFrom");
    QTest::addColumn<double>("lowTo");
    QTest::addColumn<QString>("highFile");
    QTest::addColumn<double>("highFrom");
    QTest::addColumn<double>("highTo");
    QTest::newRow("high conga above low")
        << "SelectCongaLow.wav" << 0.05 << 0.15 << "SelectCongaHi.wav" << 0.05 << 0.15;
    // The same file in both columns compares its opening with a later stretch.
    QTest::newRow("correct rises") << "CorrectSnd.wav" << 0.0 << 0.06 << "CorrectSnd.wav" << 0.2 << 0.33;
    QTest::newRow("continue rises") << "continueSnd.wav" << 0.0 << 0.09 << "continueSnd.wav" << 0.13 << 0.22;
    QTest::newRow("chime rises") << "chime.wav" << 0.0 << 0.12 << "chime.wav" << 0.3 << 0.6;
    QTest::newRow("wrong answer falls")
        << "WrongAnswerSnd.wav" << 0.22 << 0.36 << "WrongAnswerSnd.wav" << 0.02 << 0.14;
    QTest::newRow("wrong answer below correct")
        << "WrongAnswerSnd.wav" << 0.02 << 0.14 << "CorrectSnd.wav" << 0.0 << 0.06;
}

void tst_assets::pitchMoves()
{
    QFETCH(QString, lowFile);
    QFETCH(double, lowFrom);
    QFETCH(double, lowTo);
    QFETCH(QString, highFile);
    QFETCH(double, highFrom);
    QFETCH(double, highTo);
    const Wave low = loadWave(lowFile), high = loadWave(highFile);
    // An unreadable file gives empty samples; this stops the row before pitch() works on nothing.
    QVERIFY(!low.samples.empty() && !high.samples.empty());
    // At least a semitone apart.
    QCOMPARE_GT(pitch(high, highFrom, highTo), pitch(low, lowFrom, lowTo) * 1.059);
}

void tst_assets::helpTexts_data()
{
    // Each text and a phrase it must hold to answer what its section title promises.
    QTest::addColumn<QString>("file");
    // Every phrase in the list must appear in the file, not just one of them.
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("opening") << "ReadMeFirstMac0.txt" << QStringList{"Welcome to Zorvadi", "Begin"};
    QTest::newRow("general information") << "ReadMeFirstMac1.txt"
                                         << QStringList{"Simple Division", "Long with Remainders",
                                                        "Shift+Tab", "End This Round", "certificate"};
    QTest::newRow("system requirements") << "ReadMeFirstMac2.txt" << QStringList{"Debian 12", "Qt 6"};
    QTest::newRow("what's new") << "ReadMeFirstMac3.txt" << QStringList{"3.3"};
    // The teacher section has more required phrases than the other rows, so its list is built
    // first.
    const QStringList forTeachers{
        "TalliboxKeyFile",       "tallibox --key-file",      "--csv",
        "at least 5 characters", "scrambled, not encrypted", "/etc/zorvadi/TalliboxKeyFile"};
    QTest::newRow("questions") << "ReadMeFirstMac4.txt" << forTeachers;
    QTest::newRow("support") << "ReadMeFirst6.txt"
                             << QStringList{"support@example.org", "www.example.org/zorvadi"};
    QTest::newRow("use and distribution") << "ReadMeFirst7.txt" << QStringList{"saves no settings"};
    QTest::newRow("other titles") << "ReadMeFirstMac8.txt" << QStringList{"www.example.org/zorvadi"};
}

void tst_assets::helpTexts()
{
    QFETCH(QString, file);
    QFETCH(QStringList, phrases);
    QFile f(resourcePath(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder remembers invalid bytes, so hasError() below reports any that were replaced.
    const QString text = utf8(raw);
    QVERIFY2(!utf8.hasError(), "not UTF-8");
    // The split below gives an empty final entry, so the line count is the number of entries minus
    // one.
    QVERIFY(text.endsWith('\n'));
    const QStringList lines = text.split('\n');
    // Between 15 and 60 lines, each ended by a line break.
    QCOMPARE_GE(lines.size() - 1, 15);
    QCOMPARE_LE(lines.size() - 1, 60);
    for (const QString &line : lines)
        QVERIFY2(line.size() <= 64, qPrintable("line too long for the help window: " + line));
    // simplified() turns line breaks and runs of blanks into single spaces, so a phrase may wrap
    // across lines of the file.
    const QString flowing = text.simplified();
    for (const QString &phrase : phrases)
        QVERIFY2(flowing.contains(phrase), qPrintable("missing: " + phrase));
}

// QTEST_MAIN makes the application object and runs every private slot in declaration order.
QTEST_MAIN(tst_assets)
#include "tst_assets.moc"
