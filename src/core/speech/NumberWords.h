#pragma once

#include <QString>
#include <QtGlobal>

// A whole number as it is said in English: "zero", "seventy-two", "one hundred forty-four",
// "two thousand five", "nine hundred ninety-nine thousand nine hundred ninety-nine". Tens and
// ones are joined by a hyphen, hundreds without "and". Numbers from -999,999 to 999,999; one
// outside them is written in digits.
QString numberInWords(qint64 n);
