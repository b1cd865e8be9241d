/*
 * Keeps the recorders that stand in for the program's outside effects, and returns the program to
 * a known state between tests. Each recorder is a function-local list that outlives single tests.
 * resetProgram closes the windows and restores the real seams, wipes the program state and the
 * recorders, then points the seams at the recorders again. settle delivers pending events and
 * deferred deletions, and want reads the expected digits of a long-division blank from the program
 * state.
 */
#include "support/TestSupport.h"

#include "core/report/ReportKey.h"
#include "core/report/RoundReport.h"
#include "core/report/ScoreReport.h"
#include "core/round/Round.h"
#include "core/speech/Speech.h"
#include "core/state/Globals.h"
#include "gui/kit/MessageBox.h"
#include "gui/kit/Resources.h"
#include "gui/kit/Windows.h"
#include "shell/App.h"
#include "shell/Flow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>

// Each recorder is a function-local static, built on first use and emptied only by resetProgram.
QStringList &TestSupport::soundsPlayed()
{
    static QStringList s;
    return s;
}

QStringList &TestSupport::messagesShown()
{
    static QStringList m;
    return m;
}

QStringList &TestSupport::windowsClosed()
{
    static QStringList w;
    return w;
}

QStringList &TestSupport::spoken()
{
    static QStringList s;
    return s;
}

QStringList &TestSupport::reportsSent()
{
    static QStringList r;
    return r;
}

QList<TestSupport::SentDetail> &TestSupport::detailsSent()
{
    static QList<SentDetail> d;
    return d;
}

QStringList &TestSupport::classKeysMade()
{
    static QStringList k;
    return k;
}

void TestSupport::settle()
{
    // processEvents does not deliver deferred deletions at this level, so they are sent directly.
    // The second pass catches deletions posted by the events just processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSupport::resetProgram()
{
    mGlobals.bTalliboxActive = false; // no close step may report while tidying up
    for (ZWindow *w : Windows::openWindows())
        w->close();
    // Closed windows are deleted before the state they might touch is wiped.
    settle();
    // Every effect real again, then the recorders below in place of sound, message boxes,
    // reports, speech and the record of closed windows.
    Seams::restoreAll();
    mGlobals = {};
    ReportKey::keep(TalliboxKey());
    Round::reset();
    App::resetReadAloud();
    // The windows say what happened; the program's flow decides which window comes next.
    Flow::install();
    // No test reads the key file of the computer it runs on; a test that wants one sets its own.
    App::systemKeyFile.replace([f = QString(QCoreApplication::applicationDirPath() +
                                            "/no-system-key-file/TalliboxKeyFile")] { return f; });
    // The recorders are emptied before the new seams start writing to them.
    soundsPlayed().clear();
    messagesShown().clear();
    reportsSent().clear();
    detailsSent().clear();
    classKeysMade().clear();
    windowsClosed().clear();
    spoken().clear();
    Speech::output.replace([](const QString &text) { spoken().append(text); });
    Speech::openVoice.replace([] { return std::optional<QString>(); });
    reportSender.replace([](const QString &group, const QString &scrambled) {
        // The scrambled record is unscrambled with mEncodeWordReverse, so tests compare plain
        // text.
        reportsSent().append(group + ": " + mEncodeWordReverse(scrambled));
    });
    detailSender.replace([](const QString &group, const QByteArray &body) {
        // The body is kept parsed, the way a collector would read it.
        detailsSent().append({group, RoundDetailBody::parse(body)});
    });
    // The passphrase argument is ignored on purpose, so it never reaches a recorder.
    classKeyMaker.replace([](const QString &group, const QString &) { classKeysMade().append(group); });
    SoundOutput::play.replace([](Sound &sound) { soundsPlayed().append(sound.name()); });
    MessageBox::box.replace([](const QString &text, QWidget *) { messagesShown().append(text); });
    ZWindow::closeStepRun.replace([](ZWindow *window) { windowsClosed().append(window->windowName()); });
}

QString TestSupport::want(const QString &blank)
{
    // Maps blank names to pointers-to-member of Globals, built once: EditField4, for example,
    // reads iAnswerDigit2.
    static const QHash<QString, qint32 Globals::*> field{
        {"EditField1", &Globals::iAnswerDigit1}, {"EditField4", &Globals::iAnswerDigit2},
        {"EditField2", &Globals::iFirstLine},    {"EditField3", &Globals::iSecondLine},
        {"EditField5", &Globals::iThirdLine},    {"EditField6", &Globals::iFourthLine},
        {"EditField7", &Globals::iRemainder}};
    // blank must be one of the seven names listed above.
    return QString::number(mGlobals.*field.value(blank));
}
