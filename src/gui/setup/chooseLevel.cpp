#include "gui/setup/chooseLevel.h"

#include "core/platform/BuildConfig.h"

#include "core/state/Globals.h"
#include "gui/kit/Accessibility.h"
#include "gui/kit/Canvas.h"
#include "gui/kit/Fonts.h"
#include "gui/kit/Menu.h"
#include "gui/kit/Resources.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace
{
QRadioButton *radio(QGroupBox *box, const char *name, const QString &caption, int left, int top, int width,
                    int height)
{
    auto *b = new QRadioButton(caption, box);
    b->setObjectName(QString::fromLatin1(name));
    // Positions are given in window coordinates; the button lives inside its group box.
    b->setGeometry(left - box->x(), top - box->y(), width, height);
    b->setFont(zFont("Geneva", 18));
    return b;
}

QGroupBox *group(QWidget *parent, const char *name, const QString &caption, int left, int top, int width,
                 int height)
{
    auto *g = new QGroupBox(caption, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(left, top, width, height);
    g->setFont(zFont("Geneva", 18));
    return g;
}
// Only the chosen button of a group is a Tab stop, so Tab goes from group to group and the
// arrow keys choose inside a group. A click still moves the focus to any button.
void keepOneTabStop(QGroupBox *box)
{
    for (QRadioButton *b : box->findChildren<QRadioButton *>())
        b->setFocusPolicy(b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}
} // namespace

chooseLevel::chooseLevel()
{
    setWindowTitle(QString());
    setCentred(true);
    setContentSize(616, 265);
    // Only this window has the Read Aloud switch: it is chosen with the round's settings.
    Menu::instance().addSpeechMenu(menuBar());
    QPalette pal = content()->palette();
    pal.setColor(QPalette::Window, QColor(0x8f, 0xc3, 0xc3));
    content()->setPalette(pal);

    Canvas1 = new Canvas(content());
    Canvas1->setObjectName("Canvas1");
    Canvas1->setGeometry(-5, -6, 56, 393);
    Canvas1->setBackdrop(Resources::zorvadi_logo_vert());

    stVersionDisplay = new QLabel(QStringLiteral("v") + QString::fromLatin1(BuildConfig::version), content());
    stVersionDisplay->setObjectName("stVersionDisplay");
    stVersionDisplay->setGeometry(5, 207, 39, 20);
    stVersionDisplay->setAlignment(Qt::AlignCenter);
    stVersionDisplay->setFont(zFont("Geneva", 10));
    QPalette vp = stVersionDisplay->palette();
    vp.setColor(QPalette::WindowText, QColor(0x4c, 0x4c, 0x4c));
    stVersionDisplay->setPalette(vp);

    GroupBox1 = group(content(), "GroupBox1", tr("Number of Problems"), 76, 4, 521, 103);
    const struct {
        const char *name;
        int left, top, width;
    } numbers[12] = {
        {"RadioButton3", 97, 39, 54},   {"RadioButton4", 180, 39, 54},  {"RadioButton5", 258, 39, 54},
        {"RadioButton6", 334, 39, 54},  {"RadioButton7", 419, 39, 54},  {"RadioButton8", 497, 39, 54},
        {"RadioButton9", 97, 76, 54},   {"RadioButton10", 180, 76, 54}, {"RadioButton11", 258, 76, 54},
        {"RadioButton12", 334, 76, 54}, {"RadioButton13", 419, 76, 54}, {"RadioButton14", 497, 76, 76}};
    for (int i = 0; i < 12; ++i)
        numberButtons[i] = radio(GroupBox1, numbers[i].name, QString::number(problemCounts[i]),
                                 numbers[i].left, numbers[i].top, numbers[i].width, 20);

    GroupBox2 = group(content(), "GroupBox2", tr("Type of Problems"), 76, 119, 302, 134);
    RadioButton1 = radio(GroupBox2, "RadioButton1", tr("Simple Division"), 94, 155, 247, 20);
    RadioButton2 = radio(GroupBox2, "RadioButton2", tr("Long Division"), 94, 187, 249, 20);
    RadioButton17 = radio(GroupBox2, "RadioButton17", tr("Long with Remainders"), 94, 220, 249, 20);

    GroupBox3 = group(content(), "GroupBox3", tr("Timer"), 408, 119, 189, 79);
    RadioButton15 = radio(GroupBox3, "RadioButton15", tr("On"), 425, 159, 66, 20);
    RadioButton16 = radio(GroupBox3, "RadioButton16", tr("Off"), 505, 159, 75, 20);

    PushButton1 = new QPushButton(tr("Begin"), content());
    PushButton1->setObjectName("PushButton1");
    PushButton1->setGeometry(419, 212, 167, 31);
    PushButton1->setFont(zFont("Geneva", 18));
    setDefaultButtons({PushButton1});

    stVersionDisplay->raise();

    // What a screen reader says: the window has no title, so it carries a name of its own; the
    // choices are named by their captions and say what they choose.
    setAccessibleName(tr("Zorvadi round set-up"));
    Accessibility::setStatus(this,
                             tr("Choose the number of problems, the kind of problems and whether the clock "
                                "runs, then press Return to begin."));
    for (size_t i = 0; i < numberButtons.size(); ++i)
        Accessibility::describe(numberButtons[i], QString(),
                                tr("%n problems in the round", nullptr, problemCounts[i]));
    Accessibility::describe(GroupBox1, QString(), tr("How many problems the round has"));
    Accessibility::describe(GroupBox2, QString(), tr("Which kind of problem the round uses"));
    Accessibility::describe(GroupBox3, QString(), tr("Whether the round clock runs"));
    Accessibility::describe(RadioButton1, QString(),
                            tr("Division facts such as 72 / 9, answered with the quotient"));
    Accessibility::describe(RadioButton2, QString(),
                            tr("Long division without remainder: fill in every blank of the working"));
    Accessibility::describe(RadioButton17, QString(),
                            tr("Long division with a remainder: fill in every blank of the working"));
    Accessibility::describe(RadioButton15, QString(), tr("The round clock runs"));
    Accessibility::describe(RadioButton16, QString(), tr("The round has no clock"));
    Accessibility::describe(PushButton1, QString(), tr("Starts the round"));
    Accessibility::describe(stVersionDisplay, QString(), tr("Program version"));
    Accessibility::describe(Canvas1, "Zorvadi", tr("Program logo"));

    for (QGroupBox *box : {GroupBox1, GroupBox2, GroupBox3}) {
        keepOneTabStop(box);
        for (QRadioButton *b : box->findChildren<QRadioButton *>())
            connect(b, &QRadioButton::toggled, this, [box] { keepOneTabStop(box); });
    }

    connect(PushButton1, &QPushButton::clicked, this, &chooseLevel::PushButton1_Action);
    // The timer choice is stored when a button becomes selected, not only on a click: the
    // arrow keys and a screen reader's toggle action select it without one. The open step
    // selects the stored choice, which stores the same value again.
    connect(RadioButton15, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton15_Action();
    });
    connect(RadioButton16, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton16_Action();
    });
}

void chooseLevel::Event_Open()
{
    // 1. Every control with text takes the program's face, keeping its own size.
    for (QWidget *w : content()->findChildren<QWidget *>()) {
        if (w == Canvas1)
            continue;
        QFont f = w->font();
        f.setFamily(mGlobals.sTheFont);
        w->setFont(f);
    }
    // 2.
    stVersionDisplay->setText(QStringLiteral("v") + QString::fromLatin1(BuildConfig::version));
    // 3.
    mGlobals.score = 0;
    mGlobals.seconds = 0;
    mGlobals.minutes = 0;
    mGlobals.Hours = 0;
    // 4.
    if (mGlobals.bUserTurnedOffTimer)
        RadioButton16->setChecked(true);
    else
        RadioButton15->setChecked(true);
    // 5.
    if (mGlobals.iTotalProbs <= 10) {
        numberButtons[0]->setChecked(true);
    } else {
        for (size_t i = 0; i < problemCounts.size(); ++i)
            if (problemCounts[i] == mGlobals.iTotalProbs)
                numberButtons[i]->setChecked(true);
    }
    // 6.
    if (mGlobals.mode.compare(QLatin1String("Long"), Qt::CaseInsensitive) == 0)
        RadioButton2->setChecked(true);
    else if (mGlobals.mode == QLatin1String("longwremainders"))
        RadioButton17->setChecked(true);
    else
        RadioButton1->setChecked(true);

    // Keyboard: the window starts on the first choice. Tab goes from group to group (only the
    // selected button of a group takes Tab), the arrow keys choose inside a group, and
    // Return is "Begin".
    for (QRadioButton *b : numberButtons)
        if (b->isChecked())
            b->setFocus();
}

void chooseLevel::RadioButton15_Action()
{
    mGlobals.bUserTurnedOffTimer = false;
}

void chooseLevel::RadioButton16_Action()
{
    mGlobals.bUserTurnedOffTimer = true;
}

void chooseLevel::PushButton1_Action()
{
    play(Resources::beepSnd());
    for (size_t i = 0; i < numberButtons.size(); ++i) {
        if (numberButtons[i]->isChecked()) {
            mGlobals.iTotalProbs = problemCounts[i];
            break;
        }
    }
    mGlobals.iRemainingProbs = mGlobals.iTotalProbs;
    if (RadioButton1->isChecked())
        mGlobals.mode = QStringLiteral("simple");
    else if (RadioButton2->isChecked())
        mGlobals.mode = QStringLiteral("long");
    else if (RadioButton17->isChecked())
        mGlobals.mode = QStringLiteral("longwremainders");
    mGlobals.isTimerOn = RadioButton15->isChecked();

    emit roundSetUp(); // the drill window for the mode opens
    close();
}

void chooseLevel::Event_Close() {}
