// tallibox: collects the score reports that Zorvadi sends over the local network at the end of
// every round, and prints them (and, if asked, appends them to a CSV file).

#include "collector/Collector.h"
#include "core/platform/BuildConfig.h"
#include "collector/ReportFormat.h"
#include "core/report/KeyFile.h"
#include "core/report/ScoreReport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace
{

// Exit codes: the command line was wrong, or the collector could not start.
constexpr int exitCannotStart = 1;
constexpr int exitUsage = 2;

const char *const description = R"(Collects the score reports of Zorvadi.

When a pupil finishes a round, Zorvadi sends one short report over the local
network to every computer listening in its group. tallibox listens and prints
one line per report: the time it arrived, the address of the computer that
sent it, and the report itself (the pupil's name, the score, the kind of
problems, the time taken, the date).

The group is the second line of the key file "TalliboxKeyFile". Zorvadi
looks for it beside the Zorvadi program (in the same folder) first, then as
/etc/zorvadi/TalliboxKeyFile, the place for it on an installed system. The
first line of that file is ignored; the second must be at least 5 characters
long, or Zorvadi sends no reports. The file may be UTF-8 or UTF-16, with LF,
CR LF or CR line ends. Give tallibox the same key file:

    tallibox --key-file /etc/zorvadi/TalliboxKeyFile

or the group name itself:

    tallibox --group classroom12

Add --csv scores.csv to keep every report as a row of a spreadsheet file as
well (rows are added at the end; the file is made if it does not exist).
Stop with Ctrl+C.

tallibox only listens: it never sends anything. Reports can come from any
computer on the network, so they are made harmless: on the screen, control
characters are shown as \xHH (and a backslash as \\), so every report stays
one line; in the CSV file, a cell that a spreadsheet would take for a formula
(starting with =, +, -, @) begins with a single quote.

Exit status: 0 when stopped, 1 when it cannot start (key file missing or
unusable, CSV file not writable, port or group unavailable), 2 when the
command line is wrong.)";

int signalPipe[2] = {-1, -1};

extern "C" void onStopSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

// Ctrl+C and a polite kill end the event loop through a pipe the loop watches.
bool installStopSignals()
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

void say(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

int fail(int code, const QString &text)
{
    say(QStringLiteral("tallibox: ") + text + u'\n');
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallibox"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::version));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(description));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption keyFileOption(
        QStringLiteral("key-file"),
        QStringLiteral("Read the group from line 2 of this key file (TalliboxKeyFile)."),
        QStringLiteral("path"));
    const QCommandLineOption groupOption(QStringLiteral("group"),
                                         QStringLiteral("Listen in this group (the key file's line 2)."),
                                         QStringLiteral("name"));
    const QCommandLineOption csvOption(
        QStringLiteral("csv"), QStringLiteral("Also add each report as a row at the end of this CSV file."),
        QStringLiteral("file"));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Listen on this port (default %1).").arg(reportPort),
                                        QStringLiteral("number"), QString::number(reportPort));
    parser.addOptions({keyFileOption, groupOption, csvOption, portOption});

    if (!parser.parse(QCoreApplication::arguments()))
        return fail(exitUsage, parser.errorText() + QStringLiteral(" (see tallibox --help)"));
    if (parser.isSet(helpOption))
        parser.showHelp(0);
    if (parser.isSet(versionOption))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        return fail(exitUsage, QStringLiteral("unexpected argument \"%1\" (see tallibox --help)")
                                   .arg(ReportFormat::terminalSafe(parser.positionalArguments().first())));
    if (parser.isSet(keyFileOption) == parser.isSet(groupOption))
        return fail(exitUsage, QStringLiteral("give either --key-file or --group (see tallibox --help)"));

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port == 0 || port > 65535)
        return fail(exitUsage, QStringLiteral("the port must be a number from 1 to 65535"));

    QString group;
    if (parser.isSet(keyFileOption)) {
        const QString path = parser.value(keyFileOption);
        const QString shown = ReportFormat::terminalSafe(path);
        if (!QFileInfo(path).isFile())
            return fail(exitCannotStart, QStringLiteral("no key file at %1").arg(shown));
        const std::optional<QString> id = readTalliboxProgramId(path);
        if (!id)
            return fail(exitCannotStart,
                        QStringLiteral("cannot read a group from %1: it must have a second line, and neither "
                                       "of its first two lines may be longer than 64 KiB")
                            .arg(shown));
        // Zorvadi reads the key file the same way, and takes no group from a file that is not
        // text.
        if (!readTalliboxGroup(path))
            return fail(
                exitCannotStart,
                QStringLiteral("%1 is not a text file (it has NUL bytes in its first two lines, or "
                               "its line 2 is not valid UTF-8 or UTF-16), so Zorvadi sends no reports")
                    .arg(shown));
        if (id->size() < shortestGroupName)
            return fail(exitCannotStart,
                        QStringLiteral("the group on line 2 of %1 is shorter than %2 characters, "
                                       "so Zorvadi sends no reports")
                            .arg(shown)
                            .arg(shortestGroupName));
        group = *id;
    } else {
        group = parser.value(groupOption);
        if (group.size() < shortestGroupName)
            return fail(exitUsage, QStringLiteral("the group name must have at least %1 characters, "
                                                  "or Zorvadi sends no reports")
                                       .arg(shortestGroupName));
    }

    QFile csv;
    if (parser.isSet(csvOption)) {
        csv.setFileName(parser.value(csvOption));
        if (!csv.open(QIODevice::WriteOnly | QIODevice::Append))
            return fail(exitCannotStart, QStringLiteral("cannot write to %1 (%2)")
                                             .arg(ReportFormat::terminalSafe(csv.fileName()),
                                                  ReportFormat::terminalSafe(csv.errorString())));
        if (csv.size() == 0) {
            const QByteArray header = ReportFormat::csvHeader().toUtf8();
            if (csv.write(header) != header.size() || !csv.flush())
                return fail(exitCannotStart, QStringLiteral("cannot write to %1 (%2)")
                                                 .arg(ReportFormat::terminalSafe(csv.fileName()),
                                                      ReportFormat::terminalSafe(csv.errorString())));
        }
    }

    if (!installStopSignals())
        return fail(exitCannotStart, QStringLiteral("cannot watch for Ctrl+C"));
    QSocketNotifier stopNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, [] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });

    Collector collector(group, quint16(port), csv.isOpen() ? &csv : nullptr);
    QString problem;
    if (!collector.start(problem))
        return fail(exitCannotStart, problem);
    say(QStringLiteral("tallibox: listening for Zorvadi reports in group \"%1\" (address %2, port %3). "
                       "Stop with Ctrl+C.\n")
            .arg(ReportFormat::terminalSafe(group), collector.groupAddress())
            .arg(port));

    const int status = QCoreApplication::exec();
    say(QStringLiteral("tallibox: stopped.\n"));
    return status;
}
