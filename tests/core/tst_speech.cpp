// What Read Aloud says, without windows: numbers in words, the sentences, and the switch that
// stays off where no voice can speak.
#include "core/speech/NumberWords.h"
#include "core/speech/Phrases.h"
#include "core/speech/Speech.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Checks the spoken text without a real voice: numbers in words, the sentences for each step of a
// problem, and the Read Aloud switch, with the voice lookup and the output replaced by lambdas.
class tst_speech : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Seams left by a previous test are undone first. Speech then drops its switch state and
        // any kept lookup result, so every test starts with Read Aloud off and no lookup made.
        Seams::restoreAll();
        Speech::reset();
        m_opened = 0;
        m_said.clear();
        // Spoken text is appended to m_said instead of reaching a voice, so a test can compare
        // what was said.
        Speech::output.replace([this](const QString &text) { m_said << text; });
    }
    void cleanupTestCase()
    {
        // Undoes the output seam that init installed for the last test and resets Speech once
        // more.
        Seams::restoreAll();
        Speech::reset();
    }

    void numbersInWords_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("words");
        // Every value from -999999 to 999999 comes out in words; outside that range the number
        // comes back as plain digits with its sign, as the last two rows show.
        QTest::newRow("0") << qint64(0) << "zero";
        QTest::newRow("7") << qint64(7) << "seven";
        QTest::newRow("12") << qint64(12) << "twelve";
        QTest::newRow("15") << qint64(15) << "fifteen";
        QTest::newRow("19") << qint64(19) << "nineteen";
        QTest::newRow("20") << qint64(20) << "twenty";
        QTest::newRow("21") << qint64(21) << "twenty-one";
        QTest::newRow("40") << qint64(40) << "forty";
        QTest::newRow("56") << qint64(56) << "fifty-six";
        QTest::newRow("72") << qint64(72) << "seventy-two";
        QTest::newRow("99") << qint64(99) << "ninety-nine";
        QTest::newRow("100") << qint64(100) << "one hundred";
        // No "and" follows hundred or thousand: 101 is "one hundred one".
        QTest::newRow("101") << qint64(101) << "one hundred one";
        QTest::newRow("110") << qint64(110) << "one hundred ten";
        QTest::newRow("144") << qint64(144) << "one hundred forty-four";
        QTest::newRow("999") << qint64(999) << "nine hundred ninety-nine";
        QTest::newRow("1000") << qint64(1000) << "one thousand";
        QTest::newRow("1001") << qint64(1001) << "one thousand one";
        // Empty groups are dropped: 2005 gives two thousand, skips the zero hundreds, then gives
        // five.
        QTest::newRow("2005") << qint64(2005) << "two thousand five";
        QTest::newRow("9999") << qint64(9999) << "nine thousand nine hundred ninety-nine";
        QTest::newRow("12345") << qint64(12345) << "twelve thousand three hundred forty-five";
        QTest::newRow("100000") << qint64(100000) << "one hundred thousand";
        QTest::newRow("999999") << qint64(999999)
                                << "nine hundred ninety-nine thousand nine hundred ninety-nine";
        // A negative number is "minus" followed by the words for its size.
        QTest::newRow("-8") << qint64(-8) << "minus eight";
        QTest::newRow("a million, in digits") << qint64(1000000) << "1000000";
        QTest::newRow("below the range, in digits") << qint64(-1000000) << "-1000000";
    }
    void numbersInWords()
    {
        QFETCH(qint64, n);
        QFETCH(QString, words);
        QCOMPARE(numberInWords(n), words);
    }

    // No two numbers up to 10,000 sound alike, and every one is plain words: lower-case letters,
    // single blanks, a hyphen only between tens and ones.
    void everyNumberHasWordsOfItsOwn()
    {
        // Accepts lower-case words separated by single blanks, where a word may end in a hyphen
        // and one to nine. So "twenty-one" matches, but "twenty-zero", a capital letter or a
        // double blank does not.
        static const QRegularExpression plain(
            "^[a-z]+(-(one|two|three|four|five|six|seven|eight|nine))?( [a-z]+(-(one|two|three|four|five|six|"
            "seven|eight|nine))?)*$");
        QSet<QString> seen;
        // Every value from 0 to 10000 must match the pattern and must not repeat words already
        // seen. A repeat would make two numbers sound the same when read aloud.
        for (qint64 n = 0; n <= 10000; ++n) {
            const QString w = numberInWords(n);
            QVERIFY2(plain.match(w).hasMatch(), qPrintable(QString::number(n) + ": " + w));
            QVERIFY2(!seen.contains(w), qPrintable(QString::number(n) + " sounds like another: " + w));
            seen.insert(w);
        }
    }

    void phrases_data()
    {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("expected");
        // Problem::make takes the dividend, then the divisor; 72 / 9 gives the answer eight that
        // wrongSimple states.
        const Problem fact = Problem::make(Problem::Kind::Simple, 72, 9);
        const Problem big = Problem::make(Problem::Kind::Simple, 144, 12);
        // 84 / 7 = 12: first product 7 x 1 = 7, first difference 14, second product 7 x 2 = 14.
        const Problem l = Problem::make(Problem::Kind::Long, 84, 7);
        // 92 / 8 = 11 r 4: products 8 and 8, first difference 12, second difference 4.
        const Problem r = Problem::make(Problem::Kind::LongWithRemainder, 92, 8);
        // numberInWords gives lower case, while each sentence starts with a capital, so the phrase
        // builders capitalise the first word.
        QTest::newRow("problem") << Phrases::problem(fact) << "Seventy-two divided by nine.";
        QTest::newRow("big problem") << Phrases::problem(big) << "One hundred forty-four divided by twelve.";
        QTest::newRow("right") << Phrases::right() << "Right!";
        QTest::newRow("right, then the next")
            << Phrases::rightThen(l) << "Right! Eighty-four divided by seven.";
        QTest::newRow("wrong fact") << Phrases::wrongSimple(fact)
                                    << "Not right. Seventy-two divided by nine is eight.";
        // For 84 / 7 the quotient 12 has tens digit one and ones digit two.
        QTest::newRow("tens digit") << Phrases::wrongStep(l, Blank::QuotientTens)
                                    << "Not right. The tens digit of the quotient should be one.";
        QTest::newRow("ones digit") << Phrases::wrongStep(l, Blank::QuotientOnes)
                                    << "Not right. The ones digit of the quotient should be two.";
        QTest::newRow("first product") << Phrases::wrongStep(l, Blank::FirstProduct)
                                       << "Not right. The first product is wrong: seven times one is seven.";
        QTest::newRow("first difference") << Phrases::wrongStep(l, Blank::FirstDifference)
                                          << "Not right. The first difference should be fourteen.";
        QTest::newRow("second product")
            << Phrases::wrongStep(l, Blank::SecondProduct)
            << "Not right. The second product is wrong: seven times two is fourteen.";
        // The shown rows phrase the second difference as a subtraction, twelve take away eight;
        // the first difference and the remainder state only the expected value.
        QTest::newRow("second difference")
            << Phrases::wrongStep(r, Blank::SecondDifference)
            << "Not right. The second difference is wrong: twelve take away eight is four.";
        QTest::newRow("remainder") << Phrases::wrongStep(r, Blank::Remainder)
                                   << "Not right. The remainder should be four.";
        QTest::newRow("correct answer")
            << Phrases::correctAnswer(l) << "Eighty-four divided by seven is twelve.";
        // With a remainder, the quotient in words is followed by ", remainder" and the remainder
        // in words.
        QTest::newRow("correct answer with remainder")
            << Phrases::correctAnswer(r) << "Ninety-two divided by eight is eleven, remainder four.";
    }
    void phrases()
    {
        QFETCH(QString, said);
        QFETCH(QString, expected);
        QCOMPARE(said, expected);
    }

    // Off at start; where no voice is found it cannot be turned on and says nothing, and the
    // voice is looked for once, not at every switch or every text.
    void theSwitch_data()
    {
        QTest::addColumn<bool>("voice");
        QTest::newRow("a voice") << true;
        QTest::newRow("no voice") << false;
    }
    void theSwitch()
    {
        QFETCH(bool, voice);
        // Returning nullopt means a voice was found. Returning the no-voice text means none was
        // found, and that text is what unavailable() reports afterwards.
        Speech::openVoice.replace([this, voice]() -> std::optional<QString> {
            ++m_opened;
            return voice ? std::nullopt : std::optional<QString>(Speech::noVoiceText);
        });
        // Read Aloud starts off, and say() while it is off neither speaks nor looks for a voice.
        QVERIFY(!Speech::readAloud());
        Speech::say("before");
        QCOMPARE(m_opened, 0); // nothing said, nothing looked for
        Speech::setReadAloud(true);
        // Turning the switch on succeeds only when a voice exists; without one it stays off.
        QCOMPARE(Speech::readAloud(), voice);
        QCOMPARE(m_opened, 1);
        Speech::say("one");
        Speech::say("two");
        Speech::setReadAloud(false);
        Speech::say("after");
        Speech::setReadAloud(true);
        // Switching off and on again makes no second lookup; the first result is kept, whether or
        // not a voice was found.
        QCOMPARE(m_opened, 1);
        // Only text said while the switch is on and a voice exists reaches the output, so "before"
        // and "after" are never heard.
        QCOMPARE(m_said, voice ? QStringList({"one", "two"}) : QStringList());
        QCOMPARE(Speech::unavailable(),
                 voice ? std::optional<QString>() : std::optional<QString>(Speech::noVoiceText));
        Speech::reset();
        QVERIFY(!Speech::readAloud());
        // Reset drops the kept result, so asking unavailable() makes a fresh lookup, the second in
        // this test.
        Speech::unavailable();
        QCOMPARE(m_opened, 2);
    }

private:
    // Number of calls to the replaced voice lookup.
    int m_opened = 0;
    // Every text passed to the replaced output, in order.
    QStringList m_said;
};

QTEST_GUILESS_MAIN(tst_speech)
#include "tst_speech.moc"
