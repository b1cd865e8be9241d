// The class board's own timings (bash bench/board.sh), in the board's process on a real X server:
//
//   zorvadi_board_bench views --db LOCATION --group NAME [--repeat N] [--sql FOLDER]
//       Opens the board's window on the store (to read) and times each view as the teacher
//       switches to it: from the switch until the window has painted it, N times each, the
//       median and the slowest printed. The questions each view asked the database are written,
//       with their values, to FOLDER/<view>.sql, for the database's own shell to answer; and the
//       board's resident memory once every view has been shown over the whole year.
//   zorvadi_board_bench arrival --db FILE --group NAME [--repeat N]
//       Opens the board as the one that stores and listens (it must run in a network namespace of
//       its own: the datagrams go to the group on loopback), sends N score reports to the group
//       from another socket of this process, and times each from the moment it is sent until the
//       pupil's row is painted in Today.
//
// Output lines: "view <name> median_ms=<ms> max_ms=<ms> rows=<n>", "rss_kib=<KiB>",
// "arrival median_ms=<ms> max_ms=<ms> n=<n>".
#include "collector/ClassQueries.h"
#include "collector/Store.h"
#include "collector/board/BoardListener.h"
#include "collector/board/BoardWindow.h"
#include "collector/board/PractiseView.h"
#include "collector/board/RangeChooser.h"
#include "collector/board/TodayView.h"
#include "core/report/ScoreReport.h"
#include "net/EasyUDPSocket.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace
{
[[noreturn]] void die(const QString &why)
{
    std::fprintf(stderr, "zorvadi_board_bench: %s\n", qPrintable(why));
    std::exit(1);
}

QString option(const QStringList &args, const QString &name, const QString &fallback = {})
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? 0 : n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

qint64 rssKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// A value as SQL text, for the shell.
QString literal(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return u'\'' + value.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
    return value.toString();
}

QString inlined(const QString &sql, const QVariantList &values)
{
    QString out;
    qsizetype next = 0;
    bool quoted = false;
    for (const QChar c : sql) {
        if (c == u'\'')
            quoted = !quoted;
        if (c == u'?' && !quoted && next < values.size())
            out += literal(values.at(next++));
        else
            out += c;
    }
    return out;
}

void paintNow(QWidget &window)
{
    QCoreApplication::processEvents();
    window.repaint();
    QCoreApplication::processEvents();
}

int views(const QStringList &args)
{
    QString problem;
    const std::unique_ptr<Store> store = Store::open(option(args, "--db"), &problem, Store::Access::Read);
    if (!store)
        die(problem);
    const QString group = option(args, "--group", QStringLiteral("class-01"));
    const int repeat = option(args, "--repeat", QStringLiteral("7")).toInt();
    const QString sqlFolder = option(args, "--sql");

    BoardWindow window(*store, group, nullptr, QStringLiteral("the benchmark does not listen"));
    window.show();
    paintNow(window);
    // The views other than Today are made when first shown: each once, before their controls are
    // looked up and before anything is timed.
    for (const BoardWindow::View view : {BoardWindow::Pupil, BoardWindow::Practise, BoardWindow::Summary})
        window.showView(view);
    window.showView(BoardWindow::Today);
    paintNow(window);

    QStringList asked;
    ClassQueries::asked.replace(
        [&asked](const QString &sql, const QVariantList &values) { asked << inlined(sql, values); });

    struct Case {
        QString name;
        BoardWindow::View view;
        std::function<void()> setUp; // before the switch, outside the time
        QTableView *table;
    };
    auto *pupil = window.findChild<QComboBox *>(QStringLiteral("PupilChooser"));
    auto *who = window.findChild<QComboBox *>(QStringLiteral("PractiseWho"));
    auto *pupilPeriod = window.findChild<QComboBox *>(QStringLiteral("PupilPeriod"));
    auto *practisePeriod = window.findChild<QComboBox *>(QStringLiteral("PractisePeriod"));
    auto *summaryPeriod = window.findChild<QComboBox *>(QStringLiteral("SummaryPeriod"));
    const auto table = [&window](const char *name) {
        return window.findChild<QTableView *>(QLatin1String(name));
    };
    const auto period = [](QComboBox *box, RangeChooser::Period chosen) {
        qobject_cast<RangeChooser *>(box->parentWidget())->setPeriod(chosen);
    };
    // The periods: "Last 4 weeks" and "Everything" (the whole year of the store).
    const QList<Case> cases = {
        {"today", BoardWindow::Today, [] {}, table("TodayTable")}, // a refresh, as when a round arrives
        {"pupil-4-weeks", BoardWindow::Pupil, [&] { period(pupilPeriod, RangeChooser::LastFourWeeks); },
         table("PupilRounds")},
        {"pupil-year", BoardWindow::Pupil, [&] { period(pupilPeriod, RangeChooser::Everything); },
         table("PupilRounds")},
        {"practise-class-4-weeks", BoardWindow::Practise,
         [&] {
             period(practisePeriod, RangeChooser::LastFourWeeks);
             const QSignalBlocker quiet(who);
             who->setCurrentIndex(0);
         },
         table("FactGrid")},
        {"practise-class-year", BoardWindow::Practise,
         [&] { period(practisePeriod, RangeChooser::Everything); }, table("FactGrid")},
        {"practise-pupil-year", BoardWindow::Practise,
         [&] {
             const QSignalBlocker quiet(who);
             who->setCurrentIndex(1);
         },
         table("FactGrid")},
        {"summary-year", BoardWindow::Summary, [&] { period(summaryPeriod, RangeChooser::Everything); },
         table("SummaryTable")},
    };
    Q_UNUSED(pupil);
    for (const Case &c : cases) {
        QList<double> times;
        for (int i = 0; i < repeat; ++i) {
            window.showView(BoardWindow::Today);
            c.setUp();
            window.refresh(); // every view stale again, Today read
            paintNow(window);
            asked.clear();
            QElapsedTimer timer;
            timer.start();
            if (c.view == BoardWindow::Today)
                window.refresh();
            else
                window.showView(c.view);
            paintNow(window);
            times << timer.nsecsElapsed() / 1e6;
        }
        std::printf("view %s median_ms=%.1f max_ms=%.1f rows=%d queries=%lld\n", qPrintable(c.name),
                    median(times), *std::max_element(times.cbegin(), times.cend()),
                    c.table ? c.table->model()->rowCount() : -1, qint64(asked.size()));
        if (!sqlFolder.isEmpty()) {
            QFile file(QDir(sqlFolder).filePath(c.name + QStringLiteral(".sql")));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                die(QStringLiteral("cannot write %1").arg(file.fileName()));
            QTextStream out(&file);
            for (const QString &sql : asked)
                out << sql << ";\n";
        }
    }
    ClassQueries::asked.restore();
    std::printf("rss_kib=%lld\n", rssKib());
    std::fflush(stdout);
    return 0;
}

int arrival(const QStringList &args)
{
    QString problem;
    const std::unique_ptr<Store> store = Store::open(option(args, "--db"), &problem, Store::Access::Write);
    if (!store)
        die(problem);
    if (!store->isWriter())
        die(store->notWriterReason());
    const QString group = option(args, "--group", QStringLiteral("class-01"));
    const int repeat = option(args, "--repeat", QStringLiteral("20")).toInt();
    BoardListener listener(*store, group, std::nullopt, quint16(reportPort));
    if (!listener.start(&problem))
        die(problem);
    BoardWindow window(*store, group, &listener, QString());
    window.show();
    paintNow(window);
    auto *today = window.findChild<QTableView *>(QStringLiteral("TodayTable"));
    auto *todayView = window.findChild<TodayView *>();

    EasyUDPSocket sender;
    sender.Bind(reportPort);
    if (!sender.isBound())
        die(QStringLiteral("cannot bind the sender"));

    QList<double> times;
    QElapsedTimer timer;
    bool painted = false;
    QObject::connect(todayView, &TodayView::arrived, today, [&] {
        today->viewport()->repaint();
        times << timer.nsecsElapsed() / 1e6;
        painted = true;
    });
    for (int i = 0; i < repeat; ++i) {
        const QString record =
            QStringLiteral(
                "Bench %1,Zorvadi 3.3,You scored 9 out of 10 questions practicing simple division. Your "
                "time was 41 seconds., %2")
                .arg(i)
                .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy  HH:mm")));
        painted = false;
        timer.start();
        sender.SendMessageToGroup(group, reportCommand, mEncodeWordReverse(record));
        QElapsedTimer wait;
        wait.start();
        while (!painted && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!painted)
            die(QStringLiteral("report %1 did not show within 5 s").arg(i));
        // Rounds come seconds apart in a classroom; let the board settle between them.
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 150)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    std::printf("arrival median_ms=%.1f max_ms=%.1f n=%lld\n", median(times),
                *std::max_element(times.cbegin(), times.cend()), qint64(times.size()));
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        die(QStringLiteral("usage: zorvadi_board_bench views|arrival --db LOCATION --group NAME ..."));
    if (args.at(1) == QLatin1String("views"))
        return views(args);
    if (args.at(1) == QLatin1String("arrival"))
        return arrival(args);
    die(QStringLiteral("unknown mode %1").arg(args.at(1)));
}
