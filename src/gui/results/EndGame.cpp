#include "gui/results/EndGame.h"

#include "core/platform/Clock.h"
#include "core/report/RoundReport.h"
#include "core/report/ScoreReport.h"
#include "core/round/ResultTexts.h"
#include "core/round/Round.h"
#include "core/state/Globals.h"
#include "gui/kit/Accessibility.h"
#include "gui/kit/Canvas.h"
#include "gui/kit/Controls.h"
#include "gui/kit/Fonts.h"
#include "gui/kit/Resources.h"
#include "gui/results/Certificate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

constexpr int kWidth = 487;
constexpr int kShort = 197;
constexpr int kNameSection = 302;
// "Practise Mistakes" stands in the row below "Print", "Again" and "Quit", right-aligned under
// "Quit": the row of "Your name:", whose text leaves that side free. It keeps that place in both
// forms, so the name section's window is as tall as ever and the short form grows by the row;
// every other control keeps its place.
constexpr QRect kPractise(234, 194, 200, 31);
constexpr int kShortWithPractise = 194 + 31 + 15; // the design's margin below the last row

// What the score report carries: the result lines in English, whatever the window shows.
constexpr ResultTexts::Words Recorded = ResultTexts::Words::Recorded;

} // namespace

EndGame::EndGame()
{
    setWindowTitle(tr("Zorvadi Results"));
    setDecorations(false);
    setCentred(true);
    setContentSize(kWidth, kShort);
    QPalette pal = content()->palette();
    pal.setColor(QPalette::Window, Qt::white);
    content()->setPalette(pal);

    QWidget *c = content();
    Canvas1 = new Canvas(c);
    Canvas1->setObjectName("Canvas1");
    Canvas1->setGeometry(-8, -6, 20, 310);
    Canvas1->setBackdrop(Resources::pSideBars());
    Canvas2 = new Canvas(c);
    Canvas2->setObjectName("Canvas2");
    Canvas2->setGeometry(152, 15, 178, 156);
    Canvas2->setBackdrop(Resources::pResultsGraphic());

    StaticText1 = makeLabel(c, "StaticText1", ResultTexts::initialScoreLine(), QRect(17, 15, 464, 30), 24,
                            Qt::black, Qt::AlignHCenter);
    StaticText2 = makeLabel(c, "StaticText2", ResultTexts::initialPracticeLine(), QRect(17, 50, 464, 60), 24,
                            Qt::black, Qt::AlignHCenter);
    StaticText2->setWordWrap(true);
    StaticText3 = makeLabel(c, "StaticText3", ResultTexts::initialTimeLine(), QRect(17, 114, 464, 30), 24,
                            Qt::black, Qt::AlignHCenter);

    BevelButton1 = makeButton(c, "BevelButton1", tr("Print"), QRect(52, 151, 92, 31), 18);
    BevelButton2 = makeButton(c, "BevelButton2", tr("Again"), QRect(197, 151, 92, 31), 18);
    BevelButton3 = makeButton(c, "BevelButton3", tr("Quit"), QRect(342, 151, 92, 31), 18);

    StaticText5 =
        makeLabel(c, "StaticText5", tr("Your name:"), QRect(51, 194, 246, 30), 24, Qt::black, Qt::AlignLeft);
    EditField1 = new QLineEdit(c);
    EditField1->setObjectName("EditField1");
    EditField1->setGeometry(52, 228, 383, 30);
    EditField1->setFont(zFont("Geneva", 24));
    EditField1->setEnabled(false);
    StaticText4 =
        makeLabel(c, "StaticText4", m_dateLine, QRect(53, 263, 277, 30), 24, Qt::black, Qt::AlignLeft);
    BevelButton4 = makeButton(c, "BevelButton4", tr("Print"), QRect(342, 263, 92, 31), 18);
    BevelButton4->setEnabled(false);

    BevelButton5 = makeButton(c, "BevelButton5", tr("Practise Mistakes"), kPractise, 18);
    BevelButton5->hide();
    // Tab reaches it after "Quit", as the rows lie on the screen.
    QWidget::setTabOrder(BevelButton3, BevelButton5);
    QWidget::setTabOrder(BevelButton5, EditField1);

    // Hidden buttons outside the window: the first "Print" and Return press them.
    PushButton3 = makeButton(c, "PushButton3", tr("Print"), QRect(536, 314, 69, 20), 12);
    PushButton4 = makeButton(c, "PushButton4", tr("OK"), QRect(536, 478, 69, 20), 12);
    PushButton3->setFocusPolicy(Qt::NoFocus);
    PushButton4->setFocusPolicy(Qt::NoFocus);
    PushButton4->setEnabled(false);
    setDefaultButtons({PushButton4});

    // The results graphic lies behind the result lines.
    Canvas2->lower();

    // What a screen reader says. The result lines are named by their texts; the buttons by
    // their captions, and the two "Print" buttons say which step of printing they are.
    StaticText5->setBuddy(EditField1);
    Accessibility::describe(EditField1, tr("your name"), tr("The name printed on the certificate"));
    Accessibility::describe(StaticText4, QString(), tr("Date and time of the results"));
    Accessibility::describe(BevelButton1, QString(), tr("Opens the name section, to print a certificate"));
    Accessibility::describe(BevelButton2, QString(), tr("Sets up another round"));
    Accessibility::describe(BevelButton3, QString(), tr("Quits Zorvadi"));
    Accessibility::describe(BevelButton4, QString(), tr("Prints the certificate"));
    Accessibility::describe(BevelButton5, QString(),
                            tr("Starts a round of the problems you answered wrongly, in a new order"));
    Accessibility::describe(PushButton3, QString(), tr("Opens the name section"));
    Accessibility::describe(PushButton4, QString(), tr("Prints the certificate; takes the Return key"));

    connect(BevelButton1, &QPushButton::clicked, this, &EndGame::BevelButton1_Action);
    connect(PushButton3, &QPushButton::clicked, this, &EndGame::PushButton3_Action);
    connect(BevelButton4, &QPushButton::clicked, this, &EndGame::BevelButton4_Action);
    connect(PushButton4, &QPushButton::clicked, this, &EndGame::PushButton4_Action);
    connect(BevelButton2, &QPushButton::clicked, this, &EndGame::BevelButton2_Action);
    connect(BevelButton3, &QPushButton::clicked, this, &EndGame::BevelButton3_Action);
    connect(BevelButton5, &QPushButton::clicked, this, &EndGame::BevelButton5_Action);
}

void EndGame::Event_Open()
{
    // A finished round with wrong answers offers them again.
    const Round &round = Round::current();
    m_mistakes = round.outcome() == Round::Outcome::Finished && !round.wrongAnswers().isEmpty();
    BevelButton5->setVisible(m_mistakes);
    setForm(false);
    // The round's results as it finished; a line it does not fill keeps its initial text.
    m_results = round.results();
    // The round itself as well, for its report when the window closes, whatever starts meanwhile.
    m_round.emplace(round);
    StaticText1->setText(m_results.scoreLine());
    StaticText2->setText(m_results.practiceLine());
    StaticText3->setText(m_results.timeLine());
    StaticText3->setVisible(m_results.clock);
    QString results = m_results.scoreLine() + ", " + m_results.practiceLine();
    if (m_results.clock)
        results += " " + m_results.timeLine();
    Accessibility::setStatus(this, results);
    if (mGlobals.bTalliboxActive) {
        // With reporting on the name section opens at once, and only once.
        BevelButton1->hide();
        PushButton3->click();
    }
    play(Resources::chime());
}

void EndGame::BevelButton1_Action()
{
    PushButton3->click();
}

void EndGame::PushButton3_Action()
{
    setForm(true);
    EditField1->setEnabled(true);
    PushButton4->setEnabled(true);
    BevelButton4->setEnabled(true);
    m_dateLine = ResultTexts::dateLine(Clock::now());
    StaticText4->setText(m_dateLine);
    EditField1->setFocus();
    PushButton3->hide();
}

void EndGame::BevelButton4_Action()
{
    PushButton4->click();
}

void EndGame::PushButton4_Action()
{
    CertificateData data;
    data.name = EditField1->text();
    data.dateLine = m_dateLine;
    data.scoreLine = m_results.scoreLine();
    data.practiceLine = m_results.practiceLine();
    data.timeLine = m_results.timeLine();
    data.timerOn = m_results.clock;
    data.perfect = m_results.perfect();
    Certificate::print(data);
    // The print dialog has no parent window: give the keyboard back to this one, so that
    // "Again" and "Quit" can still be reached without the mouse.
    activateWindow();
    // Printed or cancelled, the window goes back to its short form; the name stays.
    setShortForm();
}

void EndGame::setForm(bool nameSection)
{
    if (!m_mistakes) {
        setContentSize(kWidth, nameSection ? kNameSection : kShort);
        return;
    }
    // The short form now reaches into the name section's first row: its controls are hidden
    // there rather than cut off by the window's edge.
    for (QWidget *w : {static_cast<QWidget *>(StaticText5), static_cast<QWidget *>(EditField1),
                       static_cast<QWidget *>(StaticText4), static_cast<QWidget *>(BevelButton4)})
        w->setVisible(nameSection);
    setContentSize(kWidth, nameSection ? kNameSection : kShortWithPractise);
}

void EndGame::setShortForm()
{
    setForm(false);
    PushButton3->show();
    PushButton4->setEnabled(false);
    BevelButton4->setEnabled(false);
}

void EndGame::BevelButton2_Action()
{
    emit againChosen(); // the set-up window opens
    close();
}

void EndGame::BevelButton3_Action()
{
    emit quitChosen();
}

void EndGame::BevelButton5_Action()
{
    // This window closes first, so that its close step reports the round it shows; then the
    // practice round starts.
    close();
    emit practiseChosen();
}

void EndGame::Event_Close()
{
    if (mGlobals.bTalliboxActive)
        mSendRoundReport(m_round ? *m_round : Round::current(), EditField1->text(),
                         mBuildReportRecord(EditField1->text(), m_results.scoreLine(Recorded),
                                            m_results.practiceLine(Recorded), m_results.timeLine(Recorded),
                                            m_dateLine));
}
