/*
 * Tests the educational goals window with Qt Test, with a program reset before and after each test
 * function. openGoals shows the window and waits until it is exposed. shownLines reads the open
 * window's edit field and splits its plain text on newlines, so entry i holds shown line i+1. The
 * data-driven tests compare fixed lines in full or by their opening. The other tests check the
 * layout, the exact line count, that typing leaves the text unchanged, and that scrolling to the
 * bottom brings the last line into view.
 */
#include "gui/info/wEdGoals.h"
#include "gui/kit/Windows.h"
#include "shell/App.h"
#include "support/TestSupport.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

// The educational goals window: its fixed text, read-only and scrollable to its last line.
class tst_edgoals : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowAsDrawn();
    void quotedLines_data();
    void quotedLines();
    void goalLinesBeginAsGiven_data();
    void goalLinesBeginAsGiven();
    void twentyEightLinesWithOneLeadingBlankAtMost();
    void typingChangesNothing();
    void lastLineIsReachedByScrolling();

private:
    // Returns nullptr when the window is never exposed, so every caller checks the pointer with
    // QVERIFY before using it.
    wEdGoals *openGoals();
    QStringList shownLines();
};

void tst_edgoals::init()
{
    TestSupport::resetProgram();
}

void tst_edgoals::cleanup()
{
    TestSupport::resetProgram();
}

wEdGoals *tst_edgoals::openGoals()
{
    wEdGoals *w = Windows::show<wEdGoals>();
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

QStringList tst_edgoals::shownLines()
{
    wEdGoals *w = Windows::get<wEdGoals>();
    // With no trailing newline, 28 lines split into exactly 28 entries. A trailing newline would
    // add an empty 29th entry, which is why the count test also rejects text ending in '\n'.
    return w->EditField1->toPlainText().split('\n');
}

void tst_edgoals::windowAsDrawn()
{
    wEdGoals *w = openGoals();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Educational Goals"));
    // The edit field at (2, 2), sized 570 by 445, leaves a 3-pixel margin on the right and at the
    // bottom of the 575 by 450 content: 575 - 572 and 450 - 447.
    QCOMPARE(w->contentSize(), QSize(575, 450));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->EditField1, w->content()->findChild<QPlainTextEdit *>("EditField1"));
    QCOMPARE(w->EditField1->geometry(), QRect(2, 2, 570, 445));
    QVERIFY(w->EditField1->isReadOnly());
    QCOMPARE(w->EditField1->font().family(), QString("Geneva"));
    QCOMPARE(w->EditField1->font().pixelSize(), 12);
    QCOMPARE(w->EditField1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The window is already exposed, so a visible vertical bar shows the text is taller than the
    // field.
    QVERIFY(w->EditField1->verticalScrollBar()->isVisible());
    QCOMPARE(w->EditField1->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(w->EditField1->palette().color(QPalette::Base), QColor(Qt::white));
}

void tst_edgoals::quotedLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    // Rows give 1-based line numbers, and quotedLines reads index line - 1. Blank lines are given
    // as empty strings, so a line holding only spaces would fail.
    QTest::newRow("1") << 1 << "Zorvadi supports achieving these state and national educational goals: ";
    QTest::newRow("2") << 2 << "";
    QTest::newRow("3") << 3 << " National Council of the Teachers of Math Standards";
    QTest::newRow("4") << 4 << " Grades 3-5";
    QTest::newRow("7") << 7 << "";
    QTest::newRow("8") << 8 << "Florida Sunshine State Standards";
    QTest::newRow("9") << 9 << " Grades 3-5";
    QTest::newRow("10") << 10 << " MAA3.2";
    QTest::newRow("13") << 13 << "";
    QTest::newRow("14") << 14 << "Illinois State Goal for Education";
    QTest::newRow("15") << 15 << " 6.B.1 Early Elementary";
    QTest::newRow("17") << 17 << " 6.B.2 Late Elementary";
    QTest::newRow("19") << 19 << "";
    QTest::newRow("20") << 20 << "Tennessee Mathematics Curriculum Standards";
    QTest::newRow("21") << 21 << "Fifth Grade and Sixth Grade";
    QTest::newRow("23") << 23 << "Fifth Grade Benchmark";
    QTest::newRow("25") << 25 << "Sixth Grade Benchmark";
    QTest::newRow("27") << 27 << "";
    QTest::newRow("28") << 28 << "All standards/goals are as published publicly July 2004.";
}

void tst_edgoals::quotedLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    // Uses Windows::get rather than openGoals, so no exposure wait happens here. The non-null
    // check guards the dereference inside shownLines.
    QVERIFY(Windows::get<wEdGoals>());
    const QStringList lines = shownLines();
    // Checked before indexing, so a text that is too short fails the test instead of indexing past
    // the end of the list.
    QVERIFY(lines.size() >= line);
    QCOMPARE(lines[line - 1], text);
}

void tst_edgoals::goalLinesBeginAsGiven_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("start");

    // Only the opening of each goal line is fixed. For the rest of the line, only its length is
    // checked.
    QTest::newRow("5") << 5 << " * ";
    QTest::newRow("6") << 6 << " * ";
    QTest::newRow("11") << 11 << " 1. ";
    QTest::newRow("12") << 12 << " 3. ";
    QTest::newRow("16") << 16 << " Solve";
    QTest::newRow("18") << 18 << " Solve";
    QTest::newRow("22") << 22 << "Learning Expectation 1.3 - ";
    QTest::newRow("24") << 24 << "5.1.spi.4. ";
    QTest::newRow("26") << 26 << "6.1.spi.9. ";
}

void tst_edgoals::goalLinesBeginAsGiven()
{
    QFETCH(int, line);
    QFETCH(QString, start);
    QVERIFY(Windows::get<wEdGoals>());
    // value() gives an empty string for a missing line, so an out-of-range number fails startsWith
    // rather than crashing.
    const QString text = shownLines().value(line - 1);
    QVERIFY2(text.startsWith(start), qPrintable(text));
    // Each goal says something after its code.
    QVERIFY(text.size() > start.size() + 20);
}

void tst_edgoals::twentyEightLinesWithOneLeadingBlankAtMost()
{
    QVERIFY(Windows::get<wEdGoals>());
    const QString text = Windows::get<wEdGoals>()->EditField1->toPlainText();
    // The field must show the window's own goalsText() unchanged. The lines below then check its
    // form.
    QCOMPARE(text, wEdGoals::goalsText());
    QVERIFY(!text.endsWith('\n'));
    QVERIFY(!text.contains('\r'));
    const QStringList lines = shownLines();
    QCOMPARE(lines.size(), 28);
    for (const QString &l : lines)
        QVERIFY2(!l.startsWith("  ") && !l.startsWith('\t'), qPrintable(l));
}

void tst_edgoals::typingChangesNothing()
{
    wEdGoals *w = openGoals();
    QVERIFY(w);
    const QString before = w->EditField1->toPlainText();
    w->EditField1->setFocus();
    w->EditField1->moveCursor(QTextCursor::End);
    // Each key tries a different way to edit: typed text at the end, a new line, deleting one
    // character, deleting a full selection, cut, then paste. After all of them, the text must
    // match the snapshot.
    QTest::keyClicks(w->EditField1, "extra words");
    QTest::keyClick(w->EditField1, Qt::Key_Return);
    QTest::keyClick(w->EditField1, Qt::Key_Backspace);
    w->EditField1->selectAll();
    QTest::keyClick(w->EditField1, Qt::Key_Delete);
    QTest::keyClick(w->EditField1, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(w->EditField1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->EditField1->toPlainText(), before);
    QVERIFY(w->EditField1->isReadOnly());
}

void tst_edgoals::lastLineIsReachedByScrolling()
{
    wEdGoals *w = openGoals();
    QVERIFY(w);
    QPlainTextEdit *e = w->EditField1;
    QScrollBar *bar = e->verticalScrollBar();
    // The view starts at the top, and a positive maximum proves the text is taller than the view,
    // so the scroll below really moves it.
    QCOMPARE(bar->value(), 0);
    QVERIFY(bar->maximum() > 0);

    const QTextBlock last = e->document()->lastBlock();
    QCOMPARE(last.text(), QString("All standards/goals are as published publicly July 2004."));
    // The last line counts as visible when the rectangle of a cursor at the start of the last
    // block lies fully inside the viewport.
    auto lastLineVisible = [&] { return e->viewport()->rect().contains(e->cursorRect(QTextCursor(last))); };
    QVERIFY(!lastLineVisible());
    bar->setValue(bar->maximum());
    // Lets the edit field apply the new scroll position before the viewport check.
    QCoreApplication::processEvents();
    QVERIFY(lastLineVisible());
}

int main(int argc, char **argv)
{
    // The program's App object is the application for every test function and is built before
    // qExec runs any of them.
    App app(argc, argv);
    tst_edgoals test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_edgoals.moc"
