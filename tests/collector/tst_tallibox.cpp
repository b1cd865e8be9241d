/*
 * Tests the score collector's report formatting and its refusal to start on bad input, without any
 * network. The static ReportFormat functions are checked through data-driven pairs of input and
 * expected text: terminalSafe for text shown on a terminal, csvCell, csvRow and csvHeader for the
 * CSV file, receivedAt for timestamps, and roundLine and roundCells for one round's detail. The
 * process tests run the built tallibox binary from the test's own directory. They check the --help
 * text, and that each bad argument, key file or CSV target ends the process normally with the
 * expected exit code and a message on stderr. mDir holds the files that refusesToStart_data
 * writes.
 */
#include "collector/ReportFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <sys/stat.h>

// Registers RoundDetail with the meta-type system, which QTest::addColumn<RoundDetail> and QFETCH
// in roundLines need.
Q_DECLARE_METATYPE(RoundDetail)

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
    void roundLines_data();
    void roundLines();
    void roundCells();

    void help();
    void refusesToStart_data();
    void refusesToStart();

private:
    // Expects the tallibox binary beside the test executable; if it is missing, QProcess fails to
    // start, waitForFinished returns false and the QVERIFY after the start fails.
    QString tallibox() const { return QCoreApplication::applicationDirPath() + "/tallibox"; }
    // One temporary directory for the whole test object, removed with it; the key files and the
    // FIFO built in refusesToStart_data live here.
    QTemporaryDir mDir;
};

void tst_tallibox::terminalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "Ann,Zorvadi 3.3,You scored 7"
                           << "Ann,Zorvadi 3.3,You scored 7";
    // ESC comes out as the four characters \x1b, so the clear-screen and window-title sequences
    // are shown instead of acted on.
    QTest::newRow("escape sequence") << "Ann\x1b[2J\x1b]0;owned\x07"
                                     << "Ann\\x1b[2J\\x1b]0;owned\\x07";
    QTest::newRow("line breaks") << "one\r\ntwo"
                                 << "one\\x0d\\x0atwo";
    // The explicit length of 5 keeps the embedded NUL, which a plain literal would end at.
    QTest::newRow("nul and tab") << QString::fromUtf8("a\0b\tc", 5) << "a\\x00b\\x09c";
    // The literal is split because "\x7fb" would be read as one hex escape taking the digits 7, f
    // and b.
    QTest::newRow("delete") << "a\x7f"
                               "b"
                            << "a\\x7fb";
    QTest::newRow("C1 controls") << QStringLiteral("a\u0085b\u009bc\u0080") << "a\\x85b\\x9bc\\x80";
    // The input already contains the text \x1b; doubling the backslash keeps it from reading like
    // a real escaped ESC.
    QTest::newRow("backslash is doubled") << "a\\x1b"
                                          << "a\\\\x1b";
    QTest::newRow("letters beyond ASCII stay")
        << QStringLiteral("Zoë Ñ ü 😀 \u00a0") << QStringLiteral("Zoë Ñ ü 😀 \u00a0");
    // Characters that make a line show something other than what was sent.
    QTest::newRow("right-to-left override") << QStringLiteral("Ann\u202egnp.exe") << "Ann\\u{202E}gnp.exe";
    QTest::newRow("embeddings and overrides")
        << QStringLiteral("\u202a\u202b\u202c\u202d") << "\\u{202A}\\u{202B}\\u{202C}\\u{202D}";
    QTest::newRow("isolates") << QStringLiteral("a\u2066b\u2067c\u2068d\u2069")
                              << "a\\u{2066}b\\u{2067}c\\u{2068}d\\u{2069}";
    QTest::newRow("marks") << QStringLiteral("\u200e\u200f\u061c") << "\\u{200E}\\u{200F}\\u{061C}";
    QTest::newRow("line and paragraph separators")
        << QStringLiteral("one\u2028two\u2029three") << "one\\u{2028}two\\u{2029}three";
    QTest::newRow("right-to-left letters stay")
        << QStringLiteral("שלום مرحبا") << QStringLiteral("שלום مرحبا");
    // Boundary check around the escaped ranges: of U+2029, U+202F, U+2065, U+206A and U+200D, only
    // U+2029 lies inside one and is escaped.
    QTest::newRow("neighbours of the ranges stay") << QStringLiteral("\u2029\u202f\u2065\u206a\u200d")
                                                   << QStringLiteral("\\u{2029}\u202f\u2065\u206a\u200d");
}

void tst_tallibox::terminalText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(ReportFormat::terminalSafe(text), shown);
}

// The expected cells show the CSV rules: a cell holding a comma, quote, CR or LF is wrapped in
// quotes with inner quotes doubled; a cell starting with =, +, -, @, tab or CR gets a leading
// apostrophe first; other control characters become \xHH as on the terminal.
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
    // The apostrophe goes in first, then the cell is quoted because it contains quotes, each inner
    // quote doubled.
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
    // A leading CR gets the apostrophe and then forces quoting, so the formula check comes before
    // the quoting.
    QTest::newRow("formula CR") << "\r=1"
                                << "\"'\r=1\"";
    // Only the first character decides; an = further in is left as text.
    QTest::newRow("formula later is text") << "Ann=1"
                                           << "Ann=1";
    // A leading apostrophe is neither doubled nor prefixed again.
    QTest::newRow("quote first is not a formula") << "'=1"
                                                  << "'=1";
    // Showing the file on a terminal runs nothing a sender put in it.
    QTest::newRow("escape sequence") << "Ann\x1b]0;owned\x07"
                                     << "Ann\\x1b]0;owned\\x07";
    QTest::newRow("NUL") << QString::fromUtf8("a\0b", 3) << "a\\x00b";
    QTest::newRow("delete and C1") << QStringLiteral("a\u007fb\u009bc") << "a\\x7fb\\x9bc";
    QTest::newRow("backspace and bell") << "a\bb\ac"
                                        << "a\\x08b\\x07c";
    QTest::newRow("tab, CR and LF stay") << "a\tb\rc\nd"
                                         << "\"a\tb\rc\nd\"";
    // The formula check looks at the original first character, ESC, so no apostrophe is added; the
    // cell then starts with the escaped \x1b text.
    QTest::newRow("escape first is no formula") << "\x1b=1"
                                                << "\\x1b=1";
    // Unlike terminalSafe, the CSV cell keeps a right-to-left override as it is.
    QTest::newRow("right-to-left override stays")
        << QStringLiteral("Ann\u202e") << QStringLiteral("Ann\u202e");
}

void tst_tallibox::csvCells()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(ReportFormat::csvCell(text), cell);
}

void tst_tallibox::csvRowsEndWithCrLf()
{
    // csvRow passes each cell through csvCell, joins them with commas and ends with CRLF; the
    // third cell starts with = and contains commas, so it gains an apostrophe and quotes.
    QCOMPARE(ReportFormat::csvRow({"2026-05-03T10:15:02+02:00", "10.0.0.7", "=Ann,Zorvadi 3.3,You"}),
             QString("2026-05-03T10:15:02+02:00,10.0.0.7,\"'=Ann,Zorvadi 3.3,You\"\r\n"));
    QCOMPARE(ReportFormat::csvHeader(), QString("received at,sender,record\r\n"));
}

void tst_tallibox::receivedAtIsIso8601()
{
    // A fixed offset of 2 * 3600 seconds must come out as +02:00, with whole seconds and no
    // fraction.
    const QDateTime when(QDate(2026, 5, 3), QTime(10, 15, 2), Qt::OffsetFromUTC, 2 * 3600);
    QCOMPARE(ReportFormat::receivedAt(when), QString("2026-05-03T10:15:02+02:00"));
    // Round trip of the local time: parsing the text back must land on the same second, so the
    // offset written matches the local zone.
    const QDateTime local = QDateTime::currentDateTime();
    const QDateTime back = QDateTime::fromString(ReportFormat::receivedAt(local), Qt::ISODate);
    QVERIFY(back.isValid());
    QCOMPARE(back.toSecsSinceEpoch(), local.toSecsSinceEpoch());
}

namespace
{
// Builds one round with fixed values, varying only the kind and the problems; ended is 105.25 s
// after started, and seconds holds 105.
RoundDetail round(const QString &kind, const QList<ProblemDetail> &problems)
{
    RoundDetail d;
    d.id = QUuid(QStringLiteral("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"));
    d.app = QStringLiteral("3.3");
    d.host = QStringLiteral("pc-07");
    d.pupil = QStringLiteral("Ann");
    d.kind = kind;
    d.clock = true;
    // QTimeZone(7200) is a fixed offset of 7200 s from UTC, which appears as +02:00 in the
    // expected cells of roundCells.
    d.started = QDateTime(QDate(2026, 5, 3), QTime(10, 15, 2), QTimeZone(7200));
    d.ended = QDateTime(QDate(2026, 5, 3), QTime(10, 16, 47, 250), QTimeZone(7200));
    d.outcome = QStringLiteral("finished");
    d.total = 10;
    d.score = 8;
    d.seconds = 105;
    d.record = QStringLiteral("Ann,Zorvadi 3.3,You scored 8 out of 10 questions");
    d.problems = problems;
    return d;
}
} // namespace

void tst_tallibox::roundLines_data()
{
    QTest::addColumn<RoundDetail>("detail");
    QTest::addColumn<QString>("line");

    // A problem answered right, which never appears after "missed".
    const ProblemDetail right{72, 9, 8, 0, {"8"}, true, "", 4000};
    const QString at = "2026-05-03T10:16:50+02:00 10.0.0.5 ";
    // In a simple round each miss names dividend/divisor and the typed answer in quotes, or
    // "nothing typed" for an empty one; "8 of 10 right" comes from score and total, not from the
    // problem list.
    QTest::newRow("simple, what was typed")
        << round("simple", {right,
                            {72, 9, 8, 0, {"7"}, false, "answer", 9000},
                            {56, 7, 8, 0, {""}, false, "answer", 30000}})
        << at + "\"Ann\" simple division, 8 of 10 right, 105 s; missed 72/9: "
                "\"7\", 56/7: nothing typed";
    // In a long round a miss names the step string followed by "wrong" instead of what was typed.
    QTest::newRow("long, the first wrong step")
        << round("long", {{84, 4, 21, 0, {"2", "1", "8", "4"}, false, "product", 20000}, right})
        << at + "\"Ann\" long division, 8 of 10 right, 105 s; missed 84/4: product wrong";
    // The kind longwremainders is written as "long division with remainders"; practice adds
    // "(practice)", no clock replaces the seconds with "no clock", and outcome "ended" with this
    // one-problem list reads "ended early after 1".
    RoundDetail practice = round("longwremainders", {{58, 4, 14, 2, {"14", "3"}, false, "remainder", 12000}});
    practice.practice = true;
    practice.outcome = "ended";
    practice.clock = false;
    QTest::newRow("practice, ended early, no clock")
        << practice
        << at + "\"Ann\" long division with remainders (practice), 8 of 10 right, no clock, ended early "
                "after 1; "
                "missed 58/4: remainder wrong";
    QTest::newRow("none missed") << round("simple", {right})
                                 << at + "\"Ann\" simple division, 8 of 10 right, 105 s; missed none";
    // A name or an answer cannot end its quotes, break the line or reorder it.
    RoundDetail hostile = round("simple", {{72, 9, 8, 0, {"7\", 9/3: \"3"}, false, "answer", 1}});
    // The name tries to close its quotes and fake a second score; in the expected line every quote
    // gets a backslash, the backslash is doubled and the override and ESC are escaped, so the line
    // still holds one quoted name.
    hostile.pupil = QStringLiteral("Ann\" simple division, 10 of 10 right\u202e\x1b[2J\\");
    QTest::newRow("quotes, escapes and overrides in a name and an answer")
        << hostile
        << at + "\"Ann\\\" simple division, 10 of 10 right\\u{202E}\\x1b[2J\\\\\" simple division, 8 of 10 "
                "right, 105 s; "
                "missed 72/9: \"7\\\", 9/3: \\\"3\"";
}

void tst_tallibox::roundLines()
{
    QFETCH(RoundDetail, detail);
    QFETCH(QString, line);
    // roundLine puts the given received-at text and sender before the rest, each followed by a
    // space.
    QCOMPARE(ReportFormat::roundLine("2026-05-03T10:16:50+02:00", "10.0.0.5", detail), line);
}

void tst_tallibox::roundCells()
{
    // The pupil starts with = and holds a bell, to show roundCells leaves values raw and csvRow
    // escapes them.
    RoundDetail d = round("long", {{84, 4, 21, 0, {"2", "1", "8", "4"}, false, "product", 20000}});
    d.pupil = QStringLiteral("=Ann\x07");
    // The header has 16 columns; the 13 values from roundCells fill the columns from round to
    // missed, after received at, sender and record.
    QCOMPARE(
        ReportFormat::csvRoundHeader(),
        QString(
            "received at,sender,record,round,pupil,kind,outcome,score,total,seconds,started,ended,practice,"
            "host,version,missed\r\n"));
    // roundCells keeps the pupil raw, writes ended with milliseconds because it has 250 of them,
    // writes practice as "no", and puts the app value under version.
    QCOMPARE(ReportFormat::roundCells(d),
             QStringList({"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0", "=Ann\x07", "long", "finished", "8", "10",
                          "105", "2026-05-03T10:15:02+02:00", "2026-05-03T10:16:47.250+02:00", "no", "pc-07",
                          "3.3", "84/4: product wrong"}));
    // Taking the second comma-separated section works because the first cell, a UUID, holds no
    // comma; csvRow has added the apostrophe and escaped the bell.
    QCOMPARE(ReportFormat::csvRow(ReportFormat::roundCells(d)).section(u',', 1, 1), QString("'=Ann\\x07"));
}

void tst_tallibox::help()
{
    QProcess process;
    process.start(tallibox(), {"--help"});
    // Waits up to 30 s; a binary that hangs or fails to start fails here rather than at the text
    // checks.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (const char *word : {"--key-file", "--group", "--csv", "TalliboxKeyFile", "second line", "Ctrl+C",
                             "--db", "postgresql://", "third line", "class passphrase", "command 511",
                             "command 510", "receives nothing"})
        QVERIFY2(text.contains(QLatin1String(word)), word);
    // Where an installed Zorvadi finds the key file.
    QVERIFY(text.contains(QLatin1String("/etc/zorvadi/TalliboxKeyFile")));
}

void tst_tallibox::refusesToStart_data()
{
    QVERIFY(mDir.isValid());
    // Writes a key file into mDir and returns its path; qFatal stops the whole run if the write
    // fails, so no row can test a half-written file.
    auto keyFile = [&](const QString &name, const QByteArray &contents) {
        QFile file(mDir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    };

    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");

    // Rows show two exit codes: 2 for argument errors and 1 for problems found with a file or with
    // the key file's contents.
    QTest::newRow("no group") << QStringList{} << 2 << "--key-file or --group";
    // The key file itself would be readable; giving both --group and --key-file is refused on its
    // own.
    QTest::newRow("both") << QStringList{"--group", "classroom", "--key-file",
                                         keyFile("both", "k\nclassroom\n")}
                          << 2 << "--key-file or --group";
    QTest::newRow("unknown option") << QStringList{"--group", "classroom", "--loud"} << 2 << "loud";
    QTest::newRow("stray argument") << QStringList{"--group", "classroom", "extra"} << 2 << "extra";
    QTest::newRow("port not a number") << QStringList{"--group", "classroom", "--port", "55x"} << 2 << "port";
    // The ports 0 and 65536 are both refused, one on each side of the 16-bit range.
    QTest::newRow("port 0") << QStringList{"--group", "classroom", "--port", "0"} << 2 << "port";
    QTest::newRow("port too big") << QStringList{"--group", "classroom", "--port", "65536"} << 2 << "port";
    // A group name needs at least 5 characters; "abcd" has 4.
    QTest::newRow("group of 4") << QStringList{"--group", "abcd"} << 2 << "at least 5";
    QTest::newRow("key file missing")
        << QStringList{"--key-file", mDir.filePath("nothing-here")} << 1 << "no key file";
    // A directory given as the key file gets the same message as a missing file.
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
    // A directory as the CSV target cannot be opened for writing.
    QTest::newRow("csv not writable")
        << QStringList{"--group", "classroom", "--csv", mDir.path()} << 1 << "cannot write";
    // Opening a FIFO would wait for a reader before anything is said.
    const QString fifo = mDir.filePath("fifo.csv");
    // mkfifo with mode 0600; QFile::encodeName gives the local 8-bit form of the path, and failing
    // here stops the whole run.
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        qFatal("cannot make a FIFO");
    QTest::newRow("csv a FIFO") << QStringList{"--group", "classroom", "--csv", fifo} << 1
                                << "cannot write to " + fifo + " (it is a FIFO, not a regular file)";
    // /dev/null is a character device, which must be refused like the FIFO.
    QTest::newRow("csv a device") << QStringList{"--group", "classroom", "--csv", "/dev/null"} << 1
                                  << "(it is a device, not a regular file)";
    QTest::newRow("key file with a passphrase of 11 characters")
        << QStringList{"--key-file", keyFile("short", "key\nclassroom\npassphrase1\n")} << 1
        << "the class passphrase on line 3 of " + mDir.filePath("short") + " is shorter than 12 characters";
    QTest::newRow("key file whose line 3 is not text")
        << QStringList{"--key-file", keyFile("line3", "key\nclassroom\npassphrase \xff\xfe\n")} << 1
        << "not a text file";
}

void tst_tallibox::refusesToStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QProcess process;
    process.start(tallibox(), arguments);
    QVERIFY(process.waitForFinished(30000));
    // NormalExit rules out a crash or a kill after the 30 s wait.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(err.contains(says.toUtf8()), err.constData());
    // No raw ESC byte may reach stderr, whatever the input.
    QVERIFY2(!err.contains('\x1b'), err.constData());
    // The word "listening" must not appear, so a failing row shows the process stopped before it
    // got as far as binding a port.
    QVERIFY2(!err.contains("listening"), err.constData());
    QCOMPARE(process.exitCode(), exitCode);
    // Refusals go to stderr only; stdout stays empty.
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

// Runs the tests inside a QCoreApplication, which applicationDirPath in tallibox() needs.
QTEST_GUILESS_MAIN(tst_tallibox)
#include "tst_tallibox.moc"
