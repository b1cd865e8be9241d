#include "core/speech/NumberWords.h"

#include <QStringList>

namespace
{

const char *const kOnes[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                             "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                             "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char *const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                             "fifty", "sixty", "seventy", "eighty", "ninety"};

// 1 to 999.
QString belowAThousand(qint64 n)
{
    QStringList words;
    if (n >= 100) {
        words << QString::fromLatin1(kOnes[n / 100]) + QStringLiteral(" hundred");
        n %= 100;
    }
    if (n >= 20) {
        QString tens = QString::fromLatin1(kTens[n / 10]);
        if (n % 10)
            tens += u'-' + QString::fromLatin1(kOnes[n % 10]);
        words << tens;
    } else if (n > 0) {
        words << QString::fromLatin1(kOnes[n]);
    }
    return words.join(u' ');
}

} // namespace

QString numberInWords(qint64 n)
{
    if (n < -999999 || n > 999999)
        return QString::number(n);
    if (n < 0)
        return QStringLiteral("minus ") + numberInWords(-n);
    if (n == 0)
        return QStringLiteral("zero");
    QStringList words;
    if (n >= 1000)
        words << belowAThousand(n / 1000) + QStringLiteral(" thousand");
    if (n % 1000)
        words << belowAThousand(n % 1000);
    return words.join(u' ');
}
