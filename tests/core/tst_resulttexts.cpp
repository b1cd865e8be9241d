/*
 * Table-driven Qt tests pin the three sentences of the results window built by ResultTexts: the
 * time line from seconds, minutes and hours, the score line, and the practice line chosen by mode.
 * Each _data slot adds rows of inputs plus the exact expected text, and QTest calls the matching
 * slot once per row, which fetches the row, calls the ResultTexts function and compares.
 */
#include "core/round/ResultTexts.h"

#include <QTest>

// The result lines of the results window; the certificate and the score report carry them
// word for word.
class tst_resulttexts : public QObject
{
    Q_OBJECT
private slots:
    void timeLine_data();
    void timeLine();
    void scoreLine_data();
    void scoreLine();
    void practiceLine_data();
    void practiceLine();
};

// Columns run seconds, minutes, hours, the same order as the arguments of ResultTexts::timeLine.
// Under a minute the line says "N seconds". With minutes it is m:ss, and with hours h:mm:ss. The
// leading field is never zero-padded, and the fields after it always take two digits. For example
// 5 s, 2 m, 0 h gives "2:05".
void tst_resulttexts::timeLine_data()
{
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("h");
    QTest::addColumn<QString>("line");

    QTest::newRow("no time") << 0 << 0 << 0 << "Your time was 0 seconds.";
    // "seconds" stays plural even for 1; there is no singular form.
    QTest::newRow("one second, still plural") << 1 << 0 << 0 << "Your time was 1 seconds.";
    QTest::newRow("seconds alone are not padded") << 7 << 0 << 0 << "Your time was 7 seconds.";
    QTest::newRow("45 seconds") << 45 << 0 << 0 << "Your time was 45 seconds.";
    QTest::newRow("one minute") << 0 << 1 << 0 << "Your time was 1:00.";
    QTest::newRow("2 minutes 5 seconds") << 5 << 2 << 0 << "Your time was 2:05.";
    QTest::newRow("minutes without hours are not padded") << 10 << 9 << 0 << "Your time was 9:10.";
    QTest::newRow("59 minutes 59 seconds") << 59 << 59 << 0 << "Your time was 59:59.";
    QTest::newRow("exactly one hour") << 0 << 0 << 1 << "Your time was 1:00:00.";
    QTest::newRow("1 hour 5 seconds") << 5 << 0 << 1 << "Your time was 1:00:05.";
    // Minutes and hours arrive as separate fields, so 1 m and 1 h give "1:01:00", with the minutes
    // padded because an hour leads.
    QTest::newRow("61 minutes") << 0 << 1 << 1 << "Your time was 1:01:00.";
    QTest::newRow("1 hour 12 minutes 30 seconds") << 30 << 12 << 1 << "Your time was 1:12:30.";
    QTest::newRow("hours are not padded") << 9 << 10 << 10 << "Your time was 10:10:09.";
}

void tst_resulttexts::timeLine()
{
    QFETCH(int, s);
    QFETCH(int, m);
    QFETCH(int, h);
    QFETCH(QString, line);
    QCOMPARE(ResultTexts::timeLine(s, m, h), line);
}

// The score line ends without a full stop, unlike the time and practice lines.
void tst_resulttexts::scoreLine_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("line");

    QTest::newRow("perfect, no full stop") << 10 << 10 << "You scored 10 out of 10 questions";
    QTest::newRow("none right") << 0 << 25 << "You scored 0 out of 25 questions";
    QTest::newRow("hundred") << 99 << 100 << "You scored 99 out of 100 questions";
}

void tst_resulttexts::scoreLine()
{
    QFETCH(int, score);
    QFETCH(int, total);
    QFETCH(QString, line);
    QCOMPARE(ResultTexts::scoreLine(score, total), line);
}

// known false means practiceLine returns an empty optional; the line column is then never
// compared.
void tst_resulttexts::practiceLine_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("line");

    QTest::newRow("simple") << "simple" << true << "practicing simple division.";
    QTest::newRow("long") << "long" << true << "practicing long division with no remainders.";
    QTest::newRow("with remainders") << "longwremainders" << true
                                     << "practicing long division with remainders.";
    // An empty mode is not a known mode, so no practice line is produced.
    QTest::newRow("no round yet") << "" << false << "";
    // Mode matching is case-sensitive: "Simple" is unknown although "simple" is known.
    QTest::newRow("case matters") << "Simple" << false << "";
}

void tst_resulttexts::practiceLine()
{
    QFETCH(QString, mode);
    QFETCH(bool, known);
    QFETCH(QString, line);
    const std::optional<QString> got = ResultTexts::practiceLine(mode);
    QCOMPARE(got.has_value(), known);
    // Dereferencing only when a value is expected keeps the comparison off an empty optional.
    if (known)
        QCOMPARE(*got, line);
}

// QTEST_GUILESS_MAIN supplies main without a GUI application. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(tst_resulttexts)
#include "tst_resulttexts.moc"
