#include "core/speech/Phrases.h"

#include "core/speech/NumberWords.h"
#include "core/speech/Speech.h"

#include <QCoreApplication>

namespace
{

// A sentence in the language Read Aloud speaks: the program's where the voice speaks it, else
// the English it is written in.
QString text(const char *source)
{
    return Speech::language().isEmpty() ? QString::fromUtf8(source)
                                        : QCoreApplication::translate("Phrases", source);
}

QString words(qint64 n)
{
    return numberInWords(n, Speech::language());
}

// The sentence begins with a capital, whatever number comes first.
QString sentence(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString notRight(const QString &then)
{
    return text(QT_TRANSLATE_NOOP("Phrases", "Not right.")) + u' ' + sentence(then);
}

} // namespace

QString Phrases::problem(const Problem &p)
{
    //: Read aloud: %1 and %2 are numbers in words ("Seventy-two divided by nine.").
    return sentence(
        text(QT_TRANSLATE_NOOP("Phrases", "%1 divided by %2.")).arg(words(p.dividend), words(p.divisor)));
}

QString Phrases::right()
{
    return text(QT_TRANSLATE_NOOP("Phrases", "Right!"));
}

QString Phrases::rightThen(const Problem &next)
{
    return right() + u' ' + problem(next);
}

QString Phrases::wrongSimple(const Problem &p)
{
    //: Read aloud: dividend, divisor and quotient in words ("Seventy-two divided by nine is eight.").
    return notRight(text(QT_TRANSLATE_NOOP("Phrases", "%1 divided by %2 is %3."))
                        .arg(words(p.dividend), words(p.divisor), words(p.quotient())));
}

QString Phrases::wrongStep(const Problem &p, Blank blank)
{
    switch (blank) {
    case Blank::QuotientTens:
        return notRight(text(QT_TRANSLATE_NOOP("Phrases", "The tens digit of the quotient should be %1."))
                            .arg(words(p.quotientTens)));
    case Blank::QuotientOnes:
        return notRight(text(QT_TRANSLATE_NOOP("Phrases", "The ones digit of the quotient should be %1."))
                            .arg(words(p.quotientOnes)));
    case Blank::FirstProduct:
        //: Read aloud: divisor, tens digit of the quotient and their product in words ("seven times
        //: one is seven").
        return notRight(
            text(QT_TRANSLATE_NOOP("Phrases", "The first product is wrong: %1 times %2 is %3."))
                .arg(words(p.divisor), words(p.quotientTens), words(qint64(p.divisor) * p.quotientTens)));
    case Blank::FirstDifference:
        return notRight(text(QT_TRANSLATE_NOOP("Phrases", "The first difference should be %1."))
                            .arg(words(p.firstDifference)));
    case Blank::SecondProduct:
        return notRight(
            text(QT_TRANSLATE_NOOP("Phrases", "The second product is wrong: %1 times %2 is %3."))
                .arg(words(p.divisor), words(p.quotientOnes), words(qint64(p.divisor) * p.quotientOnes)));
    case Blank::SecondDifference:
        //: Read aloud: the first difference, the second product and what is left, in words
        //: ("twelve take away eight is four").
        return notRight(
            text(QT_TRANSLATE_NOOP("Phrases", "The second difference is wrong: %1 take away %2 is %3."))
                .arg(words(p.firstDifference), words(p.secondProduct), words(p.secondDifference)));
    case Blank::Remainder:
        return notRight(
            text(QT_TRANSLATE_NOOP("Phrases", "The remainder should be %1.")).arg(words(p.remainder)));
    }
    return text(QT_TRANSLATE_NOOP("Phrases", "Not right."));
}

QString Phrases::correctAnswer(const Problem &p)
{
    if (p.kind == Problem::Kind::LongWithRemainder)
        //: Read aloud: dividend, divisor, quotient and remainder in words ("Ninety-two divided by
        //: eight is eleven, remainder four.").
        return sentence(
            text(QT_TRANSLATE_NOOP("Phrases", "%1 divided by %2 is %3, remainder %4."))
                .arg(words(p.dividend), words(p.divisor), words(p.quotient()), words(p.remainder)));
    return sentence(text(QT_TRANSLATE_NOOP("Phrases", "%1 divided by %2 is %3."))
                        .arg(words(p.dividend), words(p.divisor), words(p.quotient())));
}
