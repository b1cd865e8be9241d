#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// A whole number as it is said in English: "zero", "seventy-two", "one hundred forty-four",
// "two thousand five", "nine hundred ninety-nine thousand nine hundred ninety-nine". Tens and
// ones are joined by a hyphen, hundreds without "and". Numbers from -999,999 to 999,999; one
// outside them is written in digits.
QString numberInWords(qint64 n);

// The same in another language, by its code: German ("de": "zweiundsiebzig",
// "einhundertvierundvierzig", "eintausendeins") and French ("fr": "soixante-douze",
// "quatre-vingt-dix-neuf", "deux cents", "quatre-vingt mille"). Any other code, or an empty one,
// is English.
QString numberInWords(qint64 n, const QString &language);

// The languages other than English whose numbers can be said.
QStringList numberWordLanguages();
