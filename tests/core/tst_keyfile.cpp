#include "core/report/KeyFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The key file decides whether finished rounds are reported: line 2 is the group name.
class tst_keyfile : public QObject
{
    Q_OBJECT
private slots:
    void programId_data();
    void programId();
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
