// tallibox: collects the reports that Zorvadi sends over the local network at the end of every
// round, keeps them (in its store and, if asked, a CSV file) and prints them.

#include "collector/Collector.h"
#include "collector/CsvFile.h"
#include "collector/Intake.h"
#include "collector/OutputQueue.h"
#include "collector/ReportFormat.h"
#include "collector/Store.h"
#include "collector/StoreSink.h"
#include "core/platform/BuildConfig.h"
#include "core/platform/Language.h"
#include "core/report/KeyFile.h"
#include "core/report/ScoreReport.h"
#include "seal/ClassKey.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace
{

// tallibox's words, in the language of the teacher's desktop.
struct Tallibox {
    // Looked up in the context "tallibox", the same context QT_TRANSLATE_NOOP gives the
    // description below, so Tallibox::tr(description) finds its translation.
    Q_DECLARE_TR_FUNCTIONS(tallibox)
};

// Exit codes: the command line was wrong, or the collector could not start.
constexpr int exitCannotStart = 1;
constexpr int exitUsage = 2;
// Lines waiting for a terminal or pipe that is not read, at most, on each output.
constexpr qsizetype outputQueueBytes = 4 * 1024 * 1024;

//: tallibox --help, after "Usage: tallibox [options]"; %1 is the default store's file. Keep the
//: lines under 80 characters and the commands as they are.
const char *const description = QT_TRANSLATE_NOOP("tallibox", R"(Collects the reports of Zorvadi.

When a pupil finishes a round, Zorvadi sends a report over the local network
to every computer listening in its group. tallibox listens, keeps every report
in its store (and, if asked, in a CSV file), and then prints one line per
report: the time it arrived, the address of the computer that sent it, and
the report itself.

The group is the second line of the key file "TalliboxKeyFile". Zorvadi
looks for it beside the Zorvadi program (in the same folder) first, then as
/etc/zorvadi/TalliboxKeyFile, the place for it on an installed system. The
first line of that file is ignored; the second must be at least 5 characters
long, or Zorvadi sends no reports. A third line, if there is one, is the
class passphrase: at least 12 characters (a shorter one turns reporting off).
The file may be UTF-8 or UTF-16, with LF, CR LF or CR line ends. Give
tallibox the same key file:

    tallibox --key-file /etc/zorvadi/TalliboxKeyFile

or the group name itself:

    tallibox --group classroom12

Without a passphrase, Zorvadi sends the plain score report (command 510): the
pupil's name, the score, the kind of problems, the time taken and the date,
scrambled but readable by anyone on the network. With a passphrase, it sends
instead a private, detailed report (command 511): every problem asked, what
was typed and where it went wrong, sealed so that only a collector that knows
the passphrase can read it and no one else can make one. A collector that
knows only the plain report (an older tallibox, or tallibox given --group or a
key file without the passphrase) then receives nothing it can read; tallibox
says so once. Private reports that cannot be opened or read are dropped and
counted.

Every report is kept before it is printed, by default in the SQLite file

    %1

--db FILE keeps them in another SQLite file, --db postgresql://USER@HOST/NAME
in a PostgreSQL database. Zorvadi sends each private report three times: it
is kept and printed once. Only one tallibox at a time keeps reports in one
store, or one CSV file; a second one refuses to start.

Add --csv scores.csv to keep every report as a row of a spreadsheet file as
well (rows are added at the end; the file, which must be a regular file, is
made with a header row if it does not exist). Its columns: received at,
sender, record; with a passphrase, a private report's further columns:
round, pupil, kind, outcome, score, total, seconds, started, ended, practice,
host, version, missed.

When the store or the CSV file cannot be written (a full disk), reports wait
in memory and are kept as soon as it works again; a line on standard error
says why. Output nobody reads holds nothing up. Stop with Ctrl+C.

tallibox only listens: it never sends anything. Reports can come from any
computer on the network, so they are made harmless: on the screen, control
characters are shown as \xHH (and a backslash as \\), and characters that
reorder text as \u{XXXX}, so every report stays one line and shows what was
sent; in the CSV file, control characters other than tab, CR and LF are
written \xHH, and a cell that a spreadsheet would take for a formula
(starting with =, +, -, @) begins with a single quote.

Exit status: 0 when stopped, 1 when it cannot start (key file missing or
unusable, store or CSV file not writable or in use, port or group
unavailable), 2 when the command line is wrong.)");

// Both ends of the self-pipe: the handler writes to the second, the event loop reads the first.
// Both stay −1 until installStopSignals opens them.
int signalPipe[2] = {-1, -1};

// Runs inside a signal handler, so it does only a one-byte write and restores errno, so the
// interrupted code sees its own value. On a full pipe the write fails without blocking, and the
// byte already waiting is enough to quit.
extern "C" void onStopSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

// Ctrl+C and a polite kill end the event loop through a pipe the loop watches. A reader that
// goes away (tallibox | head) ends nothing: its output is dropped.
bool installStopSignals()
{
    // Non-blocking, so the handler never blocks and the reader can drain until read returns
    // nothing. Close-on-exec keeps the ends out of any child program.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls that the signal interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    // With SIGPIPE ignored, writing to a closed pipe returns an error instead of killing the
    // process. Any of the three installs failing makes the whole call fail.
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0 &&
           ::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
}

// Before the collector listens, messages go straight to standard error.
void say(const QString &text)
{
    // Written as UTF-8 and flushed at once, so each message appears before anything else happens.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// Prints the message with the program's prefix and passes the code back for main to return.
int fail(int code, const QString &text)
{
    say(QStringLiteral("tallibox: ") + text + u'\n');
    return code;
}

// Why a key file cannot be used, as tallibox says it.
QString keyFileProblem(TalliboxKey::Refusal refusal, const QString &shown)
{
    using Refusal = TalliboxKey::Refusal;
    // None is a usable key and yields an empty string. Each other refusal names the file as shown,
    // and the return after the switch covers values outside the enum.
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::Missing:
        return Tallibox::tr("no key file at %1").arg(shown);
    case Refusal::Unreadable:
        return Tallibox::tr("cannot read %1").arg(shown);
    case Refusal::NoGroup:
        return Tallibox::tr(
                   "cannot read a group from %1: it must have a second line, and neither of its first "
                   "two lines may be longer than 64 KiB")
            .arg(shown);
    case Refusal::NotText:
        return Tallibox::tr(
                   "%1 is not a text file (it has NUL bytes in its first three lines, or its line 2 or "
                   "3 is not valid UTF-8 or UTF-16), so Zorvadi sends no reports")
            .arg(shown);
    case Refusal::GroupTooShort:
        return Tallibox::tr(
                   "the group on line 2 of %1 is shorter than %2 characters, so Zorvadi sends no reports")
            .arg(shown, QString::number(shortestGroupName));
    case Refusal::PassphraseTooShort:
        return Tallibox::tr("the class passphrase on line 3 of %1 is shorter than %2 characters, so Zorvadi "
                            "sends no reports; make it longer, or leave line 3 out")
            .arg(shown, QString::number(shortestPassphrase));
    case Refusal::PassphraseTooLong:
        return Tallibox::tr("line 3 of %1 is longer than 64 KiB, so it is no class passphrase and Zorvadi "
                            "sends no reports")
            .arg(shown);
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    // Only a core application, since tallibox has no windows.
    QCoreApplication app(argc, argv);
    // The language of the teacher's desktop; nothing is loaded for English. What tallibox prints
    // of the reports, and the CSV file, stay in English whatever the language.
    Language::useSystemLanguage(&Language::catalogueFolder);
    QCoreApplication::setApplicationName(QStringLiteral("tallibox"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::version));

    QCommandLineParser parser;
    // The description is translated first; %1 is then filled with the default store's location.
    parser.setApplicationDescription(Tallibox::tr(description).arg(Store::defaultLocation()));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption keyFileOption(
        QStringLiteral("key-file"),
        Tallibox::tr("Read the group (line 2) and the class passphrase (line 3, if any) from this key file "
                     "(TalliboxKeyFile)."),
        Tallibox::tr("path"));
    const QCommandLineOption groupOption(QStringLiteral("group"),
                                         Tallibox::tr("Listen in this group (the key file's line 2); private "
                                                      "reports cannot be read then."),
                                         Tallibox::tr("name"));
    const QCommandLineOption dbOption(
        QStringLiteral("db"),
        Tallibox::tr(
            "Keep the reports in this SQLite file, or the PostgreSQL database of a postgresql:// URL "
            "(default: %1).")
            .arg(Store::defaultLocation()),
        Tallibox::tr("store"));
    const QCommandLineOption csvOption(
        QStringLiteral("csv"), Tallibox::tr("Also add each report as a row at the end of this CSV file."),
        Tallibox::tr("file"));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        Tallibox::tr("Listen on this port (default %1).").arg(reportPort),
                                        Tallibox::tr("number"), QString::number(reportPort));
    parser.addOptions({keyFileOption, groupOption, dbOption, csvOption, portOption});

    // parse rather than process, so a parse error goes through fail with exit code 2; help and
    // version are handled by hand, and both end the program.
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(exitUsage, parser.errorText() + Tallibox::tr(" (see tallibox --help)"));
    if (parser.isSet(helpOption))
        parser.showHelp(0);
    if (parser.isSet(versionOption))
        parser.showVersion();
    // The stray argument is made terminal safe before it is shown, as it may contain control
    // characters.
    if (!parser.positionalArguments().isEmpty())
        return fail(exitUsage, Tallibox::tr("unexpected argument \"%1\" (see tallibox --help)")
                                   .arg(ReportFormat::terminalSafe(parser.positionalArguments().first())));
    // Exactly one of the two must be set: both or neither is a usage error.
    if (parser.isSet(keyFileOption) == parser.isSet(groupOption))
        return fail(exitUsage, Tallibox::tr("give either --key-file or --group (see tallibox --help)"));

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // The port must be nonzero and fit in 16 bits. Example: 0 and 70000 are refused, 8080 is
    // accepted.
    if (!portOk || port == 0 || port > 65535)
        return fail(exitUsage, Tallibox::tr("the port must be a number from 1 to 65535"));

    QString group;
    std::optional<QString> passphrase;
    if (parser.isSet(keyFileOption)) {
        const QString path = parser.value(keyFileOption);
        // The path as shown in messages, made terminal safe.
        const QString shown = ReportFormat::terminalSafe(path);
        // A missing path or a directory is refused before the file is read.
        if (!QFileInfo(path).isFile())
            return fail(exitCannotStart, Tallibox::tr("no key file at %1").arg(shown));
        // Zorvadi reads the key file the same way, and reports nothing when it refuses it.
        const TalliboxKey key = readTalliboxKey(path);
        if (!key.usable())
            return fail(exitCannotStart, keyFileProblem(key.refusal, shown));
        group = key.group;
        // Empty when the key file has no third line, which leaves private reports unreadable.
        passphrase = key.passphrase;
    } else {
        group = parser.value(groupOption);
        // A group given directly is checked only for length, and no passphrase goes with it.
        if (group.size() < shortestGroupName)
            return fail(exitUsage, Tallibox::tr("the group name must have at least %1 characters, "
                                                "or Zorvadi sends no reports")
                                       .arg(shortestGroupName));
    }

    // Where reports are kept, each checked before anything listens.
    std::unique_ptr<CsvFile> csv;
    // The CSV file is opened first, and told whether a passphrase is present; the help text ties
    // the private reports' further columns to that.
    if (parser.isSet(csvOption)) {
        QString problem;
        csv = CsvFile::open(parser.value(csvOption), passphrase.has_value(), &problem);
        if (!csv)
            return fail(exitCannotStart, Tallibox::tr("cannot write to %1 (%2)")
                                             .arg(ReportFormat::terminalSafe(parser.value(csvOption)),
                                                  ReportFormat::terminalSafe(problem)));
    }
    QString storeProblem;
    // When --db is not set, the message below names Store::defaultLocation as the store.
    std::unique_ptr<Store> opened = Store::open(parser.value(dbOption), &storeProblem);
    if (!opened)
        return fail(exitCannotStart,
                    Tallibox::tr("cannot open the store %1 (%2)")
                        .arg(ReportFormat::terminalSafe(parser.isSet(dbOption) ? parser.value(dbOption)
                                                                               : Store::defaultLocation()),
                             ReportFormat::terminalSafe(storeProblem)));
    // A store that opened, but not as its writer, is refused, so tallibox never listens without
    // keeping what it receives.
    if (!opened->isWriter())
        return fail(exitCannotStart, Tallibox::tr("another tallibox already keeps reports in %1; stop it, or "
                                                  "give this one another store with --db")
                                         .arg(ReportFormat::terminalSafe(opened->describe())));
    StoreSink store(std::move(opened));

    // The key is made now, once (a good fraction of a second and 64 MiB), so that no report
    // waits for it.
    std::unique_ptr<ClassKey> classKey;
    // The passphrase copy is dropped as soon as the class key holds it. derive does the costly
    // work before listening, and its failure stops the start.
    if (passphrase) {
        classKey = std::make_unique<ClassKey>(*passphrase, group);
        passphrase.reset();
        if (!classKey->derive())
            return fail(exitCannotStart, Tallibox::tr("cannot make the class key (not enough memory?)"));
    }

    // Signals are installed only after every check that can fail, right before the loop watches
    // the pipe.
    if (!installStopSignals())
        return fail(exitCannotStart, Tallibox::tr("cannot watch for Ctrl+C"));
    QSocketNotifier stopNotifier(signalPipe[0], QSocketNotifier::Read);
    // All waiting bytes are drained before quitting, so several signals in a row still cause a
    // single quit.
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, [] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });

    // From here on nothing waits on a terminal or pipe: lines and notes are queued.
    OutputQueue out(STDOUT_FILENO, outputQueueBytes);
    OutputQueue err(STDERR_FILENO, outputQueueBytes);
    // The store comes first among the sinks, the CSV file after it.
    QList<RoundSink *> sinks{&store};
    if (csv)
        sinks.append(csv.get());
    // Intake gets the group, the class key (null without a passphrase), the sinks and two writers:
    // report lines go to standard output, notes to standard error.
    Intake intake(group, classKey.get(), sinks,
                  {[&out](const QString &line) { out.write((line + u'\n').toUtf8()); },
                   [&err](const QString &note) { err.write((note + u'\n').toUtf8()); }});
    Collector collector(group, quint16(port), &intake);
    QString problem;
    // A start failure goes through the err queue, since all output now passes through it.
    if (!collector.start(problem)) {
        err.write((QStringLiteral("tallibox: ") + problem + u'\n').toUtf8());
        return exitCannotStart;
    }
    QString keeping = ReportFormat::terminalSafe(store.describe());
    if (csv)
        keeping += Tallibox::tr(" and ") + ReportFormat::terminalSafe(csv->describe());
    // All placeholders are filled at once, so that a group name with "%1" in it stays as it is.
    const QString listening =
        Tallibox::tr("listening for Zorvadi reports in group \"%1\" (address %2, port %3). Stop with Ctrl+C.")
            .arg(ReportFormat::terminalSafe(group), collector.groupAddress(), QString::number(port));
    // Whether private reports can be read depends only on whether a class key was made.
    const QString keepingIn =
        Tallibox::tr("keeping reports in %1; %2.")
            .arg(keeping, classKey
                              ? Tallibox::tr("private reports are opened with the class passphrase")
                              : Tallibox::tr("without the class passphrase, private reports cannot be read"));
    err.write((QStringLiteral("tallibox: ") + listening + QStringLiteral("\ntallibox: ") + keepingIn + u'\n')
                  .toUtf8());

    // The loop runs until the stop pipe calls quit; the status is returned after the final line.
    const int status = QCoreApplication::exec();
    err.write((QStringLiteral("tallibox: ") + Tallibox::tr("stopped.") + u'\n').toUtf8());
    return status;
}
