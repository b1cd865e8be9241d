#include "core/report/KeyFile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// Text in UTF-16, little- or big-endian, with or without a byte-order mark.
QByteArray utf16(const QString &text, QSysInfo::Endian order, bool mark)
{
    QByteArray bytes;
    const auto unit = [&bytes, order](char16_t u) {
        const char low = char(u & 0xff), high = char(u >> 8);
        bytes += order == QSysInfo::LittleEndian ? QByteArray{&low, 1} + QByteArray{&high, 1}
                                                 : QByteArray{&high, 1} + QByteArray{&low, 1};
    };
    if (mark)
        unit(0xfeff);
    for (const QChar c : text)
        unit(c.unicode());
    return bytes;
}

QString writeKeyFile(const QTemporaryDir &dir, const QByteArray &contents)
{
    QFile f(dir.filePath("TalliboxKeyFile"));
    if (!f.open(QIODevice::WriteOnly) || f.write(contents) != contents.size())
        qFatal("cannot write the key file");
    return f.fileName();
}
} // namespace

// The key file decides whether finished rounds are reported: line 2 is the group name.
class tst_keyfile : public QObject
{
    Q_OBJECT
private slots:
    void programId_data();
    void programId();
    void groupOnlyFromText_data();
    void groupOnlyFromText();
    void missingFileGivesNothing();
    void directoryInPlaceOfFileGivesNothing();
    void unreadableFileGivesNothing();
};

void tst_keyfile::programId_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("hasId");
    QTest::addColumn<QString>("id");

    QTest::newRow("empty file") << QByteArray() << false << QString();
    QTest::newRow("one line") << QByteArray("Tallibox key\n") << false << QString();
    QTest::newRow("one line, no line end") << QByteArray("Tallibox key") << false << QString();
    QTest::newRow("two lines") << QByteArray("key\nroom12\n") << true << QString("room12");
    QTest::newRow("two lines, no final line end") << QByteArray("key\nroom12") << true << QString("room12");
    QTest::newRow("three lines use only the second")
        << QByteArray("key\nclassA\nclassB\n") << true << QString("classA");
    QTest::newRow("four characters") << QByteArray("key\nabcd\n") << true << QString("abcd");
    QTest::newRow("kept as it stands")
        << QByteArray("key\n Mixed Case \n") << true << QString(" Mixed Case ");
    QTest::newRow("CRLF line ends") << QByteArray("key\r\nroom12\r\n") << true << QString("room12");
    QTest::newRow("empty second line") << QByteArray("key\n\nmore\n") << true << QString();
    QTest::newRow("UTF-8 group") << QByteArray("key\nKlasse \xc3\xa4\n") << true << QString("Klasse \u00e4");
    QTest::newRow("bytes that are not UTF-8")
        << QByteArray("key\nroom\xff\xfe\n") << true << QString("room\ufffd\ufffd");
    QTest::newRow("NUL and CR inside the line")
        << QByteArray("k\0y\nro\0m\r12\r\n", 14) << true << QString::fromUtf8("ro\0m\r12", 7);

    // Lines of a key file are short; longer ones make it no key file, and the reader stops
    // after 64 KiB of a line instead of reading a huge file to its end.
    const qsizetype most = 64 * 1024;
    QTest::newRow("first line of 64 KiB") << QByteArray(most, 'k') + "\nroom12\n"
                                          << true << QString("room12");
    QTest::newRow("first line longer than 64 KiB") << QByteArray(most + 1, 'k') + "\nroom12\n"
                                                   << false << QString();
    QTest::newRow("second line of 64 KiB") << "key\n" + QByteArray(most, 'g') << true << QString(most, u'g');
    QTest::newRow("second line of 64 KiB and CR LF") << "key\n" + QByteArray(most - 1, 'g') + "\r\n"
                                                     << true << QString(most - 1, u'g');
    QTest::newRow("second line longer than 64 KiB") << "key\n" + QByteArray(most + 1, 'g') + "\n"
                                                    << false << QString();
    QTest::newRow("one line of 50 MB") << QByteArray(50 * 1024 * 1024, 'k') << false << QString();

    // Line ends are those the first line ends with; old editors end lines with CR alone.
    QTest::newRow("CR line ends") << QByteArray("key\rroom12\r") << true << QString("room12");
    QTest::newRow("CR line ends, no final line end")
        << QByteArray("key\rroom12") << true << QString("room12");
    QTest::newRow("CR line ends, three lines")
        << QByteArray("key\rclassA\rclassB\r") << true << QString("classA");
    QTest::newRow("CR line ends, empty second line") << QByteArray("key\r\rmore\r") << true << QString();
    QTest::newRow("CR line ends, one line") << QByteArray("Tallibox key\r") << false << QString();
    QTest::newRow("CR line ends, then an LF after line 2")
        << QByteArray("key\rroom12\nmore\n") << true << QString("room12");
    QTest::newRow("LF line ends keep a lone CR inside line 2")
        << QByteArray("key\nro\rom12\n") << true << QString("ro\rom12");
    QTest::newRow("CR LF after line 1, CR alone later is part of line 2")
        << QByteArray("key\r\nro\rom12\r\n") << true << QString("ro\rom12");
    QTest::newRow("CR line ends, first line longer than 64 KiB")
        << QByteArray(most + 1, 'k') + "\rroom12\r" << false << QString();
    QTest::newRow("CR line ends, second line of 64 KiB")
        << "key\r" + QByteArray(most, 'g') + "\r" << true << QString(most, u'g');
    QTest::newRow("CR line ends, second line longer than 64 KiB")
        << "key\r" + QByteArray(most + 1, 'g') + "\r" << false << QString();
    QTest::newRow("50 MB of CRs") << QByteArray(50 * 1024 * 1024, '\r') << true << QString();
}

void tst_keyfile::programId()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, hasId);
    QFETCH(QString, id);
    QTemporaryDir dir;
    QFile f(dir.filePath("TalliboxKeyFile"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contents);
    f.close();
    const std::optional<QString> got = readTalliboxProgramId(f.fileName());
    QCOMPARE(got.has_value(), hasId);
    if (hasId)
        QCOMPARE(*got, id);
}

void tst_keyfile::groupOnlyFromText_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("hasGroup");
    QTest::addColumn<QString>("group");

    const auto LE = QSysInfo::LittleEndian, BE = QSysInfo::BigEndian;
    const QString lines = "Tallibox key\r\nroom12\r\n";

    QTest::newRow("UTF-8") << QByteArray("key\nroom12\n") << true << QString("room12");
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xef\xbb\xbfkey\r\nroom12\r\n") << true << QString("room12");
    QTest::newRow("UTF-8 with a byte-order mark and an empty first line")
        << QByteArray("\xef\xbb\xbf\nroom12") << true << QString("room12");
    QTest::newRow("UTF-8 with a byte-order mark, CR line ends")
        << QByteArray("\xef\xbb\xbfkey\rroom12\r") << true << QString("room12");
    QTest::newRow("UTF-8 with a byte-order mark, one line")
        << QByteArray("\xef\xbb\xbfroom12\n") << false << QString();
    QTest::newRow("UTF-8 group outside ASCII")
        << QByteArray("key\nKlasse \xc3\xa4\n") << true << QString("Klasse \u00e4");
    QTest::newRow("line 1 not UTF-8 (it is ignored)")
        << QByteArray("Schl\xfcssel\nroom12\n") << true << QString("room12");

    QTest::newRow("UTF-16LE with a mark") << utf16(lines, LE, true) << true << QString("room12");
    QTest::newRow("UTF-16BE with a mark") << utf16(lines, BE, true) << true << QString("room12");
    QTest::newRow("UTF-16LE with a mark, LF line ends")
        << utf16("key\nroom12\nmore\n", LE, true) << true << QString("room12");
    QTest::newRow("UTF-16BE with a mark, CR line ends")
        << utf16("key\rroom12\rmore\r", BE, true) << true << QString("room12");
    QTest::newRow("UTF-16LE with a mark, no final line end")
        << utf16("key\r\nroom12", LE, true) << true << QString("room12");
    QTest::newRow("UTF-16LE with a mark, group outside Latin-1")
        << utf16(QString::fromUtf8("κλειδί\r\nτάξη 12 \xf0\x9f\x8d\x8e\r\n"), LE, true) << true
        << QString::fromUtf8("τάξη 12 \xf0\x9f\x8d\x8e");
    QTest::newRow("UTF-16LE without a mark") << utf16(lines, LE, false) << true << QString("room12");
    QTest::newRow("UTF-16BE without a mark") << utf16(lines, BE, false) << true << QString("room12");
    QTest::newRow("UTF-16LE without a mark, Latin-1 letters")
        << utf16(QString::fromUtf8("Schlüssel\nKlasse ä\n"), LE, false) << true << QString("Klasse \u00e4");
    QTest::newRow("UTF-16LE without a mark, empty first line")
        << utf16("\nroom12\n", LE, false) << true << QString("room12");
    QTest::newRow("UTF-16LE with a mark, one line") << utf16("room12\r\n", LE, true) << false << QString();
    QTest::newRow("UTF-16LE with a mark, second line of 32 Ki characters (64 KiB)")
        << utf16("key\n" + QString(32 * 1024, u'g') + "\n", LE, true) << true << QString(32 * 1024, u'g');
    QTest::newRow("UTF-16LE with a mark, second line longer than 64 KiB")
        << utf16("key\n" + QString(32 * 1024 + 1, u'g') + "\n", LE, true) << false << QString();

    // Not text: reporting stays off.
    QTest::newRow("NUL in line 2") << QByteArray("key\nroom\0 12\n", 13) << false << QString();
    QTest::newRow("NUL in line 1") << QByteArray("k\0y\nroom12\n", 11) << false << QString();
    QTest::newRow("line 2 not UTF-8") << QByteArray("key\nroom\xff\xfe\n") << false << QString();
    QTest::newRow("line 2 ends in half a UTF-8 character")
        << QByteArray("key\nroom12\xc3") << false << QString();
    QTest::newRow("UTF-16LE with a mark, NUL in line 2")
        << utf16(QString::fromUtf16(u"key\nroom\0 12\n", 13), LE, true) << false << QString();
    QTest::newRow("UTF-16LE with a mark, lone surrogate in line 2")
        << utf16(QString::fromUtf16(u"key\nroom\xd800 12\n", 13), LE, true) << false << QString();
    QTest::newRow("UTF-16LE with a mark, cut in the middle of a character")
        << utf16("key\nroom12", LE, true).chopped(1) << false << QString();
    QTest::newRow("UTF-16LE without a mark, group outside Latin-1")
        << utf16(QString::fromUtf8("key\nτάξη 12\n"), LE, false) << false << QString();
    QStringEncoder utf32(QStringEncoder::Utf32LE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("UTF-32LE") << QByteArray(utf32(QStringLiteral("key\nroom12\n"))) << false << QString();
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 7919) % 256);
    QTest::newRow("binary") << binary << false << QString();
    // Only the first two lines are read.
    QTest::newRow("NUL after line 2") << QByteArray("key\nroom12\n\0\xff", 13) << true << QString("room12");
}

// Line 2 is the group only when the file is text; then it is what the line reader reads.
void tst_keyfile::groupOnlyFromText()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, hasGroup);
    QFETCH(QString, group);
    QTemporaryDir dir;
    const QString path = writeKeyFile(dir, contents);
    const std::optional<QString> got = readTalliboxGroup(path);
    QCOMPARE(got.has_value(), hasGroup);
    if (hasGroup) {
        QCOMPARE(*got, group);
        QCOMPARE(readTalliboxProgramId(path), got);
    }
}

void tst_keyfile::missingFileGivesNothing()
{
    QTemporaryDir dir;
    QVERIFY(!readTalliboxProgramId(dir.filePath("TalliboxKeyFile")));
}

void tst_keyfile::directoryInPlaceOfFileGivesNothing()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("TalliboxKeyFile"));
    QVERIFY(!readTalliboxProgramId(dir.filePath("TalliboxKeyFile")));
}

void tst_keyfile::unreadableFileGivesNothing()
{
    if (geteuid() == 0)
        QSKIP("root reads every file");
    QTemporaryDir dir;
    QFile f(dir.filePath("TalliboxKeyFile"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("key\nroom12\n");
    f.close();
    f.setPermissions(QFileDevice::Permissions());
    QVERIFY(!readTalliboxProgramId(f.fileName()));
}

QTEST_GUILESS_MAIN(tst_keyfile)
#include "tst_keyfile.moc"
