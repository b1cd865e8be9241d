// tallibox-board: the teacher's class board. It listens for Zorvadi's rounds like tallibox, keeps
// them in the same store, and shows the class: today, each pupil over time, and what to practise.

#include "collector/Store.h"
#include "collector/board/BoardDialogs.h"
#include "collector/board/BoardListener.h"
#include "collector/board/BoardWindow.h"
#include "core/platform/BuildConfig.h"
#include "core/platform/Language.h"
#include "core/report/KeyFile.h"
#include "core/report/ScoreReport.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>

#include <cstdio>

namespace
{
// The board's words, in the language of the teacher's desktop.
struct Board {
    Q_DECLARE_TR_FUNCTIONS(TalliboxBoard)
};

constexpr int exitCannotStart = 1;
constexpr int exitUsage = 2;

int fail(int code, const QString &text, bool window)
{
    std::fprintf(stderr, "tallibox-board: %s\n", text.toLocal8Bit().constData());
    if (window)
        BoardDialogs::tell(nullptr, text);
    return code;
}

// The group and class passphrase of a key file, read as Zorvadi and tallibox read it, or why it
// cannot be used.
std::optional<TalliboxKey> keyOf(const QString &path, QString *problem)
{
    if (!QFileInfo(path).isFile()) {
        *problem = Board::tr("there is no key file at %1.").arg(path);
        return std::nullopt;
    }
    TalliboxKey key = readTalliboxKey(path);
    if (!key.usable()) {
        //: %1 is the key file, %2 why it cannot be used ("the key file cannot be read").
        *problem = Board::tr("%1 is not a key file that Zorvadi reports with: %2.")
                       .arg(path, keyFileRefusalText(key.refusal));
        return std::nullopt;
    }
    return key;
}

QIcon boardIcon()
{
    const QString file = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("../Resources/tallibox-board.png"));
    QIcon icon(file);
    return icon.isNull() ? QIcon::fromTheme(QStringLiteral("tallibox-board")) : icon;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The language of the teacher's desktop, before the first text is made; nothing is loaded for
    // English. The rounds kept in the store stay as they came.
    Language::useSystemLanguage(&Language::catalogueFolder);
    QApplication::setApplicationName(QStringLiteral("tallibox-board"));
    QApplication::setOrganizationName(QStringLiteral("Zorvadi"));
    //: The program's name, as the desktop shows it beside its windows' titles.
    QApplication::setApplicationDisplayName(Board::tr("Tallibox Class Board"));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildConfig::version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(BuildConfig::boardAppId));
    QApplication::setWindowIcon(boardIcon());

    QCommandLineParser parser;
    //: tallibox-board --help, after "Usage: tallibox-board [options]". Keep "store", the URL's
    //: beginning and the file's path as they are.
    parser.setApplicationDescription(Board::tr(
        "The teacher's class board: shows who has finished today, each pupil over the weeks, and what the "
        "class should practise. It listens for Zorvadi's rounds like tallibox (same key file, same store) "
        "while it is open, and never sends anything. The key file chosen at the first start and the store "
        "(the setting \"store\": a SQLite file or a postgresql:// URL) are remembered in "
        "~/.config/Zorvadi/tallibox-board.conf."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption keyFileOption(
        QStringLiteral("key-file"),
        Board::tr("Read the group (line 2) and the class passphrase (line 3) from this key file."),
        //: The value of --key-file in --help.
        Board::tr("path"));
    const QCommandLineOption dbOption(
        QStringLiteral("db"),
        Board::tr("The store: a SQLite file or a postgresql:// URL (default: tallibox's file in the data "
                  "folder)."),
        //: The value of --db in --help.
        Board::tr("location"));
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        Board::tr("Listen on this port (default %1).").arg(QString::number(reportPort)),
        //: The value of --port in --help.
        Board::tr("number"), QString::number(reportPort));
    parser.addOptions({keyFileOption, dbOption, portOption});
    parser.process(app);
    if (!parser.positionalArguments().isEmpty())
        return fail(exitUsage, Board::tr("unexpected argument (see tallibox-board --help)"), false);
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port == 0 || port > 65535)
        return fail(exitUsage, Board::tr("the port must be a number from 1 to 65535"), false);

    QSettings settings;
    QString problem;
    std::optional<TalliboxKey> key;
    if (parser.isSet(keyFileOption)) {
        key = keyOf(parser.value(keyFileOption), &problem);
        if (!key)
            return fail(exitCannotStart, problem, true);
    } else {
        const QString remembered = settings.value(QStringLiteral("keyFile")).toString();
        if (!remembered.isEmpty())
            key = keyOf(remembered, &problem);
        // At the first start, or when the remembered file is gone: the teacher chooses it.
        while (!key) {
            const QString path = BoardDialogs::openFileName(
                //: The title of the file dialog at the first start; keep "TalliboxKeyFile" as it is.
                nullptr, Board::tr("Choose the Class's Key File (TalliboxKeyFile)"),
                QStringLiteral("/etc/zorvadi"));
            if (path.isEmpty())
                return fail(exitCannotStart,
                            problem.isEmpty()
                                ? Board::tr("no key file chosen: the board needs the class's key "
                                            "file to know its group.")
                                : problem,
                            true);
            key = keyOf(path, &problem);
            if (key)
                settings.setValue(QStringLiteral("keyFile"), QFileInfo(path).absoluteFilePath());
            else
                BoardDialogs::tell(nullptr, problem);
        }
    }

    const QString location =
        parser.isSet(dbOption) ? parser.value(dbOption) : settings.value(QStringLiteral("store")).toString();
    // The writer when the store is free; beside another board or tallibox, a reader that does
    // not listen, so that no round is stored twice.
    std::unique_ptr<Store> store = Store::open(location, &problem, Store::Access::Write);
    if (!store)
        return fail(exitCannotStart, problem, true);

    const QString group = key->group;
    const auto listener = std::make_unique<BoardListener>(*store, group, key->passphrase, quint16(port));
    key.reset(); // the passphrase is kept by the listener's class key alone
    QString notListening;
    if (!listener->start(&notListening))
        std::fprintf(stderr, "tallibox-board: %s\n",
                     Board::tr("not listening: %1").arg(notListening).toLocal8Bit().constData());

    BoardWindow window(*store, group, listener.get(), notListening);
    QObject::connect(&window, &BoardWindow::keyFileChosen, &window, [&settings](const QString &path) {
        settings.setValue(QStringLiteral("keyFile"), QFileInfo(path).absoluteFilePath());
    });
    window.show();
    const int status = QApplication::exec();
    return status;
}
