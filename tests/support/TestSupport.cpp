#include "support/TestSupport.h"

#include "app/App.h"
#include "app/Globals.h"
#include "app/MessageBox.h"
#include "app/Windows.h"
#include "report/ScoreReport.h"
#include "resources/Resources.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>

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

QStringList &TestSupport::reportsSent()
{
    static QStringList r;
    return r;
}

void TestSupport::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSupport::resetProgram()
{
    mGlobals.bTalliboxActive = false; // no close step may report while tidying up
    for (ZWindow *w : Windows::openWindows())
        w->close();
    settle();
    mGlobals = {};
    // No test reads the key file of the computer it runs on; a test that wants one sets its own.
    App::setSystemKeyFile(QCoreApplication::applicationDirPath() + "/no-system-key-file/TalliboxKeyFile");
    soundsPlayed().clear();
    messagesShown().clear();
    reportsSent().clear();
    setReportSender([](const QString &group, const QString &scrambled) {
        reportsSent().append(group + ": " + mEncodeWordReverse(scrambled));
    });
    SoundOutput::setRecorder([](const QString &name) { soundsPlayed().append(name); });
    MessageBox::setHandler([](const QString &text) { messagesShown().append(text); });
}

QString TestSupport::want(const QString &blank)
{
    static const QHash<QString, qint32 Globals::*> field{
        {"EditField1", &Globals::iAnswerDigit1}, {"EditField4", &Globals::iAnswerDigit2},
        {"EditField2", &Globals::iFirstLine},    {"EditField3", &Globals::iSecondLine},
        {"EditField5", &Globals::iThirdLine},    {"EditField6", &Globals::iFourthLine},
        {"EditField7", &Globals::iRemainder}};
    return QString::number(mGlobals.*field.value(blank));
}
