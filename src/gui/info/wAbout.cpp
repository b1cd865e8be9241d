#include "gui/info/wAbout.h"

#include "core/platform/BuildConfig.h"
#include "core/report/ReportKey.h"
#include "core/state/Globals.h"
#include "gui/kit/Accessibility.h"
#include "gui/kit/Canvas.h"
#include "gui/kit/Fonts.h"
#include "gui/kit/LinkLabel.h"
#include "gui/kit/Resources.h"

#include <QDesktopServices>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>

namespace
{

// This is the colour of the window's links; it is set on each LinkLabel after the label is made.
const QColor linkRed(0xed, 0x18, 0x1e);

// A filled rectangle with a one-unit border, as the window's red bar.
class Rectangle : public QWidget
{
public:
    // The fill and the border colour are kept apart, though this window passes the same red for
    // both.
    Rectangle(const QColor &fill, const QColor &border, QWidget *parent)
        : QWidget(parent), m_fill(fill), m_border(border)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_fill);
        p.setPen(QPen(m_border, 1));
        // The outline is drawn one unit in from the right and bottom edges, so its one-unit pen
        // stays inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor m_fill;
    QColor m_border;
};

// Makes a label of type L (QLabel or LinkLabel, both built from text and parent) with the window's
// shared look. That look is plain text, top-left alignment, zFont size 10 and black text.
template <class L>
L *label(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height)
{
    auto *l = new L(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(left, top, width, height);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFont(zFont("Geneva", 10));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    return l;
}

} // namespace

wAbout::wAbout()
{
    setWindowTitle(tr("About"));
    setContentSize(450, 225);
    setDecorations(true);
    setCentred(true);
    QPalette pal = content()->palette();
    pal.setColor(QPalette::Window, Qt::white);
    content()->setPalette(pal);

    Canvas1 = new Canvas(content());
    Canvas1->setObjectName("Canvas1");
    Canvas1->setGeometry(32, 4, 396, 60);
    Canvas1->setBackdrop(Resources::KestroCompNamPict());

    // The design text carries the copyright line with the year left open.
    QString copyrightDesign = QString::fromUtf8(BuildConfig::copyright);
    // Only runs of exactly four digits between word boundaries become "----"; a run such as 12345
    // is left as it is.
    copyrightDesign.replace(QRegularExpression(QStringLiteral("\\b\\d{4}\\b")), QStringLiteral("----"));

    // The version is empty here, so the label shows the prefix alone until Event_Open fills it in.
    StaticText1 = label<QLabel>(content(), "StaticText1", versionText(QString()), 48, 61, 246, 14);
    StaticText3 = label<QLabel>(content(), "StaticText3", copyrightDesign, 48, 75, 393, 14);
    StaticText4 =
        label<QLabel>(content(), "StaticText4",
                      tr("For program updates and more information, visit us online at:"), 48, 99, 393, 14);
    // Word wrap lets a longer translation run onto a second line instead of being cut off.
    StaticText4->setWordWrap(true);
    StaticText5 = label<LinkLabel>(content(), "StaticText5", QString::fromUtf8(BuildConfig::webAddress), 48,
                                   114, 393, 14);
    StaticText5->setLinkColour(linkRed);
    StaticText6 =
        label<QLabel>(content(), "StaticText6", tr("Send questions or comments to"), 48, 139, 393, 14);
    StaticText7 = label<LinkLabel>(content(), "StaticText7", QString::fromUtf8(BuildConfig::supportMail), 48,
                                   153, 393, 14);
    StaticText7->setLinkColour(linkRed);

    Rectangle1 = new Rectangle(QColor(0xff, 0, 0), QColor(0xff, 0, 0), content());
    Rectangle1->setObjectName("Rectangle1");
    // The bar starts at x -11, so with a width of 32 only 21 units show, and its left border falls
    // outside the content.
    Rectangle1->setGeometry(-11, 0, 32, 266);

    // The "-" is a placeholder that Event_Open always replaces.
    stTalliboxInfo = label<LinkLabel>(content(), "stTalliboxInfo", "-", 49, 176, 381, 40);
    stTalliboxInfo->setWordWrap(true);

    // What a screen reader says: the links are named by their texts.
    Accessibility::describe(Canvas1, tr("Zorvadi Developers"), tr("The maker's name"));
    // A null name keeps the label's name following its text, as Accessibility::describe skips a
    // null name.
    Accessibility::describe(StaticText5, QString(), tr("Link: opens the program's web page in the browser"));
    Accessibility::describe(StaticText7, QString(), tr("Link: writes a message to the support address"));
    Accessibility::describe(stTalliboxInfo, QString(),
                            tr("Link: opens the score collector's web page in the browser"));

    // Each link's activated signal opens its own address through the matching _Action method.
    connect(StaticText5, &LinkLabel::activated, this, &wAbout::StaticText5_Action);
    connect(StaticText7, &LinkLabel::activated, this, &wAbout::StaticText7_Action);
    connect(stTalliboxInfo, &LinkLabel::activated, this, &wAbout::stTalliboxInfo_Action);
}

void wAbout::Event_Open()
{
    // 1.
    mAppearanceUpdate();
    // 2.
    StaticText1->setText(versionText(QString::fromLatin1(BuildConfig::version)));
    // 3.
    StaticText3->setText(QString::fromUtf8(BuildConfig::copyright));
    // 4.
    const TalliboxKey::Refusal refusal = ReportKey::refusal();
    // The cases are checked in order: active and private; active; a refusal other than None or
    // Missing; and otherwise the invitation with the collector's address. A missing key file
    // therefore gets the invitation, not an error.
    if (mGlobals.bTalliboxActive && ReportKey::isPrivate())
        stTalliboxInfo->setText(tr("Kestro Tallibox compatibility is active (private, detailed reports)."));
    else if (mGlobals.bTalliboxActive)
        stTalliboxInfo->setText(tr("Kestro Tallibox compatibility is active."));
    else if (refusal != TalliboxKey::Refusal::None && refusal != TalliboxKey::Refusal::Missing)
        // A teacher's key file is there but cannot be used: say why, so that it can be mended.
        stTalliboxInfo->setText(tr("Kestro Tallibox reporting is off: %1.").arg(keyFileRefusalText(refusal)));
    else
        stTalliboxInfo->setText(tr("Teachers and Parents, Collect score results from Zorvadi "
                                   "automatically with the free Kestro Tallibox.") +
                                QStringLiteral("\n") + collectorAddressShown());
}

// The constructor calls this with an empty version, so the same prefix shows before and after
// opening.
QString wAbout::versionText(const QString &version)
{
    //: Followed by the version number ("Zorvadi version 3.3"); English ends it with a blank.
    return tr("Zorvadi version ") + version;
}

// Only the family changes, to mGlobals.sTheFont. The casts let the LinkLabels sit in the same
// initializer list as the QLabels.
void wAbout::mAppearanceUpdate()
{
    // The face only; every label keeps its size (and the links their underline).
    for (QLabel *l : {StaticText1, StaticText3, StaticText4, static_cast<QLabel *>(StaticText5), StaticText6,
                      static_cast<QLabel *>(StaticText7), static_cast<QLabel *>(stTalliboxInfo)}) {
        QFont f = l->font();
        f.setFamily(mGlobals.sTheFont);
        l->setFont(f);
    }
}

void wAbout::StaticText5_Action()
{
    // This opens infoUrl, while the label shows webAddress; the two come from different
    // BuildConfig entries.
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(BuildConfig::infoUrl)));
}

void wAbout::StaticText7_Action()
{
    // The mailto: prefix makes the system open its mail program addressed to the support address.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(BuildConfig::supportMail)));
}

void wAbout::stTalliboxInfo_Action()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(BuildConfig::collectorUrl)));
}

QString wAbout::collectorAddressShown()
{
    // The address without its scheme and without a closing slash, as people write it.
    const QUrl url(QString::fromUtf8(BuildConfig::collectorUrl));
    QString shown = url.toString(QUrl::RemoveScheme | QUrl::StripTrailingSlash);
    if (shown.startsWith(QLatin1String("//")))
        shown.remove(0, 2);
    // If nothing is left, the full configured address is shown instead.
    return shown.isEmpty() ? QString::fromUtf8(BuildConfig::collectorUrl) : shown;
}
