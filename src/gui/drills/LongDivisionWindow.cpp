/*
 * Builds and runs the long-division drill window from a LongDivisionLayout, which places the
 * labels, bracket, rules, placard, buttons and blanks, each blank tagged with its Blank. The
 * blanks sit in m_blanks and their Blanks in m_places in the same order, so an index means the
 * same blank for checking, correcting and screen-reader names. Event_Open joins or starts the
 * round and loads a problem. PushButton1_Action checks the work through Round. After a wrong
 * answer, PushButton2_Action first shows the corrected working, then moves on: to the next problem
 * here, to another drill window, or to the end of the round.
 */
#include "gui/drills/LongDivisionWindow.h"

#include "core/speech/Phrases.h"
#include "core/speech/Speech.h"
#include "core/state/Globals.h"

#include "gui/kit/Accessibility.h"
#include "gui/kit/Canvas.h"
#include "gui/kit/Controls.h"
#include "gui/kit/Fonts.h"
#include "gui/kit/MessageBox.h"
#include "gui/kit/Resources.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace
{

// Sets one colour role in every colour group.
void setColour(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    QPalette pal = w->palette();
    pal.setColor(role, colour);
    w->setPalette(pal);
}

QLineEdit *makeBlank(QWidget *parent, const BlankPlace &place)
{
    // The object name comes from the layout so that blank() can find the field by name later. The
    // text is black on a white base.
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(place.name));
    e->setGeometry(place.place);
    e->setMaxLength(place.maxLength);
    e->setFont(zFont("Geneva", 32));
    e->setFrame(true);
    e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    e->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Text, LongDivisionWindow::black);
    pal.setColor(QPalette::Base, Qt::white);
    e->setPalette(pal);
    return e;
}

// What a screen reader says for a blank: its place in the written working.
struct SpokenPlace {
    Blank blank;
    // Both texts are only marked for translation here, because QT_TRANSLATE_NOOP leaves the string
    // unchanged. The constructor passes them through tr, so their context must stay
    // "LongDivisionWindow".
    const char *name;
    const char *description;
};

const SpokenPlace kSpokenPlaces[] = {
    {Blank::QuotientTens, QT_TRANSLATE_NOOP("LongDivisionWindow", "quotient, tens digit"),
     QT_TRANSLATE_NOOP("LongDivisionWindow",
                       "The tens digit of the quotient, above the dividend's tens digit")},
    {Blank::QuotientOnes, QT_TRANSLATE_NOOP("LongDivisionWindow", "quotient, ones digit"),
     QT_TRANSLATE_NOOP("LongDivisionWindow",
                       "The ones digit of the quotient, above the dividend's ones digit")},
    {Blank::FirstProduct, QT_TRANSLATE_NOOP("LongDivisionWindow", "first product"),
     QT_TRANSLATE_NOOP("LongDivisionWindow",
                       "The divisor times the tens digit of the quotient, under the dividend's tens digit")},
    {Blank::FirstDifference, QT_TRANSLATE_NOOP("LongDivisionWindow", "first difference"),
     QT_TRANSLATE_NOOP("LongDivisionWindow",
                       "The dividend's tens digit less the first product, with the ones digit brought down")},
    {Blank::SecondProduct, QT_TRANSLATE_NOOP("LongDivisionWindow", "second product"),
     QT_TRANSLATE_NOOP("LongDivisionWindow", "The divisor times the ones digit of the quotient")},
    {Blank::SecondDifference, QT_TRANSLATE_NOOP("LongDivisionWindow", "second difference"),
     QT_TRANSLATE_NOOP("LongDivisionWindow", "The first difference less the second product")},
    {Blank::Remainder, QT_TRANSLATE_NOOP("LongDivisionWindow", "remainder"),
     QT_TRANSLATE_NOOP("LongDivisionWindow", "The remainder, beside the quotient after the letter r")},
};

// A linear search of the table. It returns nullptr for a Blank the table lacks, and such a blank
// then gets no screen-reader name or description.
const SpokenPlace *spokenPlace(Blank blank)
{
    for (const SpokenPlace &p : kSpokenPlaces)
        if (p.blank == blank)
            return &p;
    return nullptr;
}

} // namespace

DivisionBracket::DivisionBracket(QWidget *parent) : QWidget(parent) {}

void DivisionBracket::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int b = borderWidth;
    // White fill and white bottom and right edges: on the white window only the black top
    // and left edges show, which makes the bracket over and before the dividend.
    p.fillRect(rect(), Qt::white);
    p.fillRect(QRect(0, 0, width(), b), Qt::black);
    p.fillRect(QRect(0, 0, b, height()), Qt::black);
}

Rule::Rule(QWidget *parent, int penWidth) : QWidget(parent), m_penWidth(penWidth)
{
    // A rule is drawn on the window and never takes a click away from the blanks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rule::setEnds(QPoint from, QPoint to)
{
    m_from = from;
    m_to = to;
    // The pen is centred on the line between the two ends; the widget covers the whole stroke.
    const int before = m_penWidth / 2;
    // With a pen width of 3, before is 1 and after is 2, so a rule from (100, 50) to (167, 50)
    // gets geometry covering x 99 to 169 and y 49 to 52.
    const int after = m_penWidth - before;
    setGeometry(QRect(from, to).normalized().adjusted(-before, -before, after, after));
    update();
}

void Rule::setSpan(int fromX, int toX)
{
    // Keeps the y of each end and changes only the x values, so setEnds must have placed the rule
    // first.
    setEnds(QPoint(fromX, m_from.y()), QPoint(toX, m_to.y()));
}

void Rule::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, m_penWidth, Qt::SolidLine, Qt::FlatCap));
    // Through the centres of the end pixels, reaching their outer edges: a rule from x = 100
    // to x = 167 covers the pixel columns 100 to 167.
    const QPointF offset = QPointF(0.5, 0.5) - QPointF(pos());
    QLineF line(QPointF(m_from) + offset, QPointF(m_to) + offset);
    // A zero-length line is drawn as it is, because the division by the length would otherwise be
    // by zero. Any other line grows by half a pixel at each end, so the flat caps reach the outer
    // edges.
    if (line.length() > 0) {
        const QPointF half = (line.p2() - line.p1()) / line.length() / 2;
        line = QLineF(line.p1() - half, line.p2() + half);
    }
    p.drawLine(line);
}

LongDivisionWindow::LongDivisionWindow(const LongDivisionLayout &layout) : m_kind(layout.kind)
{
    setWindowTitle(tr(layout.title));
    setContentSize(450, 331);
    setDecorations(false);
    setCentred(true);
    QWidget *c = content();
    setColour(c, QPalette::Window, Qt::white);

    Canvas1 = new Canvas(c);
    Canvas1->setObjectName("Canvas1");
    Canvas1->setGeometry(-2, -3, 21, layout.canvasHeight);
    Canvas1->setBackdrop(Resources::pSideBars());

    Rectangle1 = new DivisionBracket(c);
    Rectangle1->setObjectName("Rectangle1");
    Rectangle1->setGeometry(layout.Rectangle1);

    StaticText1 =
        makeLabel(c, "StaticText1", "**", layout.StaticText1, 32, black, Qt::AlignLeft | Qt::AlignVCenter);
    StaticText2 =
        makeLabel(c, "StaticText2", "*", layout.StaticText2, 32, black, Qt::AlignRight | Qt::AlignVCenter);

    for (const BlankPlace &place : layout.blanks) {
        // Each blank and its Blank are appended together, which keeps the indices of m_blanks and
        // m_places matched.
        m_blanks.append(makeBlank(c, place));
        m_places.push_back(place.blank);
    }
    // blank() gives nullptr for a name the layout lacks. Event_Open and PushButton2_Action call
    // EditField1->setFocus(), so every layout needs a blank named EditField1.
    EditField1 = blank("EditField1");
    EditField2 = blank("EditField2");
    EditField3 = blank("EditField3");
    EditField4 = blank("EditField4");
    EditField5 = blank("EditField5");
    EditField6 = blank("EditField6");
    // Tab walks the working in the order it is written.
    for (int i = 0; i + 1 < m_blanks.size(); ++i)
        QWidget::setTabOrder(m_blanks[i], m_blanks[i + 1]);

    Line1 = new Rule(c, Rule::defaultWidth);
    Line1->setObjectName("Line1");
    Line1->setEnds(layout.Line1.p1(), layout.Line1.p2());
    Line2 = new Rule(c, Rule::defaultWidth);
    Line2->setObjectName("Line2");
    Line2->setEnds(layout.Line2.p1(), layout.Line2.p2());

    Placard1 = new QFrame(c);
    Placard1->setObjectName("Placard1");
    Placard1->setGeometry(layout.Placard1);
    Placard1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Placard1->setLineWidth(1);
    Placard1->setAutoFillBackground(true);
    setColour(Placard1, QPalette::Window, QColor(0xdd, 0xdd, 0xdd));
    // The status labels live in the placard; their places are given in window coordinates.
    const QPoint inPlacard = -layout.Placard1.topLeft();
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QColor scoreRed(0xed, 0x18, 0x1e);
    const QColor blue(0x46, 0x18, 0xc6);
    StaticText8 = makeLabel(Placard1, "StaticText8", tr("Score:"), layout.StaticText8.translated(inPlacard),
                            12, scoreRed, left);
    StaticText9 = makeLabel(Placard1, "StaticText9", tr("Total Questions:"),
                            layout.StaticText9.translated(inPlacard), 12, blue, left);
    StaticText10 = makeLabel(Placard1, "StaticText10", tr("Questions Remaining:"),
                             layout.StaticText10.translated(inPlacard), 12, blue, left);
    StaticText11 = makeLabel(Placard1, "StaticText11", tr("Time:"), layout.StaticText11.translated(inPlacard),
                             12, blue, left);

    PushButton1 = makeButton(c, "PushButton1", tr("Check My Work"), layout.PushButton1, 12);

    StaticText3 =
        makeLabel(c, "StaticText3", tr("INCORRECT"), layout.StaticText3, 32, scoreRed, Qt::AlignCenter);
    StaticText3->hide();

    // PushButton2's label doubles as its state: PushButton2_Action compares it with
    // showCorrectAnswerText() to choose between showing the answer and going on.
    PushButton2 = makeButton(c, "PushButton2", showCorrectAnswerText(), layout.PushButton2, 12);
    PushButton2->setEnabled(false);
    PushButton2->hide();
    setDefaultButtons({PushButton1, PushButton2});

    StaticText4 =
        makeLabel(c, "StaticText4",
                  tr("Blanks that were filled incorrectly have been corrected and are displayed in red."),
                  layout.StaticText4, 10, scoreRed, Qt::AlignHCenter | Qt::AlignTop);
    StaticText4->setWordWrap(true);
    StaticText4->hide();

    BevelButton1 = makeButton(c, "BevelButton1", tr("Tip"), layout.BevelButton1, 10);
    // A click on "Tip" leaves the focus in the blank being filled; Tab still reaches it, so
    // the tips can be opened without a mouse too.
    BevelButton1->setFocusPolicy(Qt::TabFocus);

    Timer3 = new QTimer(this);
    Timer3->setObjectName("Timer3");
    // Each tick swaps the banner between red and black, so one full red-and-black cycle takes two
    // ticks, 666 ms.
    Timer3->setInterval(333);

    // What a screen reader says. The blanks say which place of the working they are; the
    // labels are named by their texts.
    for (size_t i = 0; i < m_places.size(); ++i)
        if (const SpokenPlace *p = spokenPlace(m_places[i]))
            Accessibility::describe(m_blanks[int(i)], tr(p->name), tr(p->description));
    Accessibility::describe(StaticText1, QString(), tr("The dividend"));
    Accessibility::describe(StaticText2, QString(), tr("The divisor"));
    Accessibility::describe(PushButton1, QString(),
                            tr("Checks every blank of the working; takes the Return key"));
    Accessibility::describe(
        PushButton2, QString(),
        tr("Shows the correct answer, then goes on to the next problem; takes the Return key"));
    Accessibility::describe(BevelButton1, QString(), tr("Shows tips for long division"));

    connect(PushButton1, &QPushButton::clicked, this, &LongDivisionWindow::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &LongDivisionWindow::PushButton2_Action);
    connect(BevelButton1, &QPushButton::clicked, this, &LongDivisionWindow::BevelButton1_Action);
    connect(Timer3, &QTimer::timeout, this, &LongDivisionWindow::Timer3_Action);
}

QString LongDivisionWindow::showCorrectAnswerText()
{
    // One source for this label, so the comparison in PushButton2_Action matches under any
    // translation.
    return tr("Show Correct Answer");
}

QLineEdit *LongDivisionWindow::blank(const char *name) const
{
    // A linear search by object name, so the names given in the layout must be unique.
    for (QLineEdit *b : m_blanks)
        if (b->objectName() == QLatin1String(name))
            return b;
    return nullptr;
}

QString LongDivisionWindow::expectedText(int blankIndex) const
{
    // blankIndex must be a valid index into m_places. The text comes from the problem of this
    // window's kind now on screen.
    return ::expectedText(Problem::onScreen(m_kind), m_places[size_t(blankIndex)]);
}

void LongDivisionWindow::fitBlank(QLineEdit *blank, int left, int width, int maxLength)
{
    // Keeps the blank's y and height, and changes only its left edge, its width and how many
    // characters it takes.
    blank->setGeometry(left, blank->y(), width, blank->height());
    blank->setMaxLength(maxLength);
}

void LongDivisionWindow::Event_Open()
{
    // The round must be playing before the score, the counts and the clock are read; openingScore
    // shows the score so far only for a round already under way.
    startRound();
    StaticText8->setText(openingScore());
    StaticText9->setText(totalText(mGlobals.iTotalProbs));
    StaticText10->setText(remainingText(mGlobals.iRemainingProbs));
    startClock(StaticText11);
    // The banner starts red, so the first Timer3 tick after a wrong answer turns it black.
    setColour(StaticText3, QPalette::WindowText, red);
    sayFirstProblem(loadNextProblem());
    EditField1->setFocus();
}

Problem LongDivisionWindow::loadNextProblem()
{
    mGetProblem();
    // The labels and the screen-reader status read the problem from mGlobals after mGetProblem.
    // The returned Problem is what Read Aloud speaks.
    StaticText1->setText(QString::number(mGlobals.iPrimaryFactorIs));
    StaticText2->setText(QString::number(mGlobals.iSecondaryFactorIs));
    //: %1 is the problem as a screen reader says it ("72 divided by 9").
    Accessibility::setStatus(this,
                             tr("%1: fill in every blank, then press Return.")
                                 .arg(dividedBy(mGlobals.iPrimaryFactorIs, mGlobals.iSecondaryFactorIs)));
    return Problem::onScreen(m_kind);
}

QString LongDivisionWindow::spokenAnswer() const
{
    const QString dividend = QString::number(mGlobals.iPrimaryFactorIs);
    const QString divisor = QString::number(mGlobals.iSecondaryFactorIs);
    // The quotient is rebuilt from its two digits: digits 1 and 1 give 11.
    const QString quotient = QString::number(10 * mGlobals.iAnswerDigit1 + mGlobals.iAnswerDigit2);
    // The remainder form is chosen by whether the layout has a blank named EditField7.
    if (blank("EditField7"))
        //: A problem with its answer and remainder: "92 / 8 = 11 r 4".
        return tr("%1 / %2 = %3 r %4").arg(dividend, divisor, quotient, QString::number(mGlobals.iRemainder));
    //: A problem with its answer: "81 / 3 = 27".
    return tr("%1 / %2 = %3").arg(dividend, divisor, quotient);
}

void LongDivisionWindow::clearBlanks()
{
    for (QLineEdit *b : m_blanks)
        b->clear();
}

void LongDivisionWindow::PushButton1_Action()
{
    // The first empty blank, in tab order, gets the focus after the message, and nothing is
    // checked or counted.
    for (QLineEdit *b : m_blanks) {
        if (b->text().isEmpty()) {
            MessageBox::show(tr("All blanks must be filled in."), this);
            b->setFocus();
            return;
        }
    }

    // The round checks every blank, text against text, counts the answer and keeps the score.
    QList<std::pair<Blank, QString>> filled;
    // The pairs go in m_places order, each Blank with the text typed into it.
    for (int i = 0; i < m_blanks.size(); ++i)
        filled.append({m_places[size_t(i)], m_blanks[i]->text()});
    const bool right = Round::current().answerLong(filled);
    // The remaining count is refreshed whether the answer was right or wrong.
    StaticText10->setText(remainingText(mGlobals.iRemainingProbs));

    if (right) {
        play(Resources::CorrectSnd());
        StaticText8->setText(scoreText(mGlobals.score));
        // Three ways on after a right answer. If the next problem belongs to another window, that
        // window's sayFirstProblem says "Right!" with its problem. If problems remain here, the
        // next one is loaded and spoken after "Right!". Otherwise the round finishes.
        // nextIsElsewhere is false once the round is over.
        if (nextIsElsewhere(m_kind)) {
            // The next window says "Right!" with its first problem.
            Accessibility::announce(StaticText8, tr("Right!"));
            handOver();
        } else if (!Round::current().isOver()) {
            // The old answers are cleared before the next problem is loaded, so they never sit
            // under the new numbers.
            clearBlanks();
            EditField1->setFocus();
            const Problem next = loadNextProblem();
            //: %1 is the next problem as a screen reader says it ("72 divided by 9").
            Accessibility::announce(
                StaticText8, tr("Right! Next: %1.")
                                 .arg(dividedBy(mGlobals.iPrimaryFactorIs, mGlobals.iSecondaryFactorIs)));
            Speech::say(Phrases::rightThen(next));
        } else {
            Accessibility::announce(StaticText8, tr("Right!"));
            Speech::say(Phrases::right());
            finishRound();
        }
        return;
    }

    play(Resources::WrongAnswerSnd());
    StaticText3->show();
    // Check My Work stays off until Continue, so the same working cannot be checked twice.
    // PushButton2 gets its first-stage label back.
    PushButton1->setEnabled(false);
    PushButton2->setText(showCorrectAnswerText());
    PushButton2->setEnabled(true);
    PushButton2->show();
    Timer3->start();
    // The banner blinks in red and the wrong-answer sound plays; a screen reader says it too.
    Accessibility::announce(StaticText3, tr("Not right. Press Return to show the correct answer."));
    // Read Aloud names the step that went wrong first.
    if (const std::optional<Blank> wrong = Round::current().answers().last().wrongBlank)
        Speech::say(Phrases::wrongStep(Problem::onScreen(m_kind), *wrong));
}

void LongDivisionWindow::PushButton2_Action()
{
    // First press: replace every blank whose text differs from the expected text, turn it red, and
    // lock all blanks. The button then reads "Continue", and the second press takes the other
    // branch.
    if (PushButton2->text() == showCorrectAnswerText()) {
        play(Resources::beepSnd());
        QStringList corrected;
        for (int i = 0; i < m_blanks.size(); ++i) {
            QLineEdit *b = m_blanks[i];
            const QString want = expectedText(i);
            // An exact text comparison, so any typed text other than the expected one is replaced.
            if (b->text() != want) {
                setColour(b, QPalette::Text, red);
                b->setText(want);
                b->repaint();
                corrected.append(b->accessibleName());
            }
        }
        // All blanks are locked, so the corrected working cannot be edited before Continue.
        for (QLineEdit *b : m_blanks)
            b->setReadOnly(true);
        StaticText4->show();
        PushButton2->setText(tr("Continue"));
        // The corrected blanks are shown in red; a screen reader names them.
        //: %1 is the problem with its answer ("92 / 8 = 11 r 4"), %2 the blanks corrected ("first
        //: product; remainder").
        Accessibility::announce(StaticText4,
                                tr("The correct answer was %1. Corrected: %2. Press Return to go on.")
                                    .arg(spokenAnswer(), corrected.join(tr("; "))));
        Speech::say(Phrases::correctAnswer(Problem::onScreen(m_kind)));
        return;
    }

    play(Resources::continueSnd());
    // Order matters: a finished round ends here, a next problem of another kind hands over, and
    // only otherwise is this window reset for its own next problem.
    if (Round::current().isOver()) {
        finishRound();
        return;
    }
    if (nextIsElsewhere(m_kind)) {
        handOver();
        return;
    }
    PushButton2->hide();
    PushButton2->setEnabled(false);
    PushButton1->setEnabled(true);
    PushButton2->setText(showCorrectAnswerText());
    StaticText3->hide();
    Timer3->stop();
    for (QLineEdit *b : m_blanks)
        b->setReadOnly(false);
    StaticText4->hide();
    // Only the blanks that were turned red are set back to black.
    for (QLineEdit *b : m_blanks)
        if (b->palette().color(QPalette::Text) != black)
            setColour(b, QPalette::Text, black);
    clearBlanks();
    EditField1->setFocus();
    // No "Right!" here, because the answer before this problem was wrong.
    Speech::say(Phrases::problem(loadNextProblem()));
}

void LongDivisionWindow::Timer3_Action()
{
    // A red banner turns black and a black one turns red. The Continue path stops the timer; on
    // hand-over or finish the window closes.
    const bool isBlack = StaticText3->palette().color(QPalette::WindowText) == black;
    setColour(StaticText3, QPalette::WindowText, isBlack ? red : black);
}

void LongDivisionWindow::BevelButton1_Action()
{
    // The window opens no tips itself: whatever is connected to tipRequested does.
    emit tipRequested();
}

void LongDivisionWindow::_FileEndThisRound_Action()
{
    // Abandons the round rather than finishing it, so roundFinished is not emitted; roundEnded is.
    Round::current().end();
    emit roundEnded(); // the set-up window opens
    close();
}
