#include "gui/kit/ReadingArea.h"

#include "gui/kit/Fonts.h"
#include "gui/kit/Resources.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

// A text the catalogue cuts when reading it is always longer than what is shown of it, so that
// the note is shown: UTF-8 (or a damaged sequence of it) takes at most three bytes for each
// UTF-16 character it decodes to.
static_assert(Resources::textReadLimit / 3 > maxShownCharacters + 1);

namespace
{

// Whether the text area starts a new line (a new block) at c.
bool endsLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) ||
           c == QChar(0xfdd1);
}

// Where a line that is too long is broken: after the last blank of the last quarter of the piece
// that may be shown, else at its end, but never inside a pair of surrogates.
qsizetype breakAt(const QString &text, qsizetype from)
{
    qsizetype at = from + maxShownLine;
    for (qsizetype i = at; i > at - maxShownLine / 4; --i) {
        if (text[i - 1] == u' ' || text[i - 1] == u'\t')
            return i;
    }
    if (text[at - 1].isHighSurrogate())
        --at;
    return at;
}

} // namespace

QPlainTextEdit *makeReadingArea(QWidget *parent, const QRect &rect)
{
    auto *area = new QPlainTextEdit(parent);
    area->setObjectName("EditField1");
    area->setGeometry(rect);
    area->setReadOnly(true);
    area->setFrameShape(QFrame::Box);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setAttribute(Qt::WA_MacShowFocusRect, false);
    area->setFont(zFont("Geneva", 12));
    QPalette palette = area->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    area->setPalette(palette);
    return area;
}

QString readingLeftOutNote()
{
    return QCoreApplication::translate(
               "ReadingArea", "[The rest of this text is left out: only its first %1 characters are shown.]")
        .arg(QString::number(maxShownCharacters));
}

QString readingText(const QString &text)
{
    qsizetype shown = std::min(text.size(), maxShownCharacters);
    if (shown < text.size() && text[shown - 1].isHighSurrogate())
        --shown;
    QString out;
    out.reserve(shown + shown / (maxShownLine / 2) + 200);
    qsizetype copied = 0;    // the text before this is in out
    qsizetype lineStart = 0; // where the line being read starts
    for (qsizetype i = 0; i < shown; ++i) {
        if (endsLine(text[i])) {
            lineStart = i + 1;
        } else if (i - lineStart == maxShownLine) {
            // The line is one character too long: it is broken, and what follows the break is a
            // new line, of which the characters up to i have been read already.
            const qsizetype cut = breakAt(text, lineStart);
            out += QStringView(text).mid(copied, cut - copied);
            out += u'\n';
            copied = lineStart = cut;
        }
    }
    out += QStringView(text).mid(copied, shown - copied);
    if (shown < text.size()) {
        if (!out.endsWith(u'\n'))
            out += u'\n';
        out += u'\n' + readingLeftOutNote();
    }
    return out;
}

void showReadingText(QPlainTextEdit *area, const QString &text)
{
    area->setPlainText(readingText(text));
}
