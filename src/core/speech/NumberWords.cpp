/*
 * Spells whole numbers out in English, German or French. numberInWords checks the range, handles
 * the sign and picks the language. Each language splits the number into thousands and a rest below
 * a thousand, and splits that rest into hundreds and a part below a hundred. The pieces come from
 * tables of the words below twenty and of the tens. English and French join the pieces with
 * spaces, and German writes one word. A flag for whether anything follows lets German and French
 * choose the forms that depend on their place in the number.
 */
#include "core/speech/NumberWords.h"

#include <QStringList>

namespace
{

// English.

const char *const kOnes[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                             "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                             "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by n / 10 only for n from 20 to 99, so the empty entries at 0 and 1 are never read.
const char *const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                             "fifty", "sixty", "seventy", "eighty", "ninety"};

// 1 to 999.
QString belowAThousand(qint64 n)
{
    // Worked example for 144: 144 / 100 = 1 gives "one hundred", the rest 44 gives "forty-four",
    // and the result is "one hundred forty-four". A round hundred leaves a rest of 0 and adds
    // nothing after "hundred".
    QStringList words;
    if (n >= 100) {
        words << QString::fromLatin1(kOnes[n / 100]) + QStringLiteral(" hundred");
        n %= 100;
    }
    if (n >= 20) {
        QString tens = QString::fromLatin1(kTens[n / 10]);
        // The ones go on with a hyphen only when the ones digit is not zero, so 40 is "forty" and
        // 42 is "forty-two".
        if (n % 10)
            tens += u'-' + QString::fromLatin1(kOnes[n % 10]);
        words << tens;
    } else if (n > 0) {
        words << QString::fromLatin1(kOnes[n]);
    }
    return words.join(u' ');
}

// Callers pass 0 to 999,999, so n / 1000 stays within belowAThousand. For 2005: "two thousand",
// then the rest 5 gives "five", making "two thousand five". For 3000 the rest is 0 and no second
// part is added.
QString english(qint64 n)
{
    if (n == 0)
        return QStringLiteral("zero");
    QStringList words;
    if (n >= 1000)
        words << belowAThousand(n / 1000) + QStringLiteral(" thousand");
    if (n % 1000)
        words << belowAThousand(n % 1000);
    return words.join(u' ');
}

// German: one word, the ones before the tens ("zweiundsiebzig"); "eins" only at the very end,
// "ein" before "hundert", "tausend" and "und".

const char *const kGermanOnes[] = {"null",     "eins",     "zwei",     "drei",     "vier",
                                   "fünf",     "sechs",    "sieben",   "acht",     "neun",
                                   "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                   "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
const char *const kGermanTens[] = {"",        "",        "zwanzig", "dreißig", "vierzig",
                                   "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

// n is 0 to 19. "ein" is used only when n is 1 and a word follows; otherwise the table form is
// used, so 1 at the end is "eins".
QString germanOne(qint64 n, bool last)
{
    return n == 1 && !last ? QStringLiteral("ein") : QString::fromUtf8(kGermanOnes[n]);
}

// 1 to 999; last: nothing follows ("einhunderteins", but "eintausend").
QString germanBelowAThousand(qint64 n, bool last)
{
    QString words;
    if (n >= 100) {
        // Hundreds always carry their digit word, never bare: 100 is "einhundert" and 300 is
        // "dreihundert".
        words += germanOne(n / 100, false) + QStringLiteral("hundert");
        n %= 100;
    }
    if (n >= 20) {
        // German puts the ones before the tens with "und": 72 is "zwei" + "und" + "siebzig".
        if (n % 10)
            words += germanOne(n % 10, false) + QStringLiteral("und");
        words += QString::fromUtf8(kGermanTens[n / 10]);
    } else if (n > 0) {
        // last matters only here. 101 ends in "einhunderteins". In the thousands part, last is
        // false, so 1001 starts "eintausend".
        words += germanOne(n, last);
    }
    return words;
}

QString german(qint64 n)
{
    if (n == 0)
        return QStringLiteral("null");
    QString words;
    if (n >= 1000)
        words += germanBelowAThousand(n / 1000, false) + QStringLiteral("tausend");
    if (n % 1000)
        words += germanBelowAThousand(n % 1000, true);
    return words;
}

// French, in the traditional spelling: hyphens below a hundred, "et" before "un" and "onze"
// from twenty to seventy, "quatre-vingts" and "deux cents" with their plural "s" only at the
// end, "mille" never.

const char *const kFrenchOnes[] = {"zéro",     "un",     "deux",  "trois",    "quatre",   "cinq",    "six",
                                   "sept",     "huit",   "neuf",  "dix",      "onze",     "douze",   "treize",
                                   "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
// The table stops at sixty: the seventies are built from "soixante" plus ten to nineteen, and the
// eighties and nineties from "quatre-vingt".
const char *const kFrenchTens[] = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};

QString frenchOnes(qint64 n)
{
    return QString::fromUtf8(kFrenchOnes[n]);
}

// 1 to 99; last: nothing follows ("quatre-vingts", but "quatre-vingt mille").
QString frenchBelowAHundred(qint64 n, bool last)
{
    if (n < 20)
        return frenchOnes(n);
    const qint64 tens = n / 10, ones = n % 10;
    // From twenty to sixty-nine, a 1 takes "et un" ("vingt et un") and other ones take a hyphen
    // ("trente-cinq"). A round ten is the tens word alone.
    if (tens <= 6) {
        const QString t = QString::fromUtf8(kFrenchTens[tens]);
        if (ones == 0)
            return t;
        return ones == 1 ? t + QStringLiteral(" et un") : t + u'-' + frenchOnes(ones);
    }
    // The seventies: 72 is "soixante-" plus "douze". Only 71 takes "et" ("soixante et onze").
    if (tens == 7)
        return n == 71 ? QStringLiteral("soixante et onze")
                       : QStringLiteral("soixante-") + frenchOnes(10 + ones);
    // 80 takes its "s" only when nothing follows. 81 to 89 add the ones ("quatre-vingt-un"). 90 to
    // 99 add ten to nineteen: 91 is "quatre-vingt-onze" and 99 is "quatre-vingt-dix-neuf".
    if (n == 80)
        return last ? QStringLiteral("quatre-vingts") : QStringLiteral("quatre-vingt");
    return QStringLiteral("quatre-vingt-") + frenchOnes(tens == 8 ? ones : 10 + ones);
}

// 1 to 999.
QString frenchBelowAThousand(qint64 n, bool last)
{
    QStringList words;
    const qint64 hundreds = n / 100, rest = n % 100;
    // 100 is "cent", without "un". 200 at the very end is "deux cents", but 250 is "deux cent
    // cinquante", and 200000 is "deux cent mille" because last is false before "mille".
    if (hundreds == 1)
        words << QStringLiteral("cent");
    else if (hundreds > 1)
        words << frenchOnes(hundreds) +
                     (rest == 0 && last ? QStringLiteral(" cents") : QStringLiteral(" cent"));
    if (rest > 0)
        words << frenchBelowAHundred(rest, last);
    return words.join(u' ');
}

QString french(qint64 n)
{
    if (n == 0)
        return frenchOnes(0);
    QStringList words;
    const qint64 thousands = n / 1000;
    // 1000 is "mille" alone, and "mille" never takes an "s". 80000 passes last = false, giving
    // "quatre-vingt mille".
    if (thousands == 1)
        words << QStringLiteral("mille");
    else if (thousands > 1)
        words << frenchBelowAThousand(thousands, false) + QStringLiteral(" mille");
    if (n % 1000)
        words << frenchBelowAThousand(n % 1000, true);
    return words.join(u' ');
}

} // namespace

QString numberInWords(qint64 n)
{
    return numberInWords(n, QString());
}

QString numberInWords(qint64 n, const QString &language)
{
    // The range check comes before the sign, so both -1000000 and 1000000 come back in digits.
    if (n < -999999 || n > 999999)
        return QString::number(n);
    const bool de = language == QLatin1String("de");
    const bool fr = language == QLatin1String("fr");
    // The sign word is put before the words for the absolute value. English and German both use
    // "minus".
    if (n < 0)
        return (de   ? QStringLiteral("minus ")
                : fr ? QStringLiteral("moins ")
                     : QStringLiteral("minus ")) +
               numberInWords(-n, language);
    if (de)
        return german(n);
    if (fr)
        return french(n);
    return english(n);
}

// English is not listed: Speech's wantedLanguage treats any program language missing here as
// English.
QStringList numberWordLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr")};
}
