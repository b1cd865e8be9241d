/*
 * Shrinks and wraps the texts of labels, buttons and group-box titles until they fit their
 * controls, by filtering the paint events of each watched control. watch() registers a window's
 * text controls with one application-wide Fitter, which records each control's design font and
 * wrapping. A FontChange that fitting did not cause replaces that design. While fitting is
 * enabled, each paint runs fit(), which does nothing if the text and size are the ones last
 * fitted. Otherwise it keeps the design if it fits, or steps the pixel size down to the floor,
 * turning on wrapping for labels tall enough for two lines.
 */
#include "gui/kit/TextFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <climits>

namespace
{

bool &enabled()
{
    static bool on = true;
    return on;
}

bool isTextControl(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QGroupBox *>(w);
}

QString textOf(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return QString();
}

// Where a label lays out its text: inside its frame, margin and indent.
QRect labelArea(const QLabel *l, const QFont &font)
{
    QRect r = l->contentsRect();
    const int m = l->margin();
    r.adjust(m, m, -m, -m);
    int indent = l->indent();
    // A negative indent on a framed label becomes half the width of 'x', as QLabel does, but
    // measured in the candidate font so each tried size gets its own indent.
    if (indent < 0 && l->frameWidth() > 0)
        indent = QFontMetrics(font).horizontalAdvance(u'x') / 2;
    // Only the sides the alignment points to give up the indent; a horizontally centred label
    // keeps its full width.
    if (indent > 0) {
        const Qt::Alignment a = l->alignment();
        if (a & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (a & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

// Whether the label has the height for a second line in this font.
bool roomForTwoLines(const QLabel *l, const QFont &font)
{
    const QFontMetrics fm(font);
    // For example, a font with height 15 and line spacing 16 needs an area at least 31 pixels
    // tall.
    return fm.height() + fm.lineSpacing() <= labelArea(l, font).height();
}

bool labelFits(const QLabel *l, const QFont &font, bool wrap)
{
    const QFontMetrics fm(font);
    const QRect area = labelArea(l, font);
    const int flags = Qt::TextExpandTabs | (wrap ? Qt::TextWordWrap : 0);
    // The height is practically unlimited, so the rectangle reports the full height the text needs
    // at this width.
    const QRect needed = fm.boundingRect(QRect(0, 0, area.width(), INT_MAX / 4), flags, l->text());
    // A single line may be as tall as its box or a little taller (the design's boxes are as tall
    // as the face's size); a text of several lines must fit the box.
    const int oneLine =
        fm.boundingRect(QRect(0, 0, INT_MAX / 4, INT_MAX / 4), 0, QStringLiteral("Xg")).height();
    // The width test also catches a single word wider than the area, which wrapping cannot break.
    return needed.width() <= area.width() && needed.height() <= qMax(area.height(), oneLine);
}

bool buttonFits(const QAbstractButton *b, const QFont &font)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.fontMetrics = QFontMetrics(font);
    option.text = b->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int padding = 0;
    if (qobject_cast<const QRadioButton *>(b)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QCheckBox *>(b)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (auto *p = qobject_cast<const QPushButton *>(b)) {
        // The default and auto-default features are set so the style measures the same frame the
        // button is drawn with.
        if (p->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (p->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        // The text keeps clear of the bevel.
        padding = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b) / 2;
    }
    const QRect room = b->style()->subElementRect(contents, &option, b);
    // TextShowMnemonic keeps the '&' marker out of the measured width.
    return option.fontMetrics.size(Qt::TextShowMnemonic, b->text()).width() + 2 * padding <= room.width();
}

bool groupTitleFits(const QGroupBox *g, const QFont &font)
{
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.fontMetrics = QFontMetrics(font);
    option.text = g->title();
    option.textAlignment = g->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    if (g->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
    // The title fits only if its whole label rectangle lies inside the box.
    return g->rect().contains(title);
}

bool fits(const QWidget *w, const QFont &font, bool wrap)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return labelFits(l, font, wrap);
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return buttonFits(b, font);
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return groupTitleFits(g, font);
    // Any other widget counts as fitting and is never shrunk.
    return true;
}

class Fitter : public QObject
{
public:
    using QObject::QObject;

    // What fitting keeps for each control: its design, and what it was last fitted for. Painting
    // is frequent (the round clock, every second), so a control already fitted for its text and
    // size costs a comparison and nothing more.
    struct State {
        QFont design;
        bool designWrap = false;
        bool fitted = false;
        QString text; // fitted for this text ...
        QSize size;   // ... in this size
    };

    void watchControl(QWidget *w)
    {
        // A control already watched keeps its first recorded design, so watch() can run again
        // without effect.
        if (m_states.contains(w))
            return;
        auto *l = qobject_cast<QLabel *>(w);
        m_states.insert(w, State{w->font(), l && l->wordWrap()});
        w->installEventFilter(this);
        // Dropping the entry on destruction keeps a later widget at the same address from
        // inheriting this state.
        connect(w, &QObject::destroyed, this, [this, w] { m_states.remove(w); });
    }

    const State *state(const QWidget *w) const
    {
        const auto it = m_states.constFind(w);
        return it == m_states.cend() ? nullptr : &*it;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // m_applying marks fit()'s own setFont, so a shrunk font is never taken as the new design.
        if (event->type() == QEvent::FontChange && !m_applying) {
            // The window gave it another font: that is its design now.
            auto it = m_states.find(static_cast<QWidget *>(object));
            if (it != m_states.end()) {
                it->design = static_cast<QWidget *>(object)->font();
                it->fitted = false;
            }
        } else if (event->type() == QEvent::Paint && enabled()) {
            fit(static_cast<QWidget *>(object));
        }
        // Returning false lets the control paint as usual, now with the fitted font.
        return false;
    }

private:
    void fit(QWidget *w)
    {
        const auto it = m_states.find(w);
        if (it == m_states.end())
            return;
        State &state = *it;
        const QString text = textOf(w);
        if (state.fitted && state.size == w->size() && state.text == text)
            return;
        // Marked fitted before trying, so a text that never fits stays at the floor until its text
        // or size changes.
        state.fitted = true;
        state.text = text;
        state.size = w->size();

        const QFont &design = state.design;
        const int size = design.pixelSize();
        auto *label = qobject_cast<QLabel *>(w);
        QFont font = design;
        bool wrap = state.designWrap;
        // Empty texts and fonts without a pixel size (pixelSize() returns -1) keep their design
        // untouched.
        if (!text.isEmpty() && size > 0 && !fits(w, design, state.designWrap)) {
            const int floor = TextFit::floorPixelSize(size);
            // For a design of 18 the floor is 12, so sizes 18 down to 12 are tried; if none fits,
            // the loop ends with the font at 12.
            for (int s = size; s >= floor; --s) {
                font.setPixelSize(s);
                // First the room the control has: a label with height for a second line wraps.
                wrap = state.designWrap || (label && roomForTwoLines(label, font));
                if (fits(w, font, wrap))
                    break;
            }
        }
        m_applying = true;
        if (w->font() != font)
            w->setFont(font);
        if (label && label->wordWrap() != wrap)
            label->setWordWrap(wrap);
        m_applying = false;
    }

    QHash<const QWidget *, State> m_states;
    bool m_applying = false;
};

Fitter *fitter()
{
    // Parented to the application object, so it is deleted with it.
    static Fitter *f = new Fitter(qApp); // lives as long as the application
    return f;
}

} // namespace

int TextFit::floorPixelSize(int designPixelSize)
{
    // For example, 18 gives (38)/3 = 12; 9 gives 6, raised to 8; 6 gives 8, then capped at the
    // design 6.
    return qMin(designPixelSize, qMax(8, (2 * designPixelSize + 2) / 3));
}

void TextFit::watch(QWidget *window)
{
    Fitter *f = fitter();
    // Only the children that exist now are watched; controls made later need another call.
    for (QWidget *w : window->findChildren<QWidget *>())
        if (isTextControl(w))
            f->watchControl(w);
}

QFont TextFit::designFont(const QWidget *control)
{
    const Fitter::State *state = fitter()->state(control);
    // A control that is not watched reports its current font.
    return state ? state->design : control->font();
}

bool TextFit::designWraps(const QWidget *control)
{
    if (const Fitter::State *state = fitter()->state(control))
        return state->designWrap;
    auto *l = qobject_cast<const QLabel *>(control);
    return l && l->wordWrap();
}

void TextFit::setEnabled(bool on)
{
    enabled() = on;
}
