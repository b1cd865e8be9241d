/*
 * Builds the help reader: seven section links in a column, a reading area and a link to the web
 * page. The sections table pairs each untranslated caption with a Resources function that returns
 * that section's text. sectionCaption translates a caption on demand. Clicking a link calls
 * showSection with its index, which replaces the reading area's text. Event_Open applies the font
 * settings from mGlobals and shows an opening text that belongs to no section.
 */
#include "gui/info/wHelp.h"

#include "core/platform/BuildConfig.h"
#include "core/state/Globals.h"
#include "gui/kit/Accessibility.h"
#include "gui/kit/Fonts.h"
#include "gui/kit/LinkLabel.h"
#include "gui/kit/ReadingArea.h"
#include "gui/kit/Resources.h"

#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QUrl>

namespace
{

// Each entry holds a caption kept untranslated for tr at display time, and a function that returns
// the section's text by reference.
struct Section {
    const char *caption;
    const QString &(*text)();
};

// The order of the entries is the order of the links from top to bottom and the index showSection
// takes.
const std::array<Section, wHelp::sectionCount> sections{{
    {QT_TRANSLATE_NOOP("wHelp", "General Information"), &Resources::ReadMeFirstMac1},
    {QT_TRANSLATE_NOOP("wHelp", "System Requirements"), &Resources::ReadMeFirstMac2},
    {QT_TRANSLATE_NOOP("wHelp", "What's new in this version?"), &Resources::ReadMeFirstMac3},
    {QT_TRANSLATE_NOOP("wHelp", "Frequently Asked Questions"), &Resources::ReadMeFirstMac4},
    {QT_TRANSLATE_NOOP("wHelp", "Support"), &Resources::ReadMeFirst6},
    {QT_TRANSLATE_NOOP("wHelp", "Use and Distribution"), &Resources::ReadMeFirst7},
    {QT_TRANSLATE_NOOP("wHelp", "Other Titles"), &Resources::ReadMeFirstMac8},
}};

// Sets the family and pixel size and keeps the rest of the widget's current font.
void setFace(QWidget *w, const QString &face, int pixelSize)
{
    QFont f = w->font();
    f.setFamily(face);
    f.setPixelSize(pixelSize);
    w->setFont(f);
}

} // namespace

wHelp::wHelp()
{
    setWindowTitle(tr("Help"));
    setContentSize(700, 500);
    setDecorations(true);
    QPalette pal = content()->palette();
    pal.setColor(QPalette::Window, Qt::white);
    content()->setPalette(pal);

    // Made in the order Tab walks them: the topics from the top, the text, the web address.
    for (int i = 0; i < sectionCount; ++i) {
        auto *l = new LinkLabel(sectionCaption(i), content());
        l->setObjectName(QStringLiteral("SectionLabel%1").arg(i + 1));
        // The links are 30 units apart starting at y 32, so the seventh, index 6, sits at y 212.
        l->setGeometry(20, 32 + 30 * i, 175, 20);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setFont(zFont("Geneva", 12));
        l->setLinkColour(QColor(0, 0, 0xff));
        // The lambda captures the index by value, so each link shows its own section.
        connect(l, &LinkLabel::activated, this, [this, i] { showSection(i); });
        sectionLabels[i] = l;
    }

    // The reading area is made after the links so that Tab reaches it after them, as the comment
    // above requires.
    EditField1 = makeReadingArea(content(), QRect(201, 8, 493, 461));

    // The "-" stays until mAppearanceUpdate sets the web address as the text.
    StaticText1 = new LinkLabel("-", content());
    StaticText1->setObjectName("StaticText1");
    StaticText1->setGeometry(201, 473, 493, 20);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFont(zFont("Geneva", 12));
    StaticText1->setLinkColour(QColor(0xff, 0, 0));
    connect(StaticText1, &LinkLabel::activated, this, &wHelp::StaticText1_Action);

    EditField1->setTabChangesFocus(true);
    // What a screen reader says: the links are named by their captions.
    Accessibility::describe(EditField1, tr("help text"), tr("The text of the chosen help topic"));
    Accessibility::describe(StaticText1, QString(), tr("Link: opens the program's web page in the browser"));
    for (LinkLabel *l : sectionLabels)
        Accessibility::describe(l, QString(), tr("Link: shows this help topic"));
}

void wHelp::Event_Open()
{
    // 1.
    mAppearanceUpdate();
    // 2. The opening text, shown as it was read (of a very long text, its beginning).
    showReadingText(EditField1, Resources::ReadMeFirstMac0());
}

void wHelp::mAppearanceUpdate()
{
    // The reading area and the web link get the chosen size plus 2 pixels, the section links the
    // size itself. A setting of 12 gives 14 and 12.
    setFace(EditField1, mGlobals.sTheFont, mGlobals.iTheFontSize + 2);
    setFace(StaticText1, mGlobals.sTheFont, mGlobals.iTheFontSize + 2);
    for (LinkLabel *l : sectionLabels)
        setFace(l, mGlobals.sTheFont, mGlobals.iTheFontSize);
    // The address text is set here, so it shows only once mAppearanceUpdate has run, as Event_Open
    // makes it do.
    StaticText1->setText(QString::fromUtf8(BuildConfig::webAddress));
}

void wHelp::StaticText1_Action()
{
    // This opens infoUrl, not the webAddress text the label shows.
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(BuildConfig::infoUrl)));
}

void wHelp::showSection(int index)
{
    // An index out of range does nothing and leaves the current text in place.
    if (index < 0 || index >= sectionCount)
        return;
    // The whole text is replaced; a section never adds to what was shown before.
    showReadingText(EditField1, sections[index].text());
}

QString wHelp::sectionCaption(int index)
{
    // An index out of range gives a null QString rather than a caption.
    return index >= 0 && index < sectionCount ? tr(sections[index].caption) : QString();
}
