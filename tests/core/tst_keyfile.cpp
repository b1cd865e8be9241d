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
    // Grows by two bytes for each UTF-16 code unit appended.
    QByteArray bytes;
    // Iterating a QString gives code units, so a character beyond the BMP arrives as a surrogate
    // pair and a lone surrogate passes through unchanged, which the surrogate rows rely on.
    const auto unit = [&bytes, order](char16_t u) {
        // Example: u = 0x00e4 gives low 0xe4 and high 0x00, written as e4 00 little-endian and 00
        // e4 big-endian.
        const char low = char(u & 0xff), high = char(u >> 8);
        // Each byte is built with an explicit length of 1, so a zero byte is still appended
        // instead of being read as the end of a C string.
        bytes += order == QSysInfo::LittleEndian ? QByteArray{&low, 1} + QByteArray{&high, 1}
                                                 : QByteArray{&high, 1} + QByteArray{&low, 1};
    };
    // The mark is the unit U+FEFF in the same order, giving ff fe little-endian and fe ff
    // big-endian.
    if (mark)
        unit(0xfeff);
    for (const QChar c : text)
        unit(c.unicode());
    return bytes;
}

// Writes contents as TalliboxKeyFile inside dir and returns the name it was opened with; a failed
// open or a short write stops the whole test program through qFatal.
QString writeKeyFile(const QTemporaryDir &dir, const QByteArray &contents)
{
    QFile f(dir.filePath("TalliboxKeyFile"));
    if (!f.open(QIODevice::WriteOnly) || f.write(contents) != contents.size())
        qFatal("cannot write the key file");
    return f.fileName();
}
} // namespace

// Registering Refusal as a metatype lets it be a QTest column in keyWithPassphrase_data and be
// read back with QFETCH.
Q_DECLARE_METATYPE(TalliboxKey::Refusal)

// The key file decides whether finished rounds are reported: line 2 is the group name.
class tst_keyfile : public QObject
{
    Q_OBJECT
private slots:
    // Each _data slot fills rows that QtTest runs, one at a time, through the slot of the same
    // name without the suffix.
    void programId_data();
    void programId();
    void groupOnlyFromText_data();
    void groupOnlyFromText();
    // These three expect nothing from readTalliboxProgramId when the path cannot be read as a file
    // at all.
    void missingFileGivesNothing();
    void directoryInPlaceOfFileGivesNothing();
    void unreadableFileGivesNothing();

    void keyWithPassphrase_data();
    void keyWithPassphrase();
    void keyRefusesWhatIsNoKeyFile();
};

// An id is expected whenever a second line exists within the length bound, even an empty one;
// bytes that are not UTF-8 become replacement characters here, where readTalliboxGroup refuses the
// same file.
void tst_keyfile::programId_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("hasId");
    QTest::addColumn<QString>("id");

    // Fewer than two lines give no id, with or without a final line end.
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
    // An empty second line is an empty id, which the test tells apart from no id.
    QTest::newRow("empty second line") << QByteArray("key\n\nmore\n") << true << QString();
    QTest::newRow("UTF-8 group") << QByteArray("key\nKlasse \xc3\xa4\n") << true << QString("Klasse \u00e4");
    // Each of the two bad bytes becomes one U+FFFD.
    QTest::newRow("bytes that are not UTF-8")
        << QByteArray("key\nroom\xff\xfe\n") << true << QString("room\ufffd\ufffd");
    QTest::newRow("NUL and CR inside the line")
        << QByteArray("k\0y\nro\0m\r12\r\n", 14) << true << QString::fromUtf8("ro\0m\r12", 7);

    // Lines of a key file are short; longer ones make it no key file, and the reader stops
    // after 64 KiB of a line instead of reading a huge file to its end.
    const qsizetype most = 64 * 1024;
    // Exactly 64 KiB is still accepted; one byte more gives no id at all rather than a cut line.
    QTest::newRow("first line of 64 KiB") << QByteArray(most, 'k') + "\nroom12\n"
                                          << true << QString("room12");
    QTest::newRow("first line longer than 64 KiB") << QByteArray(most + 1, 'k') + "\nroom12\n"
                                                   << false << QString();
    // A last line without a line end is bounded the same way.
    QTest::newRow("second line of 64 KiB") << "key\n" + QByteArray(most, 'g') << true << QString(most, u'g');
    // One character less, so that the line with its CR is 64 KiB and still accepted.
    QTest::newRow("second line of 64 KiB and CR LF") << "key\n" + QByteArray(most - 1, 'g') + "\r\n"
                                                     << true << QString(most - 1, u'g');
    QTest::newRow("second line longer than 64 KiB") << "key\n" + QByteArray(most + 1, 'g') + "\n"
                                                    << false << QString();
    // Held in memory and written to disk, so this row costs 50 MB of each.
    QTest::newRow("one line of 50 MB") << QByteArray(50 * 1024 * 1024, 'k') << false << QString();

    // Line ends are those the first line ends with; old editors end lines with CR alone.
    QTest::newRow("CR line ends") << QByteArray("key\rroom12\r") << true << QString("room12");
    // The file may end without a line end in CR mode as well.
    QTest::newRow("CR line ends, no final line end")
        << QByteArray("key\rroom12") << true << QString("room12");
    QTest::newRow("CR line ends, three lines")
        << QByteArray("key\rclassA\rclassB\r") << true << QString("classA");
    QTest::newRow("CR line ends, empty second line") << QByteArray("key\r\rmore\r") << true << QString();
    QTest::newRow("CR line ends, one line") << QByteArray("Tallibox key\r") << false << QString();
    QTest::newRow("CR line ends, then an LF after line 2")
        << QByteArray("key\rroom12\nmore\n") << true << QString("room12");
    // With LF line ends a lone CR is an ordinary character of the line.
    QTest::newRow("LF line ends keep a lone CR inside line 2")
        << QByteArray("key\nro\rom12\n") << true << QString("ro\rom12");
    // The same holds when lines end with CR LF.
    QTest::newRow("CR LF after line 1, CR alone later is part of line 2")
        << QByteArray("key\r\nro\rom12\r\n") << true << QString("ro\rom12");
    // The 64 KiB bound applies unchanged under CR line ends.
    QTest::newRow("CR line ends, first line longer than 64 KiB")
        << QByteArray(most + 1, 'k') + "\rroom12\r" << false << QString();
    QTest::newRow("CR line ends, second line of 64 KiB")
        << "key\r" + QByteArray(most, 'g') + "\r" << true << QString(most, u'g');
    QTest::newRow("CR line ends, second line longer than 64 KiB")
        << "key\r" + QByteArray(most + 1, 'g') + "\r" << false << QString();
    QTest::newRow("50 MB of CRs") << QByteArray(50 * 1024 * 1024, '\r') << true << QString();
}

// Presence is compared first and the value only when present, because an empty id and no id are
// different results.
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

// Rows for readTalliboxGroup, which expects text: UTF-8 with or without a mark, or UTF-16 in
// either byte order; anything else gives no group.
void tst_keyfile::groupOnlyFromText_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("hasGroup");
    QTest::addColumn<QString>("group");

    const auto LE = QSysInfo::LittleEndian, BE = QSysInfo::BigEndian;
    // CR LF text reused by several UTF-16 rows below.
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
    // UTF-16 is recognised without a mark too, but these rows accept only characters up to U+00FF;
    // the Greek row without a mark gives nothing.
    QTest::newRow("UTF-16LE without a mark") << utf16(lines, LE, false) << true << QString("room12");
    QTest::newRow("UTF-16BE without a mark") << utf16(lines, BE, false) << true << QString("room12");
    QTest::newRow("UTF-16LE without a mark, Latin-1 letters")
        << utf16(QString::fromUtf8("Schlüssel\nKlasse ä\n"), LE, false) << true << QString("Klasse \u00e4");
    QTest::newRow("UTF-16LE without a mark, empty first line")
        << utf16("\nroom12\n", LE, false) << true << QString("room12");
    QTest::newRow("UTF-16LE with a mark, one line") << utf16("room12\r\n", LE, true) << false << QString();
    // 32 Ki characters take 64 KiB in UTF-16, so the bound counts bytes of the file here, not
    // characters.
    QTest::newRow("UTF-16LE with a mark, second line of 32 Ki characters (64 KiB)")
        << utf16("key\n" + QString(32 * 1024, u'g') + "\n", LE, true) << true << QString(32 * 1024, u'g');
    // One character more is 65,538 bytes and exceeds the bound.
    QTest::newRow("UTF-16LE with a mark, second line longer than 64 KiB")
        << utf16("key\n" + QString(32 * 1024 + 1, u'g') + "\n", LE, true) << false << QString();

    // Not text: reporting stays off.
    QTest::newRow("NUL in line 2") << QByteArray("key\nroom\0 12\n", 13) << false << QString();
    // The explicit lengths keep the NUL bytes in these literals.
    QTest::newRow("NUL in line 1") << QByteArray("k\0y\nroom12\n", 11) << false << QString();
    QTest::newRow("line 2 not UTF-8") << QByteArray("key\nroom\xff\xfe\n") << false << QString();
    QTest::newRow("line 2 ends in half a UTF-8 character")
        << QByteArray("key\nroom12\xc3") << false << QString();
    QTest::newRow("UTF-16LE with a mark, NUL in line 2")
        << utf16(QString::fromUtf16(u"key\nroom\0 12\n", 13), LE, true) << false << QString();
    QTest::newRow("UTF-16LE with a mark, lone surrogate in line 2")
        << utf16(QString::fromUtf16(u"key\nroom\xd800 12\n", 13), LE, true) << false << QString();
    // Dropping the last byte leaves half of the final code unit.
    QTest::newRow("UTF-16LE with a mark, cut in the middle of a character")
        << utf16("key\nroom12", LE, true).chopped(1) << false << QString();
    QTest::newRow("UTF-16LE without a mark, group outside Latin-1")
        << utf16(QString::fromUtf8("key\nτάξη 12\n"), LE, false) << false << QString();
    // UTF-32 with a mark is not one of the accepted encodings.
    QStringEncoder utf32(QStringEncoder::Utf32LE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("UTF-32LE") << QByteArray(utf32(QStringLiteral("key\nroom12\n"))) << false << QString();
    // 4096 bytes from a fixed formula, so the row is the same on every run.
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
    // Each row's bytes are written through writeKeyFile, so a failed write stops the run instead
    // of passing.
    QFETCH(QByteArray, contents);
    QFETCH(bool, hasGroup);
    QFETCH(QString, group);
    QTemporaryDir dir;
    const QString path = writeKeyFile(dir, contents);
    const std::optional<QString> got = readTalliboxGroup(path);
    QCOMPARE(got.has_value(), hasGroup);
    if (hasGroup) {
        QCOMPARE(*got, group);
        // A found group must also be what readTalliboxProgramId gives, so the two readers agree on
        // every text file.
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
    // A directory with the key file's name must be treated like a missing file.
    QVERIFY(QDir(dir.path()).mkdir("TalliboxKeyFile"));
    QVERIFY(!readTalliboxProgramId(dir.filePath("TalliboxKeyFile")));
}

void tst_keyfile::unreadableFileGivesNothing()
{
    // Permission bits do not stop root from reading, so the check would fail for reasons outside
    // the reader.
    if (geteuid() == 0)
        QSKIP("root reads every file");
    QTemporaryDir dir;
    QFile f(dir.filePath("TalliboxKeyFile"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("key\nroom12\n");
    f.close();
    // An empty permission set clears every bit, so opening for read fails.
    f.setPermissions(QFileDevice::Permissions());
    QVERIFY(!readTalliboxProgramId(f.fileName()));
}

using Refusal = TalliboxKey::Refusal;

// When a row expects a refusal, its group column is empty and its passphrase column is empty,
// meaning no passphrase at all.
void tst_keyfile::keyWithPassphrase_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("passphrase"); // empty: none

    const auto LE = QSysInfo::LittleEndian, BE = QSysInfo::BigEndian;
    // Twelve characters, the shortest passphrase the rows below accept.
    const QString twelve = "passphrase12";
    const qsizetype most = 64 * 1024;

    // Without a line 3 a key file means what it always did.
    QTest::newRow("two lines") << QByteArray("key\nroom12\n") << Refusal::None << "room12"
                               << "";
    QTest::newRow("two lines, no final line end") << QByteArray("key\nroom12") << Refusal::None << "room12"
                                                  << "";
    QTest::newRow("empty line 3 is none") << QByteArray("key\nroom12\n\n") << Refusal::None << "room12"
                                          << "";
    QTest::newRow("empty line 3 with CR LF is none")
        << QByteArray("key\r\nroom12\r\n\r\nmore\r\n") << Refusal::None << "room12"
        << "";
    QTest::newRow("empty line 3 with CR alone is none")
        << QByteArray("key\rroom12\r\r") << Refusal::None << "room12"
        << "";

    // Line 3 is the passphrase as it stands: blanks and letter case are kept.
    QTest::newRow("passphrase") << QByteArray("key\nclassroom12\nFenster 7 Gr\xc3\xbcn\n") << Refusal::None
                                << "classroom12" << QStringLiteral("Fenster 7 Grün");
    // Leading, inner and trailing blanks all stay in the passphrase.
    QTest::newRow("blanks kept") << QByteArray("key\nroom12\n  Pass Phrase \n") << Refusal::None << "room12"
                                 << "  Pass Phrase ";
    QTest::newRow("no final line end")
        << ("key\nroom12\n" + twelve.toUtf8()) << Refusal::None << "room12" << twelve;
    QTest::newRow("line 4 ignored") << ("key\nroom12\n" + twelve.toUtf8() + "\nshort\n\0\xff")
                                    << Refusal::None << "room12" << twelve;
    QTest::newRow("CR LF") << ("key\r\nroom12\r\n" + twelve.toUtf8() + "\r\n") << Refusal::None << "room12"
                           << twelve;
    QTest::newRow("CR LF, a CR at the very end")
        << ("key\r\nroom12\r\n" + twelve.toUtf8() + "\r") << Refusal::None << "room12" << twelve;
    QTest::newRow("CR alone") << ("key\rroom12\r" + twelve.toUtf8() + "\rmore") << Refusal::None << "room12"
                              << twelve;
    QTest::newRow("CR alone, then CR LF after line 2 is one line end")
        << ("key\rroom12\r\n" + twelve.toUtf8() + "\r") << Refusal::None << "room12" << twelve;
    QTest::newRow("CR alone, an LF ends line 3")
        << ("key\rroom12\r" + twelve.toUtf8() + "\nmore") << Refusal::None << "room12" << twelve;
    QTest::newRow("LF line ends keep a lone CR inside line 3")
        << QByteArray("key\nroom12\npass\rphrase-12\n") << Refusal::None << "room12"
        << "pass\rphrase-12";
    QTest::newRow("UTF-8 with a byte-order mark")
        << ("\xef\xbb\xbfkey\nroom12\n" + twelve.toUtf8()) << Refusal::None << "room12" << twelve;
    QTest::newRow("UTF-16LE with a mark, beyond Latin-1")
        << utf16(QString::fromUtf8("key\r\nroom12\r\nκωδικός τάξης\r\n"), LE, true) << Refusal::None
        << "room12" << QString::fromUtf8("κωδικός τάξης");
    QTest::newRow("UTF-16BE with a mark, CR line ends")
        << utf16("key\rroom12\r" + twelve + "\r", BE, true) << Refusal::None << "room12" << twelve;
    // The encoding is told by the first two lines; line 3 may then use any character.
    QTest::newRow("UTF-16LE without a mark, line 3 beyond Latin-1")
        << utf16(QString::fromUtf8("key\nroom12\nκωδικός τάξης"), LE, false) << Refusal::None << "room12"
        << QString::fromUtf8("κωδικός τάξης");
    QTest::newRow("line 3 of 64 KiB") << "key\nroom12\n" + QByteArray(most, 'p') + "\n"
                                      << Refusal::None << "room12" << QString(most, u'p');

    // Twelve characters, counted as characters: not bytes, not UTF-16 units.
    QTest::newRow("11 characters") << QByteArray("key\nroom12\npassphrase1\n") << Refusal::PassphraseTooShort
                                   << ""
                                   << "";
    QTest::newRow("one character") << QByteArray("key\nroom12\nx\n") << Refusal::PassphraseTooShort << ""
                                   << "";
    // Blanks count as characters, so twelve spaces are a passphrase.
    QTest::newRow("blanks count") << QByteArray("key\nroom12\n            \n") << Refusal::None << "room12"
                                  << QString(12, u' ');
    // Eleven letters take 22 UTF-8 bytes yet still count as eleven.
    QTest::newRow("11 letters in 22 bytes")
        << ("key\nroom12\n" + QString(11, u'ä').toUtf8() + "\n") << Refusal::PassphraseTooShort << ""
        << "";
    QTest::newRow("12 letters in 24 bytes") << ("key\nroom12\n" + QString(12, u'ä').toUtf8() + "\n")
                                            << Refusal::None << "room12" << QString(12, u'ä');
    // Eleven emoji take 22 UTF-16 units yet still count as eleven.
    QTest::newRow("11 emoji in 22 UTF-16 units")
        << ("key\nroom12\n" + QStringLiteral("😀").repeated(11).toUtf8() + "\n") << Refusal::PassphraseTooShort
        << ""
        << "";
    QTest::newRow("12 emoji") << ("key\nroom12\n" + QStringLiteral("😀").repeated(12).toUtf8())
                              << Refusal::None << "room12" << QStringLiteral("😀").repeated(12);
    // The count is the same when the file is UTF-16.
    QTest::newRow("11 emoji in UTF-16") << utf16("key\nroom12\n" + QStringLiteral("😀").repeated(11), LE, true)
                                        << Refusal::PassphraseTooShort << ""
                                        << "";

    // Line 3 is held to the rules of line 2.
    QTest::newRow("line 3 longer than 64 KiB") << "key\nroom12\n" + QByteArray(most + 1, 'p') + "\n"
                                               << Refusal::PassphraseTooLong << ""
                                               << "";
    QTest::newRow("line 3 of 50 MB") << "key\nroom12\n" + QByteArray(50 * 1024 * 1024, 'p')
                                     << Refusal::PassphraseTooLong << ""
                                     << "";
    // The explicit length of 26 keeps the NUL in the literal.
    QTest::newRow("NUL in line 3") << QByteArray("key\nroom12\npass\0phrase-12\n", 26) << Refusal::NotText
                                   << ""
                                   << "";
    QTest::newRow("line 3 not UTF-8")
        << QByteArray("key\nroom12\npassphrase-\xff\xfe\n") << Refusal::NotText << ""
        << "";
    QTest::newRow("line 3 ends in half a UTF-8 character")
        << QByteArray("key\nroom12\npassphrase-12\xc3") << Refusal::NotText << ""
        << "";
    QTest::newRow("UTF-16LE, lone surrogate in line 3")
        << utf16(QString::fromUtf16(u"key\nroom12\npassphrase-\xd800\n", 24), LE, true) << Refusal::NotText
        << ""
        << "";
    QTest::newRow("UTF-16LE, cut in the middle of a unit of line 3")
        << utf16("key\nroom12\n" + twelve, LE, true).chopped(1) << Refusal::NotText << ""
        << "";

    // Lines 1 and 2 as before.
    QTest::newRow("one line") << QByteArray("room12\n") << Refusal::NoGroup << ""
                              << "";
    QTest::newRow("empty") << QByteArray() << Refusal::NoGroup << ""
                           << "";
    QTest::newRow("line 1 longer than 64 KiB")
        << QByteArray(most + 1, 'k') + "\nroom12\n" + twelve.toUtf8() << Refusal::NoGroup << ""
        << "";
    QTest::newRow("NUL in line 1") << QByteArray("k\0y\nroom12\n", 11) << Refusal::NotText << ""
                                   << "";
    QTest::newRow("line 2 not UTF-8") << QByteArray("key\nroom\xff\n") << Refusal::NotText << ""
                                      << "";
    // readTalliboxProgramId accepts abcd, but readTalliboxKey refuses a group of four.
    QTest::newRow("group of 4") << ("key\nabcd\n" + twelve.toUtf8()) << Refusal::GroupTooShort << ""
                                << "";
    QTest::newRow("group of 4 and a short line 3")
        << QByteArray("key\nabcd\nshort\n") << Refusal::GroupTooShort << ""
        << "";
}

// The one reader of the whole key file: group and passphrase, or why the file is no key file.
void tst_keyfile::keyWithPassphrase()
{
    QFETCH(QByteArray, contents);
    QFETCH(Refusal, refusal);
    QFETCH(QString, group);
    QFETCH(QString, passphrase);
    QTemporaryDir dir;
    const QString path = writeKeyFile(dir, contents);
    const TalliboxKey key = readTalliboxKey(path);
    // The refusal is compared as an int, converted on both sides.
    QCOMPARE(int(key.refusal), int(refusal));
    QCOMPARE(key.usable(), refusal == Refusal::None);
    QCOMPARE(key.group, group);
    // The passphrase is present exactly when the expected passphrase is not empty.
    QCOMPARE(key.passphrase.has_value(), !passphrase.isEmpty());
    if (key.passphrase)
        QCOMPARE(*key.passphrase, passphrase);
    // Every refusal must have a text, and a usable key must have none.
    QCOMPARE(keyFileRefusalText(key.refusal).isEmpty(), key.usable());
    // The group is the one the program and the collector have always read.
    if (key.usable())
        QCOMPARE(readTalliboxGroup(path), std::optional<QString>(group));
}

void tst_keyfile::keyRefusesWhatIsNoKeyFile()
{
    QTemporaryDir dir;
    // A missing path and a directory both give Missing.
    QCOMPARE(int(readTalliboxKey(dir.filePath("TalliboxKeyFile")).refusal), int(Refusal::Missing));
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QCOMPARE(int(readTalliboxKey(dir.filePath("folder")).refusal), int(Refusal::Missing));
    // Root can read the file despite its permissions, so the Unreadable check is left out.
    if (geteuid() == 0)
        return; // root reads every file
    const QString path = writeKeyFile(dir, "key\nroom12\n");
    // An empty permission set must give Unreadable, told apart from Missing.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    QCOMPARE(int(readTalliboxKey(path).refusal), int(Refusal::Unreadable));
}

QTEST_GUILESS_MAIN(tst_keyfile)
#include "tst_keyfile.moc"
