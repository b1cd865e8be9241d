#include "core/platform/Clock.h"
#include "core/problems/Banks.h"
#include "core/report/RoundReport.h"
#include "core/report/ScoreReport.h"
#include "core/round/ResultTexts.h"
#include "core/round/Round.h"
#include "core/state/Globals.h"
#include "gui/drills/LongDivisionWindow.h"
#include "gui/drills/MainWindow.h"
#include "gui/drills/MainWindow2.h"
#include "gui/drills/MainWindow3.h"
#include "gui/kit/Windows.h"
#include "gui/results/EndGame.h"
#include "gui/setup/chooseLevel.h"
#include "shell/App.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// What goes to the teacher's collector, and when: the plain score report (510) without a class
// passphrase, the round's detail (511) in its place with one, nothing with reporting off or a
// refused key file. Rounds are played through the real windows, from "Begin" to the results window
// or "End This Round", with the program started from a key file of the test's own.

using TestSupport::detailsSent;
using TestSupport::reportsSent;

namespace
{

const QString group = QStringLiteral("class4b");

enum class Key { None, GroupOnly, Passphrase, ShortPassphrase };

QByteArray keyFileText(Key key)
{
    switch (key) {
    case Key::None:
        return {};
    case Key::GroupOnly:
        return "Tallibox\nclass4b\n";
    case Key::Passphrase:
        return "Tallibox\nclass4b\nthe passphrase of 4b\n";
    case Key::ShortPassphrase:
        return "Tallibox\nclass4b\ntoo short\n";
    }
    return {};
}

// The blanks of the working in the order the pupil fills them, and the step of each.
const QStringList longBlanks{"EditField1", "EditField2", "EditField3",
                             "EditField4", "EditField5", "EditField6"};
const QStringList remainderBlanks = longBlanks + QStringList{"EditField7"};
const QHash<QString, QString> stepOfBlank{
    {"EditField1", "quotient"},  {"EditField4", "quotient"},   {"EditField2", "product"},
    {"EditField5", "product"},   {"EditField3", "difference"}, {"EditField6", "difference"},
    {"EditField7", "remainder"},
};

// The drill window open, if any.
DrillWindow *drillWindow()
{
    for (ZWindow *w : Windows::openWindows())
        if (auto *drill = qobject_cast<DrillWindow *>(w))
            return drill;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Key)

class tst_roundreport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void whatGoesOutWhen_data();
    void whatGoesOutWhen();
    void detailHoldsWhatWasTyped_data();
    void detailHoldsWhatWasTyped();
    void endedRoundGoesOutAsItStood();
    void eachRoundOnceInOrder();
    void resultsWindowReportsTheRoundItShowed();
    void longestNameGoesOutWhole_data();
    void longestNameGoesOutWhole();
    void classKeyIsMadeWhenTheFirstRoundBegins_data();
    void classKeyIsMadeWhenTheFirstRoundBegins();
    void quitLeavesNoWindowWhileTheSendsFinish();

private:
    void startProgram(Key key);
    // "Begin" on the set-up window with 10 problems of the kind (its radio button's name).
    void begin(const QString &kind);
    // One simple answer typed into the drill window, after `ms` on the problem; what the detail
    // must say of it. "right" types the quotient itself, "zero-led" it with a leading zero,
    // "plus1" one more.
    ProblemDetail answerSimple(const QString &typed, bool right, qint64 ms);
    // One long-division working typed, every blank right but `wrongBlank` (none: all right).
    ProblemDetail answerLong(const QString &wrongBlank, qint64 ms);
    void playSimpleRound(int answers);
    void closeResults(const QString &how, const QString &name);

    QTemporaryDir m_dir;
    QDateTime m_now;
    qint64 m_elapsed = 0;
};

void tst_roundreport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Date lines in a locale whose short forms are known.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_roundreport::init()
{
    TestSupport::resetProgram();
    QFile::remove(m_dir.filePath("TalliboxKeyFile"));
    App::keyFileFolder.replace([f = m_dir.path()] { return f; });
    App::versionQuery.replace([] { return std::optional<qint32>(); });
    m_now = QDateTime(QDate(2026, 1, 2), QTime(15, 2, 55));
    m_elapsed = 0;
    Clock::now.replace([this] { return m_now; });
    Clock::elapsedMs.replace([this] { return m_elapsed; });
}

void tst_roundreport::cleanup()
{
    TestSupport::resetProgram();
}

void tst_roundreport::startProgram(Key key)
{
    const QByteArray text = keyFileText(key);
    if (!text.isEmpty()) {
        QFile f(m_dir.filePath("TalliboxKeyFile"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(text), text.size());
    }
    QVERIFY(static_cast<App *>(QCoreApplication::instance())->start());
}

void tst_roundreport::begin(const QString &kind)
{
    chooseLevel *setup = Windows::find<chooseLevel>();
    QVERIFY(setup);
    setup->numberButtons[0]->setChecked(true);
    auto *kindButton = setup->findChild<QRadioButton *>(kind);
    QVERIFY(kindButton);
    kindButton->setChecked(true);
    setup->PushButton1->click();
    TestSupport::settle();
    // The round clock is stepped by the test: it ticks once for every Timer1_Action.
    DrillWindow *drill = drillWindow();
    QVERIFY(drill);
    drill->Timer1->stop();
}

ProblemDetail tst_roundreport::answerSimple(const QString &typed, bool right, qint64 ms)
{
    MainWindow *w = Windows::find<MainWindow>();
    if (!w)
        return {};
    ProblemDetail want;
    want.dividend = mGlobals.iPrimaryFactorIs;
    want.divisor = mGlobals.iSecondaryFactorIs;
    want.quotient = want.dividend / want.divisor;
    const QString quotient = QString::number(want.quotient);
    want.answer = {typed == "right"      ? quotient
                   : typed == "zero-led" ? "0" + quotient
                   : typed == "plus1"    ? QString::number(want.quotient + 1)
                                         : typed};
    want.right = right;
    want.step = right ? QString() : QStringLiteral("answer");
    want.ms = ms;
    m_elapsed += ms;
    w->EditField1->setText(want.answer.first());
    w->PushButton1->click();
    if (!right && Windows::find<MainWindow>() == w) {
        // The feedback panel offers "OK" once it has shown the working.
        for (int i = 0; i < 20 && !w->PushButton2->isEnabled(); ++i)
            w->Timer2_Action();
        w->PushButton2->click();
    }
    TestSupport::settle();
    return want;
}

ProblemDetail tst_roundreport::answerLong(const QString &wrongBlank, qint64 ms)
{
    LongDivisionWindow *w = Windows::find<MainWindow2>();
    if (!w)
        w = Windows::find<MainWindow3>();
    if (!w)
        return {};
    const bool remainders = qobject_cast<MainWindow3 *>(w) != nullptr;
    ProblemDetail want;
    want.dividend = mGlobals.iPrimaryFactorIs;
    want.divisor = mGlobals.iSecondaryFactorIs;
    want.quotient = want.dividend / want.divisor;
    want.remainder = remainders ? want.dividend % want.divisor : 0;
    for (const QString &blank : remainders ? remainderBlanks : longBlanks) {
        const QString right = TestSupport::want(blank);
        const QString typed = blank != wrongBlank ? right : right == "7" ? "8" : "7";
        w->findChild<QLineEdit *>(blank)->setText(typed);
        want.answer.append(typed);
    }
    want.right = wrongBlank.isEmpty();
    want.step = stepOfBlank.value(wrongBlank);
    want.ms = ms;
    m_elapsed += ms;
    w->PushButton1->click(); // Check My Work
    if (!want.right) {
        w->PushButton2->click(); // Show Correct Answer
        w->PushButton2->click(); // Continue
    }
    TestSupport::settle();
    return want;
}

void tst_roundreport::playSimpleRound(int answers)
{
    for (int i = 0; i < answers; ++i)
        answerSimple("right", true, 1000);
}

void tst_roundreport::closeResults(const QString &how, const QString &name)
{
    EndGame *w = Windows::find<EndGame>();
    QVERIFY(w);
    w->EditField1->setText(name);
    if (how == "again")
        w->BevelButton2->click();
    else
        w->BevelButton3->click(); // Quit
    TestSupport::settle();
}

void tst_roundreport::whatGoesOutWhen_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("how"); // "again" or "quit" from the results window, or "ended"
    QTest::addColumn<int>("reports");
    QTest::addColumn<QString>("detail"); // the outcome of the one detail sent, or "" for none

    for (const char *how : {"again", "quit", "ended"}) {
        const bool finished = QByteArray(how) != "ended";
        QTest::addRow("no key file, %s", how) << Key::None << how << 0 << "";
        QTest::addRow("passphrase too short, %s", how) << Key::ShortPassphrase << how << 0 << "";
        QTest::addRow("group only, %s", how) << Key::GroupOnly << how << (finished ? 1 : 0) << "";
        QTest::addRow("passphrase, %s", how)
            << Key::Passphrase << how << 0 << (finished ? "finished" : "ended");
    }
}

// Without a passphrase a finished round sends its plain report as it always has, and an ended one
// nothing; with one, the round's detail goes out in place of the plain report, for an ended round
// as well. Quitting afterwards sends nothing more.
void tst_roundreport::whatGoesOutWhen()
{
    QFETCH(Key, key);
    QFETCH(QString, how);
    QFETCH(int, reports);
    QFETCH(QString, detail);
    startProgram(key);
    begin("RadioButton1");
    QString record;
    if (how == "ended") {
        answerSimple("right", true, 1000);
        answerSimple("100", false, 1000);
        MainWindow *w = Windows::find<MainWindow>();
        QVERIFY(w);
        w->_FileEndThisRound_Action();
        TestSupport::settle();
        QVERIFY(Windows::find<chooseLevel>());
    } else {
        playSimpleRound(10);
        EndGame *w = Windows::find<EndGame>();
        QVERIFY(w);
        w->EditField1->setText("Ann");
        record = mBuildReportRecord("Ann", w->StaticText1->text(), w->StaticText2->text(),
                                    w->StaticText3->text(), w->StaticText4->text());
        closeResults(how, "Ann");
    }
    App::mQuit();
    TestSupport::settle();

    QCOMPARE(reportsSent().size(), reports);
    if (reports)
        QCOMPARE(reportsSent().first(), group + ": " + record);
    QCOMPARE(detailsSent().size(), detail.isEmpty() ? 0 : 1);
    if (detail.isEmpty())
        return;
    const TestSupport::SentDetail &sent = detailsSent().first();
    QCOMPARE(sent.group, group);
    QVERIFY2(sent.parsed.detail, RoundDetailBody::refusalName(sent.parsed.refusal));
    QCOMPARE(sent.parsed.detail->outcome, detail);
    QCOMPARE(sent.parsed.detail->id, Round::current().id());
    if (detail == "finished") {
        // The detail carries exactly the record the plain report would have carried.
        QCOMPARE(sent.parsed.detail->pupil, QString("Ann"));
        QCOMPARE(sent.parsed.detail->record, record);
        QCOMPARE(sent.parsed.detail->problems.size(), 10);
    } else {
        QCOMPARE(sent.parsed.detail->pupil, QString());
        QCOMPARE(sent.parsed.detail->problems.size(), 2);
    }
}

void tst_roundreport::detailHoldsWhatWasTyped_data()
{
    QTest::addColumn<QString>("kind");
    // One entry a problem: for simple division what is typed ("right" for the quotient) and
    // whether it is right; for long division the blank typed wrong ("" for none).
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QList<bool>>("right");

    QTest::newRow("simple division") << "RadioButton1"
                                     << QStringList{"right", "xyz",   "zero-led", "plus1", "right",
                                                    "4.5",   "right", "",         "right", "-1"}
                                     << QList<bool>{true,  false, true, false, true,
                                                    false, true,  true, true,  false};
    QTest::newRow("long division") << "RadioButton2" << QStringList{"", "EditField1", "", "", "EditField3",
                                                                    "", "EditField5", "", "", "EditField4"}
                                   << QList<bool>{};
    QTest::newRow("long division with remainders")
        << "RadioButton17"
        << QStringList{"EditField7", "", "EditField2", "", "", "EditField6", "", "", "EditField7", ""}
        << QList<bool>{};
}

// The detail of a finished round holds every problem asked, in order, with what was typed, whether
// it was right, the first wrong step and the time it took; and the round's own facts.
void tst_roundreport::detailHoldsWhatWasTyped()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, typed);
    QFETCH(QList<bool>, right);
    startProgram(Key::Passphrase);
    const QDateTime began = m_now;
    begin(kind);
    // 83 seconds on the round clock.
    DrillWindow *drill = drillWindow();
    QVERIFY(drill);
    for (int i = 0; i < 83; ++i)
        drill->Timer1_Action();
    QList<ProblemDetail> want;
    int score = 0;
    for (int i = 0; i < typed.size(); ++i) {
        const qint64 ms = 1500 + 250 * i;
        m_now = m_now.addSecs(2);
        if (kind == "RadioButton1") {
            if (typed[i].isEmpty()) {
                // An empty answer is no answer: nothing is recorded, the problem stays.
                Windows::find<MainWindow>()->PushButton1->click();
                m_elapsed += 700;
                want.append(answerSimple("right", true, ms - 700));
                want.last().ms = ms;
            } else {
                want.append(answerSimple(typed[i], right[i], ms));
            }
        } else {
            want.append(answerLong(typed[i], ms));
        }
        score += want.last().right ? 1 : 0;
    }
    const QDateTime finished = m_now;
    QVERIFY(Windows::find<EndGame>());
    closeResults("again", "Bo");

    QCOMPARE(detailsSent().size(), 1);
    const std::optional<RoundDetail> &d = detailsSent().first().parsed.detail;
    QVERIFY2(d, RoundDetailBody::refusalName(detailsSent().first().parsed.refusal));
    QCOMPARE(d->problems.size(), want.size());
    for (qsizetype i = 0; i < want.size(); ++i) {
        const ProblemDetail &got = d->problems[i];
        QVERIFY2(got == want[i],
                 qPrintable(QString("problem %1: %2/%3 typed %4 (%5, step %6, %7 ms); expected "
                                    "%8/%9 typed %10 (%11, step %12, %13 ms)")
                                .arg(i)
                                .arg(got.dividend)
                                .arg(got.divisor)
                                .arg(got.answer.join('|'))
                                .arg(got.right)
                                .arg(got.step)
                                .arg(got.ms)
                                .arg(want[i].dividend)
                                .arg(want[i].divisor)
                                .arg(want[i].answer.join('|'))
                                .arg(want[i].right)
                                .arg(want[i].step)
                                .arg(want[i].ms)));
    }
    const QString mode = kind == "RadioButton1"   ? "simple"
                         : kind == "RadioButton2" ? "long"
                                                  : "longwremainders";
    QCOMPARE(d->kind, mode);
    QCOMPARE(d->pupil, QString("Bo"));
    QCOMPARE(d->outcome, QString("finished"));
    QCOMPARE(d->total, 10);
    QCOMPARE(d->score, score);
    QVERIFY(score < 10 && score > 0);
    QCOMPARE(d->seconds, 83u);
    QCOMPARE(d->clock, true);
    QCOMPARE(d->practice, false);
    QCOMPARE(d->started, began);
    QCOMPARE(d->ended, finished);
    QCOMPARE(d->host, QSysInfo::machineHostName());
    QCOMPARE(d->app, QString("3.3"));
    QVERIFY(d->record.startsWith("Bo,Zorvadi 3.3,You scored " + QString::number(score) +
                                 " out of 10 questions " + *ResultTexts::practiceLine(mode) +
                                 " Your time was 1:23., "));
    QVERIFY(reportsSent().isEmpty());
}

// A round ended from the menu goes out as it stood: the problems answered so far, no name, and the
// record its results window would have carried, dated when it ended.
void tst_roundreport::endedRoundGoesOutAsItStood()
{
    startProgram(Key::Passphrase);
    begin("RadioButton17");
    const ProblemDetail first = answerLong("", 4000);
    const ProblemDetail second = answerLong("EditField3", 9000);
    for (int i = 0; i < 65; ++i)
        Windows::find<MainWindow3>()->Timer1_Action();
    m_now = QDateTime(QDate(2026, 1, 2), QTime(15, 4, 7));
    const QDateTime endedAt = m_now;
    Windows::find<MainWindow3>()->_FileEndThisRound_Action();
    m_now = m_now.addSecs(600); // later steps see another time
    TestSupport::settle();
    QVERIFY(Windows::find<chooseLevel>());
    App::mQuit();

    QCOMPARE(detailsSent().size(), 1);
    const std::optional<RoundDetail> &d = detailsSent().first().parsed.detail;
    QVERIFY(d);
    QCOMPARE(d->outcome, QString("ended"));
    QCOMPARE(d->pupil, QString());
    QCOMPARE(d->record,
             QString("NoName,Zorvadi 3.3,You scored 1 out of 10 questions practicing long division with "
                     "remainders. Your time was 1:05., 02.01.26  15:04"));
    QCOMPARE(d->ended, endedAt);
    QCOMPARE(d->total, 10);
    QCOMPARE(d->score, 1);
    QCOMPARE(d->seconds, 65u);
    QCOMPARE(d->problems, (QList<ProblemDetail>{first, second}));
    QVERIFY(reportsSent().isEmpty());
}

// Rounds one after the other: each detail goes out once, in the order the rounds were played,
// each with its own id, whichever way the round closed.
void tst_roundreport::eachRoundOnceInOrder()
{
    startProgram(Key::Passphrase);
    QList<QUuid> ids;
    begin("RadioButton1");
    ids.append(Round::current().id());
    playSimpleRound(10);
    closeResults("again", "first");
    begin("RadioButton2");
    ids.append(Round::current().id());
    answerLong("", 1000);
    Windows::find<MainWindow2>()->_FileEndThisRound_Action();
    TestSupport::settle();
    begin("RadioButton1");
    ids.append(Round::current().id());
    playSimpleRound(10);
    closeResults("quit", "third");
    App::mQuit();
    TestSupport::settle();

    QCOMPARE(detailsSent().size(), 3);
    QStringList outcomes, pupils;
    QList<QUuid> sentIds;
    for (const TestSupport::SentDetail &sent : detailsSent()) {
        QVERIFY(sent.parsed.detail);
        outcomes << sent.parsed.detail->outcome;
        pupils << sent.parsed.detail->pupil;
        sentIds << sent.parsed.detail->id;
    }
    QCOMPARE(sentIds, ids);
    QCOMPARE(outcomes, (QStringList{"finished", "ended", "finished"}));
    QCOMPARE(pupils, (QStringList{"first", "", "third"}));
    QVERIFY(reportsSent().isEmpty());
}

// The results window reports the round it shows, even when another round has begun before it
// closes (a round of the problems missed starts from it).
void tst_roundreport::resultsWindowReportsTheRoundItShowed()
{
    startProgram(Key::Passphrase);
    begin("RadioButton1");
    const QUuid shown = Round::current().id();
    playSimpleRound(10);
    QVERIFY(Windows::find<EndGame>());
    Round::start();
    QVERIFY(Round::current().id() != shown);
    closeResults("again", "Cy");

    QCOMPARE(detailsSent().size(), 1);
    const std::optional<RoundDetail> &d = detailsSent().first().parsed.detail;
    QVERIFY(d);
    QCOMPARE(d->id, shown);
    QCOMPARE(d->problems.size(), 10);
    QCOMPARE(d->outcome, QString("finished"));
}

void tst_roundreport::longestNameGoesOutWhole_data()
{
    QTest::addColumn<Key>("key");
    QTest::newRow("plain report") << Key::GroupOnly;
    QTest::newRow("round detail") << Key::Passphrase;
}

// The name field holds 32,767 characters: the report carries all of them, the detail too (the
// largest detail the program makes, sent in several datagrams by the socket).
void tst_roundreport::longestNameGoesOutWhole()
{
    QFETCH(Key, key);
    startProgram(key);
    begin("RadioButton1");
    playSimpleRound(10);
    EndGame *w = Windows::find<EndGame>();
    QVERIFY(w);
    const QString longest(32767, QChar(0x20ac));
    w->EditField1->setText(longest + "cut off by the field");
    QCOMPARE(w->EditField1->text(), longest);
    const QString record = mBuildReportRecord(longest, w->StaticText1->text(), w->StaticText2->text(),
                                              w->StaticText3->text(), w->StaticText4->text());
    w->BevelButton2->click();
    TestSupport::settle();

    if (key == Key::GroupOnly) {
        QCOMPARE(reportsSent(), QStringList{group + ": " + record});
        QVERIFY(mEncodeWordReverse(record).toUtf8().size() > 65507);
        return;
    }
    QCOMPARE(detailsSent().size(), 1);
    const std::optional<RoundDetail> &d = detailsSent().first().parsed.detail;
    QVERIFY2(d, RoundDetailBody::refusalName(detailsSent().first().parsed.refusal));
    QCOMPARE(d->pupil, longest);
    QCOMPARE(d->record, record);
    QVERIFY(RoundDetailBody::encode(*d).size() > 2 * 65507);
}

void tst_roundreport::classKeyIsMadeWhenTheFirstRoundBegins_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<bool>("made");
    QTest::newRow("passphrase") << Key::Passphrase << true;
    QTest::newRow("group only") << Key::GroupOnly << false;
    QTest::newRow("passphrase too short") << Key::ShortPassphrase << false;
    QTest::newRow("no key file") << Key::None << false;
}

// Making the class key takes a good fraction of a second: never while the program starts, once
// when the first round begins, and never again.
void tst_roundreport::classKeyIsMadeWhenTheFirstRoundBegins()
{
    QFETCH(Key, key);
    QFETCH(bool, made);
    startProgram(key);
    QVERIFY(Windows::find<chooseLevel>());
    QCOMPARE(TestSupport::classKeysMade(), QStringList());
    begin("RadioButton1");
    QCOMPARE(TestSupport::classKeysMade(), made ? QStringList{group} : QStringList());
    answerSimple("right", true, 1000);
    Windows::find<MainWindow>()->_FileEndThisRound_Action();
    TestSupport::settle();
    begin("RadioButton2");
    answerLong("", 1000);
    Windows::find<MainWindow2>()->_FileEndThisRound_Action();
    TestSupport::settle();
    QCOMPARE(TestSupport::classKeysMade(), made ? QStringList{group} : QStringList());
    QCOMPARE(detailsSent().size(), made ? 2 : 0);
}

// Quit closes every window at once; then the program waits for the report module's sends, with a
// deadline lingerMs after Quit, and ends with 0 once they are done.
void tst_roundreport::quitLeavesNoWindowWhileTheSendsFinish()
{
    startProgram(Key::Passphrase);
    begin("RadioButton1");
    playSimpleRound(10);
    QVERIFY(Windows::find<EndGame>());
    int waits = 0;
    qsizetype windowsWhileWaiting = -1;
    qint64 left = -1;
    bool endless = true;
    reportsFinisher.replace([&](QDeadlineTimer deadline) {
        ++waits;
        windowsWhileWaiting = Windows::openWindows().size();
        left = deadline.remainingTime();
        endless = deadline.isForever();
        return true;
    });
    Windows::find<EndGame>()->BevelButton3->click(); // Quit
    QCOMPARE(detailsSent().size(), 1);
    QCOMPARE(App::leave(0), 0);
    QCOMPARE(waits, 1);
    QCOMPARE(windowsWhileWaiting, 0);
    QVERIFY(!endless);
    QVERIFY2(left <= App::lingerMs, qPrintable(QString::number(left)));
}

int main(int argc, char **argv)
{
    App app(argc, argv); // the program's own application object, as start-up expects
    tst_roundreport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_roundreport.moc"
