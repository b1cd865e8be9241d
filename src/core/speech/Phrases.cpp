#include "core/speech/Phrases.h"

#include "core/speech/NumberWords.h"

namespace
{

QString sentence(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text + u'.';
}

QString dividedBy(const Problem &p)
{
    return numberInWords(p.dividend) + QStringLiteral(" divided by ") + numberInWords(p.divisor);
}

QString times(qint32 a, qint32 b)
{
    return numberInWords(a) + QStringLiteral(" times ") + numberInWords(b) + QStringLiteral(" is ") +
           numberInWords(qint64(a) * b);
}

const QString kNotRight = QStringLiteral("Not right. ");

} // namespace

QString Phrases::problem(const Problem &p)
{
    return sentence(dividedBy(p));
}

QString Phrases::right()
{
    return QStringLiteral("Right!");
}

QString Phrases::rightThen(const Problem &next)
{
    return right() + u' ' + problem(next);
}

QString Phrases::wrongSimple(const Problem &p)
{
    return kNotRight + sentence(dividedBy(p) + QStringLiteral(" is ") + numberInWords(p.quotient()));
}

QString Phrases::wrongStep(const Problem &p, Blank blank)
{
    const QString should = QStringLiteral(" should be ");
    switch (blank) {
    case Blank::QuotientTens:
        return kNotRight + sentence(QStringLiteral("the tens digit of the quotient") + should +
                                    numberInWords(p.quotientTens));
    case Blank::QuotientOnes:
        return kNotRight + sentence(QStringLiteral("the ones digit of the quotient") + should +
                                    numberInWords(p.quotientOnes));
    case Blank::FirstProduct:
        return kNotRight +
               sentence(QStringLiteral("the first product is wrong: ") + times(p.divisor, p.quotientTens));
    case Blank::FirstDifference:
        return kNotRight +
               sentence(QStringLiteral("the first difference") + should + numberInWords(p.firstDifference));
    case Blank::SecondProduct:
        return kNotRight +
               sentence(QStringLiteral("the second product is wrong: ") + times(p.divisor, p.quotientOnes));
    case Blank::SecondDifference:
        return kNotRight + sentence(QStringLiteral("the second difference is wrong: ") +
                                    numberInWords(p.firstDifference) + QStringLiteral(" take away ") +
                                    numberInWords(p.secondProduct) + QStringLiteral(" is ") +
                                    numberInWords(p.secondDifference));
    case Blank::Remainder:
        return kNotRight + sentence(QStringLiteral("the remainder") + should + numberInWords(p.remainder));
    }
    return kNotRight;
}

QString Phrases::correctAnswer(const Problem &p)
{
    QString text = dividedBy(p) + QStringLiteral(" is ") + numberInWords(p.quotient());
    if (p.kind == Problem::Kind::LongWithRemainder)
        text += QStringLiteral(", remainder ") + numberInWords(p.remainder);
    return sentence(text);
}
