/*
 * Test-side copies of the three problem banks, written as bar-separated text tables, with parsers
 * that turn them into maps from index to entry. cellsOf splits a table into rows of trimmed cells.
 * simple() reads each row's first index and up to ten "dividend ÷ divisor" cells, and longWith
 * reads two entries a row of width 4 or 5. number turns text that is not a whole number into -1,
 * so a damaged cell shows up in tst_banks::tablesAreWhole rather than passing as zero.
 */
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The three banks written out a second time as plain table rows, kept apart from the program's
// own copy so that a slip in either one shows up in the tests.

namespace BankTables
{

// Simple division facts: row = first index of the ten, then ten cells "dividend ÷ divisor".
inline const char *const simpleRows = R"(
| 0 | 100 ÷ 1 | 100 ÷ 50 | 100 ÷ 2 | 98 ÷ 49 | 98 ÷ 2 | 96 ÷ 48 | 94 ÷ 47 | 92 ÷ 46 | 90 ÷ 45 | 88 ÷ 2 |
| 10 | 99 ÷ 33 | 99 ÷ 3 | 96 ÷ 32 | 93 ÷ 3 | 90 ÷ 3 | 87 ÷ 3 | 84 ÷ 3 | 81 ÷ 27 | 78 ÷ 3 | 75 ÷ 3 |
| 20 | 100 ÷ 4 | 100 ÷ 25 | 96 ÷ 4 | 92 ÷ 4 | 88 ÷ 22 | 84 ÷ 4 | 80 ÷ 20 | 76 ÷ 4 | 72 ÷ 4 | 68 ÷ 4 |
| 30 | 100 ÷ 5 | 100 ÷ 20 | 95 ÷ 19 | 90 ÷ 18 | 85 ÷ 5 | 80 ÷ 5 | 75 ÷ 5 | 70 ÷ 5 | 65 ÷ 5 | 60 ÷ 5 |
| 40 | 55 ÷ 5 | 96 ÷ 6 | 90 ÷ 6 | 84 ÷ 6 | 78 ÷ 6 | 72 ÷ 12 | 66 ÷ 6 | 60 ÷ 6 | 54 ÷ 6 | 48 ÷ 6 |
| 50 | 91 ÷ 7 | 84 ÷ 7 | 77 ÷ 7 | 70 ÷ 7 | 63 ÷ 7 | 56 ÷ 7 | 49 ÷ 7 | 21 ÷ 7 | 14 ÷ 7 | 7 ÷ 7 |
| 60 | 96 ÷ 8 | 88 ÷ 8 | 80 ÷ 8 | 56 ÷ 8 | 40 ÷ 8 | 32 ÷ 8 | 24 ÷ 8 | 16 ÷ 8 | 99 ÷ 9 | 90 ÷ 9 |
| 70 | 81 ÷ 9 | 72 ÷ 9 | 63 ÷ 9 | 54 ÷ 9 | 45 ÷ 9 | 36 ÷ 9 | 27 ÷ 9 | 18 ÷ 9 | 55 ÷ 11 | 144 ÷ 12 |
| 80 | 84 ÷ 12 | 60 ÷ 12 | 36 ÷ 12 | 121 ÷ 11 | 120 ÷ 10 | 90 ÷ 10 | 80 ÷ 10 | 70 ÷ 10 | 60 ÷ 10 | 50 ÷ 10 |
| 90 | 40 ÷ 10 | 30 ÷ 10 | 20 ÷ 10 | 99 ÷ 33 | 90 ÷ 18 | 85 ÷ 5 | 64 ÷ 4 | 64 ÷ 16 | 75 ÷ 15 | 75 ÷ 5 |
| 100 | 100 ÷ 2 | 78 ÷ 39 | 78 ÷ 2 | 76 ÷ 38 | 76 ÷ 2 | 56 ÷ 28 | 54 ÷ 27 | 52 ÷ 26 | 50 ÷ 25 | 48 ÷ 2 |
| 110 | 99 ÷ 33 | 99 ÷ 3 | 96 ÷ 32 | 93 ÷ 3 | 90 ÷ 30 | 87 ÷ 29 | 84 ÷ 28 | 81 ÷ 3 | 78 ÷ 26 | 75 ÷ 25 |
| 120 | 100 ÷ 25 | 100 ÷ 4 | 96 ÷ 24 | 92 ÷ 23 | 88 ÷ 4 | 84 ÷ 21 | 80 ÷ 4 | 76 ÷ 19 | 72 ÷ 18 | 68 ÷ 17 |
| 130 | 100 ÷ 20 | 100 ÷ 5 | 95 ÷ 5 | 90 ÷ 5 | 85 ÷ 17 | 80 ÷ 16 | 75 ÷ 3 | 70 ÷ 14 | 65 ÷ 13 | 60 ÷ 6 |
| 140 | 55 ÷ 11 | 96 ÷ 6 | 90 ÷ 6 | 84 ÷ 14 | 78 ÷ 3 | 72 ÷ 12 | 66 ÷ 6 | 60 ÷ 10 | 54 ÷ 9 | 48 ÷ 8 |
| 150 | 91 ÷ 13 | 84 ÷ 12 | 77 ÷ 11 | 70 ÷ 10 | 63 ÷ 3 | 56 ÷ 8 | 49 ÷ 7 | 21 ÷ 3 | 14 ÷ 2 | 7 ÷ 1 |
| 160 | 96 ÷ 2 | 88 ÷ 4 | 80 ÷ 5 | 56 ÷ 7 | 40 ÷ 8 | 32 ÷ 2 | 24 ÷ 12 | 16 ÷ 4 | 99 ÷ 3 | 90 ÷ 5 |
| 170 | 81 ÷ 3 | 72 ÷ 8 | 63 ÷ 7 | 54 ÷ 3 | 45 ÷ 3 | 36 ÷ 9 | 27 ÷ 9 | 18 ÷ 9 | 55 ÷ 11 | 144 ÷ 6 |
| 180 | 84 ÷ 6 | 60 ÷ 5 | 36 ÷ 12 | 121 ÷ 11 | 120 ÷ 10 | 90 ÷ 10 | 80 ÷ 10 | 70 ÷ 10 | 60 ÷ 10 | 50 ÷ 10 |
| 190 | 40 ÷ 10 | 30 ÷ 10 | 20 ÷ 10 | 99 ÷ 3 | 90 ÷ 5 | 85 ÷ 5 | 64 ÷ 4 | 64 ÷ 16 | 70 ÷ 14 | 75 ÷ 5 |
| 200 | 78 ÷ 13 | | | | | | | | | |
)";

// Long division without remainder: two entries a row, each index | dividend | divisor | quotient.
inline const char *const longRows = R"(
| 0 | 81 | 3 | 27 | 36 | 42 | 3 | 14 |
| 1 | 48 | 4 | 12 | 37 | 45 | 3 | 15 |
| 2 | 65 | 5 | 13 | 38 | 51 | 3 | 17 |
| 3 | 72 | 6 | 12 | 39 | 57 | 3 | 19 |
| 4 | 96 | 8 | 12 | 40 | 60 | 3 | 20 |
| 5 | 99 | 9 | 11 | 41 | 66 | 3 | 22 |
| 6 | 68 | 2 | 34 | 42 | 75 | 3 | 25 |
| 7 | 84 | 1 | 84 | 43 | 78 | 3 | 26 |
| 8 | 93 | 3 | 31 | 44 | 81 | 3 | 27 |
| 9 | 84 | 4 | 21 | 45 | 84 | 3 | 28 |
| 10 | 75 | 5 | 15 | 46 | 87 | 3 | 29 |
| 11 | 84 | 7 | 12 | 47 | 90 | 3 | 30 |
| 12 | 64 | 2 | 32 | 48 | 22 | 2 | 11 |
| 13 | 84 | 6 | 14 | 49 | 24 | 2 | 12 |
| 14 | 64 | 4 | 16 | 50 | 26 | 2 | 13 |
| 15 | 28 | 2 | 14 | 51 | 30 | 2 | 15 |
| 16 | 39 | 3 | 13 | 52 | 34 | 2 | 17 |
| 17 | 78 | 6 | 13 | 53 | 36 | 2 | 18 |
| 18 | 84 | 6 | 14 | 54 | 38 | 2 | 19 |
| 19 | 90 | 6 | 15 | 55 | 42 | 2 | 21 |
| 20 | 96 | 6 | 16 | 56 | 46 | 2 | 23 |
| 21 | 91 | 7 | 13 | 57 | 50 | 2 | 25 |
| 22 | 98 | 7 | 14 | 58 | 52 | 2 | 26 |
| 23 | 88 | 8 | 11 | 59 | 76 | 2 | 38 |
| 24 | 99 | 9 | 11 | 60 | 50 | 5 | 10 |
| 25 | 90 | 9 | 10 | 61 | 85 | 5 | 17 |
| 26 | 52 | 4 | 13 | 62 | 90 | 5 | 18 |
| 27 | 56 | 4 | 14 | 63 | 95 | 5 | 19 |
| 28 | 60 | 4 | 15 | 64 | 70 | 5 | 14 |
| 29 | 68 | 4 | 17 | 65 | 77 | 7 | 11 |
| 30 | 72 | 4 | 18 | 66 | 80 | 8 | 10 |
| 31 | 76 | 4 | 19 | 67 | 93 | 1 | 93 |
| 32 | 80 | 4 | 20 | 68 | 48 | 1 | 48 |
| 33 | 84 | 4 | 21 | 69 | 13 | 1 | 13 |
| 34 | 88 | 4 | 22 | 70 | 58 | 1 | 58 |
| 35 | 92 | 4 | 23 |  |  |  |  |
)";

// Long division with remainder: two entries a row, each index | dividend | divisor | quotient |
// remainder.
inline const char *const longRowsR = R"(
| 0 | 82 | 3 | 27 | 1 | 36 | 43 | 3 | 14 | 1 |
| 1 | 50 | 4 | 12 | 2 | 37 | 47 | 3 | 15 | 2 |
| 2 | 69 | 5 | 13 | 4 | 38 | 53 | 3 | 17 | 2 |
| 3 | 75 | 6 | 12 | 3 | 39 | 59 | 3 | 19 | 2 |
| 4 | 92 | 8 | 11 | 4 | 40 | 62 | 3 | 20 | 2 |
| 5 | 96 | 9 | 10 | 6 | 41 | 67 | 3 | 22 | 1 |
| 6 | 69 | 2 | 34 | 1 | 42 | 77 | 3 | 25 | 2 |
| 7 | 84 | 1 | 84 | 0 | 43 | 80 | 3 | 26 | 2 |
| 8 | 95 | 3 | 31 | 2 | 44 | 82 | 3 | 27 | 1 |
| 9 | 87 | 4 | 21 | 3 | 45 | 86 | 3 | 28 | 2 |
| 10 | 79 | 5 | 15 | 4 | 46 | 88 | 3 | 29 | 1 |
| 11 | 90 | 7 | 12 | 6 | 47 | 92 | 3 | 30 | 2 |
| 12 | 65 | 2 | 32 | 1 | 48 | 23 | 2 | 11 | 1 |
| 13 | 87 | 6 | 14 | 3 | 49 | 24 | 2 | 12 | 0 |
| 14 | 66 | 4 | 16 | 2 | 50 | 27 | 2 | 13 | 1 |
| 15 | 29 | 2 | 14 | 1 | 51 | 31 | 2 | 15 | 1 |
| 16 | 41 | 3 | 13 | 2 | 52 | 35 | 2 | 17 | 1 |
| 17 | 80 | 6 | 13 | 2 | 53 | 37 | 2 | 18 | 1 |
| 18 | 87 | 6 | 14 | 3 | 54 | 39 | 2 | 19 | 1 |
| 19 | 93 | 6 | 15 | 3 | 55 | 43 | 2 | 21 | 1 |
| 20 | 99 | 6 | 16 | 3 | 56 | 47 | 2 | 23 | 1 |
| 21 | 92 | 7 | 13 | 1 | 57 | 50 | 2 | 25 | 0 |
| 22 | 99 | 7 | 14 | 1 | 58 | 53 | 2 | 26 | 1 |
| 23 | 91 | 8 | 11 | 3 | 59 | 77 | 2 | 38 | 1 |
| 24 | 94 | 9 | 10 | 4 | 60 | 52 | 5 | 10 | 2 |
| 25 | 94 | 9 | 10 | 4 | 61 | 88 | 5 | 17 | 3 |
| 26 | 54 | 4 | 13 | 2 | 62 | 94 | 5 | 18 | 4 |
| 27 | 57 | 4 | 14 | 1 | 63 | 99 | 5 | 19 | 4 |
| 28 | 63 | 4 | 15 | 3 | 64 | 74 | 5 | 14 | 4 |
| 29 | 70 | 4 | 17 | 2 | 65 | 80 | 7 | 11 | 3 |
| 30 | 75 | 4 | 18 | 3 | 66 | 86 | 8 | 10 | 6 |
| 31 | 77 | 4 | 19 | 1 | 67 | 93 | 1 | 93 | 0 |
| 32 | 83 | 4 | 20 | 3 | 68 | 48 | 1 | 48 | 0 |
| 33 | 85 | 4 | 21 | 1 | 69 | 13 | 1 | 13 | 0 |
| 34 | 90 | 4 | 22 | 2 | 70 | 58 | 1 | 58 | 0 |
| 35 | 94 | 4 | 23 | 2 |  |  |  |  |  |
)";

// One simple fact; both fields stay 0 unless parsed.
struct Simple {
    qint32 dividend = 0;
    qint32 divisor = 0;
};

// One long-division entry; remainder stays 0 for the bank without remainders.
struct Long {
    qint32 dividend = 0;
    qint32 divisor = 0;
    qint32 quotient = 0;
    qint32 remainder = 0;
};

// Returns the cells of each row in table order; the raw literal's leading and trailing newlines
// give empty lines, which Qt::SkipEmptyParts drops.
inline QList<QStringList> cellsOf(const char *rows)
{
    QList<QStringList> result;
    const QStringList lines = QString::fromUtf8(rows).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        QStringList cells = line.split(u'|');
        // A row starts and ends with a bar, which leaves an empty cell at either end.
        cells.removeFirst();
        cells.removeLast();
        // Trimming takes off the padding, so a blank padded cell becomes an empty string that the
        // parsers skip.
        for (QString &c : cells)
            c = c.trimmed();
        result.append(cells);
    }
    return result;
}

// Returns -1 for anything but a plain whole number, so a damaged row cannot pass for zero.
inline qint32 number(const QString &text)
{
    bool ok = false;
    const qint32 n = text.toInt(&ok);
    // toInt reports failure through ok, so an empty cell or stray text gives -1 here.
    return ok ? n : -1;
}

// Each cell's key is the row's first index plus its position less one; for example the row
// starting 10 puts 99 ÷ 33 at 10 and 99 ÷ 3 at 11.
inline QMap<qint32, Simple> simple()
{
    QMap<qint32, Simple> bank;
    for (const QStringList &cells : cellsOf(simpleRows)) {
        const qint32 base = number(cells.value(0));
        for (qsizetype k = 1; k < cells.size(); ++k) {
            // Skips the blank cells of the last row, so the bank ends at index 200.
            if (cells[k].isEmpty())
                continue;
            // The ÷ sign is not ASCII, so it is built from UTF-8 to match the source text; a
            // missing side gives an empty value and so -1.
            const QStringList parts = cells[k].split(QString::fromUtf8("÷"));
            bank.insert(base + qint32(k) - 1,
                        Simple{number(parts.value(0).trimmed()), number(parts.value(1).trimmed())});
        }
    }
    return bank;
}

// Steps through each row in groups of width cells; in the long bank's first row, cells 0 to 3 give
// index 0 as 81, 3, 27 and cells 4 to 7 give index 36 as 42, 3, 14.
inline QMap<qint32, Long> longWith(const char *rows, qsizetype width)
{
    QMap<qint32, Long> bank;
    for (const QStringList &cells : cellsOf(rows)) {
        // The bound g + width <= size stops a partial group at the row's end from being read past
        // the last cell.
        for (qsizetype g = 0; g + width <= cells.size(); g += width) {
            // The last row's second entry is blank and is skipped, so both banks end at 70.
            if (cells[g].isEmpty())
                continue;
            Long e{number(cells[g + 1]), number(cells[g + 2]), number(cells[g + 3]), 0};
            if (width == 5)
                e.remainder = number(cells[g + 4]);
            // The key is the index written in the table, not the row's position; a repeated index
            // would overwrite the earlier entry.
            bank.insert(number(cells[g]), e);
        }
    }
    return bank;
}

inline QMap<qint32, Long> longDivision()
{
    // Four cells an entry: index, dividend, divisor, quotient.
    return longWith(longRows, 4);
}
inline QMap<qint32, Long> longDivisionR()
{
    // Five cells an entry, the fifth being the remainder.
    return longWith(longRowsR, 5);
}

} // namespace BankTables
