#include "gui/kit/ReadingArea.h"

#include <QPlainTextEdit>
#include <QTest>

// What the reading area of the help and goals windows shows of a text: the text as written, with
// every line kept to maxShownLine characters and the whole to maxShownCharacters and a note.
class tst_readingarea : public QObject
{
    Q_OBJECT
private slots:
    void shownText_data();
    void shownText();
    void areaShowsTheBoundedText();
};

namespace
{

const QString note = readingLeftOutNote();
constexpr qsizetype line = maxShownLine;
constexpr qsizetype most = maxShownCharacters;

// `count` characters of a line without a blank.
QString run(qsizetype count, char16_t c = u'x')
{
    return QString(count, QChar(c));
}

// Lines of `width` characters and a line end each, `count` characters in all.
QString lines(qsizetype count, qsizetype width = 79)
{
    QString text;
    text.reserve(count);
    while (text.size() < count)
        text += run(width, u'a' + char16_t(text.size() / (width + 1) % 26)) + u'\n';
    return text.left(count);
}

} // namespace

void tst_readingarea::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty") << QString() << QString();
    const QString ordinary = "First line\r\nsecond <b>line</b> &amp;\n\n\ttabbed\nno end";
    QTest::newRow("ordinary text, as written") << ordinary << ordinary;

    // Lines up to the bound stay whole; the ends the area knows end a line.
    QTest::newRow("a line at the bound") << run(line) << run(line);
    for (const auto &[name, end] : {std::pair{"line feed", u'\n'}, std::pair{"carriage return", u'\r'},
                                    std::pair{"paragraph separator", u'\u2029'}}) {
        const QString text = run(line) + QChar(end) + run(line) + QChar(end) + run(line);
        QTest::addRow("lines at the bound, ended by %s", name) << text << text;
    }

    // A longer line is broken at the bound, or after a blank in the last quarter before it.
    QTest::newRow("one character too long") << run(line + 1) << run(line) + "\n" + "x";
    QTest::newRow("a line of three bounds and a bit")
        << run(3 * line + 5) << run(line) + "\n" + run(line) + "\n" + run(line) + "\n" + run(5);
    const QString blankLate = run(line - 100) + " " + run(300);
    QTest::newRow("broken after a blank near the bound") << blankLate << run(line - 100) + " \n" + run(300);
    const QString tabLate = run(line - 10) + "\t" + run(300);
    QTest::newRow("broken after a tab near the bound") << tabLate << run(line - 10) + "\t\n" + run(300);
    const QString blankEarly = run(line / 2) + " " + run(line);
    QTest::newRow("a blank too early is no place to break")
        << blankEarly << blankEarly.left(line) + "\n" + blankEarly.mid(line);
    const QString words = QString("word ").repeated(2000);
    const qsizetype wholeWords = line / 5 * 5; // the most characters of whole words in a piece
    QTest::newRow("words: each piece ends with a blank")
        << words
        << words.left(wholeWords) + "\n" + words.mid(wholeWords, wholeWords) + "\n" +
               words.mid(2 * wholeWords);
    const QString lineSeparators = QString("ab\u2028").repeated(line);
    QTest::newRow("line separators keep one line")
        << lineSeparators
        << lineSeparators.left(line) + "\n" + lineSeparators.mid(line, line) + "\n" +
               lineSeparators.mid(2 * line);
    const QString astral = run(line - 1) + QString::fromUtf8("\U0001F600") + "y";
    QTest::newRow("a surrogate pair at the bound stays whole")
        << astral << run(line - 1) + "\n" + QString::fromUtf8("\U0001F600") + "y";

    // Of a text longer than the bound, its beginning and the note.
    const QString full = lines(most);
    QTest::newRow("lines, at the bound") << full << full;
    const QString over = lines(most + 5000);
    QString overShown = over.left(most);
    QVERIFY(!overShown.endsWith('\n'));
    QTest::newRow("lines, past the bound") << over << overShown + "\n\n" + note;
    const QString endsAtCut = lines(most, 63) + "more";
    QVERIFY(endsAtCut.left(most).endsWith('\n'));
    QTest::newRow("past the bound just after a line end") << endsAtCut << endsAtCut.left(most) + "\n" + note;
    const QString astralAtCut = lines(most - 1) + QString::fromUtf8("\U0001F600") + "tail";
    QTest::newRow("past the bound in a surrogate pair")
        << astralAtCut << astralAtCut.left(most - 1) + "\n\n" + note;
    QString oneLine;
    for (qsizetype at = 0; at < most; at += line)
        oneLine += (oneLine.isEmpty() ? "" : "\n") + run(std::min(line, most - at));
    QTest::newRow("one line of 1 MB") << run(1 << 20) << oneLine + "\n\n" + note;
}

void tst_readingarea::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(readingText(text), shown);
}

// The area gets the bounded text, and a second text replaces the first from its top.
void tst_readingarea::areaShowsTheBoundedText()
{
    QWidget parent;
    QPlainTextEdit *area = makeReadingArea(&parent, QRect(0, 0, 400, 300));
    showReadingText(area, run(3 * line));
    QCOMPARE(area->document()->blockCount(), 3);
    QCOMPARE(area->toPlainText(), readingText(run(3 * line)));
    showReadingText(area, "short");
    QCOMPARE(area->toPlainText(), QString("short"));
}

QTEST_MAIN(tst_readingarea)
#include "tst_readingarea.moc"
