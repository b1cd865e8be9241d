#include "collector/ReportFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The score collector without a network: how it writes what it receives, and how it refuses
// to start. None of the runs here gets as far as binding a port.
class tst_tallibox : public QObject
{
    Q_OBJECT
private slots:
    void terminalText_data();
    void terminalText();
    void csvCells_data();
    void csvCells();
    void csvRowsEndWithCrLf();
    void receivedAtIsIso8601();

    void help();
    void refusesToStart_data();
    void refusesToStart();

private:
    QString tallibox() const { return QCoreApplication::applicationDirPath() + "/tallibox"; }
    QTemporaryDir mDir;
};

void tst_tallibox::terminalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "Ann,Zorvadi 3.3,You scored 7"
                           << "Ann,Zorvadi 3.3,You scored 7";
    QTest::newRow("escape sequence") << "Ann\x1b[2J\x1b]0;owned\x07"
                                     << "Ann\\x1b[2J\\x1b]0;owned\\x07";
    QTest::newRow("line breaks") << "one\r\ntwo"
                                 << "one\\x0d\\x0atwo";
    QTest::newRow("nul and tab") << QString::fromUtf8("a\0b\tc", 5) << "a\\x00b\\x09c";
    QTest::newRow("delete") << "a\x7f"
                               "b"
                            << "a\\x7fb";
    QTest::newRow("C1 controls") << QStringLiteral("a\u0085b\u009bc\u0080") << "a\\x85b\\x9bc\\x80";
    QTest::newRow("backslash is doubled") << "a\\x1b"
                                          << "a\\\\x1b";
    QTest::newRow("letters beyond ASCII stay")
        << QStringLiteral("Zoë Ñ ü 😀 \u00a0") << QStringLiteral("Zoë Ñ ü 😀 \u00a0");
}

void tst_tallibox::terminalText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(ReportFormat::terminalSafe(text), shown);
}

void tst_tallibox::csvCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");

    QTest::newRow("plain") << "Ann"
                           << "Ann";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma") << "Ann,Zorvadi 3.3"
                           << "\"Ann,Zorvadi 3.3\"";
    QTest::newRow("quote") << "say \"hi\""
                           << "\"say \"\"hi\"\"\"";
    QTest::newRow("line feed") << "a\nb"
                               << "\"a\nb\"";
    QTest::newRow("carriage return inside") << "a\rb"
                                            << "\"a\rb\"";
    QTest::newRow("formula =") << "=HYPERLINK(\"http://x\")"
                               << "\"'=HYPERLINK(\"\"http://x\"\")\"";
    QTest::newRow("formula +") << "+1"
                               << "'+1";
    QTest::newRow("formula -") << "-1+2"
                               << "'-1+2";
    QTest::newRow("formula @") << "@SUM(A1)"
                               << "'@SUM(A1)";
    QTest::newRow("formula tab") << "\t=1"
                                 << "'\t=1";
    QTest::newRow("formula CR") << "\r=1"
                                << "\"'\r=1\"";
    QTest::newRow("formula later is text") << "Ann=1"
                                           << "Ann=1";
    QTest::newRow("quote first is not a formula") << "'=1"
                                                  << "'=1";
}

void tst_tallibox::csvCells()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(ReportFormat::csvCell(text), cell);
}

void tst_tallibox::csvRowsEndWithCrLf()
{
    QCOMPARE(ReportFormat::csvRow({"2026-05-03T10:15:02+02:00", "10.0.0.7", "=Ann,Zorvadi 3.3,You"}),
             QString("2026-05-03T10:15:02+02:00,10.0.0.7,\"'=Ann,Zorvadi 3.3,You\"\r\n"));
    QCOMPARE(ReportFormat::csvHeader(), QString("received at,sender,record\r\n"));
}

void tst_tallibox::receivedAtIsIso8601()
{
    const QDateTime when(QDate(2026, 5, 3), QTime(10, 15, 2), Qt::OffsetFromUTC, 2 * 3600);
    QCOMPARE(ReportFormat::receivedAt(when), QString("2026-05-03T10:15:02+02:00"));
    const QDateTime local = QDateTime::currentDateTime();
    const QDateTime back = QDateTime::fromString(ReportFormat::receivedAt(local), Qt::ISODate);
    QVERIFY(back.isValid());
    QCOMPARE(back.toSecsSinceEpoch(), local.toSecsSinceEpoch());
}

void tst_tallibox::help()
{
    QProcess process;
    process.start(tallibox(), {"--help"});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (const char *word : {"--key-file", "--group", "--csv", "TalliboxKeyFile", "second line", "Ctrl+C"})
        QVERIFY2(text.contains(QLatin1String(word)), word);
    // Where an installed Zorvadi finds the key file.
    QVERIFY(text.contains(QLatin1String("/etc/zorvadi/TalliboxKeyFile")));
}

void tst_tallibox::refusesToStart_data()
{
    QVERIFY(mDir.isValid());
    auto keyFile = [&](const QString &name, const QByteArray &contents) {
        QFile file(mDir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    };

    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");

    QTest::newRow("no group") << QStringList{} << 2 << "--key-file or --group";
    QTest::newRow("both") << QStringList{"--group", "classroom", "--key-file",
                                         keyFile("both", "k\nclassroom\n")}
                          << 2 << "--key-file or --group";
    QTest::newRow("unknown option") << QStringList{"--group", "classroom", "--loud"} << 2 << "loud";
    QTest::newRow("stray argument") << QStringList{"--group", "classroom", "extra"} << 2 << "extra";
    QTest::newRow("port not a number") << QStringList{"--group", "classroom", "--port", "55x"} << 2 << "port";
    QTest::newRow("port 0") << QStringList{"--group", "classroom", "--port", "0"} << 2 << "port";
    QTest::newRow("port too big") << QStringList{"--group", "classroom", "--port", "65536"} << 2 << "port";
    QTest::newRow("group of 4") << QStringList{"--group", "abcd"} << 2 << "at least 5";
    QTest::newRow("key file missing")
        << QStringList{"--key-file", mDir.filePath("nothing-here")} << 1 << "no key file";
    QTest::newRow("key file is a folder") << QStringList{"--key-file", mDir.path()} << 1 << "no key file";
    QTest::newRow("key file of one line")
        << QStringList{"--key-file", keyFile("one", "classroom\n")} << 1 << "second line";
    QTest::newRow("key file group of 4")
        << QStringList{"--key-file", keyFile("four", "key\nabcd\n")} << 1 << "shorter than 5";
    QTest::newRow("key file with NUL bytes")
        << QStringList{"--key-file", keyFile("nul", QByteArray("key\nclass\0room\n", 15))} << 1
        << "not a text file";
    QTest::newRow("key file whose group is not UTF-8")
        << QStringList{"--key-file", keyFile("latin1", "key\nKlasse \xe4\n")} << 1 << "not a text file";
    QTest::newRow("key file of one line with CR line ends")
        << QStringList{"--key-file", keyFile("one-cr", "classroom\r")} << 1 << "second line";
    QTest::newRow("control characters in the path are not echoed")
        << QStringList{"--key-file", mDir.filePath("bad\x1b[2Jname")} << 1 << "bad\\x1b[2Jname";
    QTest::newRow("csv not writable")
        << QStringList{"--group", "classroom", "--csv", mDir.path()} << 1 << "cannot write";
}

void tst_tallibox::refusesToStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QProcess process;
    process.start(tallibox(), arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.contains(says.toUtf8()), err.constData());
    QVERIFY2(!err.contains('\x1b'), err.constData());
    QVERIFY2(!err.contains("listening"), err.constData());
    QCOMPARE(process.exitCode(), exitCode);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(tst_tallibox)
#include "tst_tallibox.moc"
