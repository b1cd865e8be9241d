#pragma once

#include <QString>
#include <optional>

// The score collector's key file, as teachers save it: line 1 is skipped, line 2 is the
// program id (the report group), taken as it stands apart from its line end, and line 3, when
// there is one, the class passphrase that seals the private round details.
//
// The file is text in UTF-8, with or without a byte-order mark, or in UTF-16 with a byte-order
// mark; without a mark, a file is read as UTF-16 when its first two lines are written in it
// with characters below U+0100 only (every second byte NUL). Its lines end as its first line
// ends: LF, CR LF, or CR alone (after CR alone, an LF ends line 2 as well).
//
// No value when the file is missing, cannot be opened or read, or has fewer than two lines,
// or when line 1 or 2 is longer than 64 KiB (no key file has such lines; so at most three lines
// of 64 KiB, about 192 KiB, are ever read, however large the file).

// Line 2 as it stands; in UTF-8, bytes that are not UTF-8 read as U+FFFD.
std::optional<QString> readTalliboxProgramId(const QString &path);

// The report group: line 2 as above, but only from a file of text. A file with a NUL in its
// first two lines, or whose line 2 is not valid in its encoding, gives no group. Zorvadi and
// tallibox both take the group from here.
std::optional<QString> readTalliboxGroup(const QString &path);

// The shortest group a key file may name, and the shortest passphrase, in characters.
inline constexpr qsizetype shortestGroupName = 5;
inline constexpr qsizetype shortestPassphrase = 12;

// Everything a key file says, read once: the group and the class passphrase, or why the file
// turns reporting off. Zorvadi and tallibox both read key files through here.
struct TalliboxKey {
    enum class Refusal {
        None,
        Missing,            // no file at the path, or a folder there
        Unreadable,         // it cannot be opened or read
        NoGroup,            // fewer than two lines, or line 1 or 2 longer than 64 KiB
        NotText,            // NUL bytes in lines 1 to 3, or line 2 or 3 not valid UTF-8 or UTF-16
        GroupTooShort,      // line 2 shorter than shortestGroupName characters
        PassphraseTooShort, // a line 3 of 1 to 11 characters (Unicode characters, not bytes)
        PassphraseTooLong,  // a line 3 longer than 64 KiB
    };
    Refusal refusal = Refusal::Missing;
    // Line 2, when the file is usable.
    QString group;
    // Line 3 as it stands apart from its line end, when the file has one of at least
    // shortestPassphrase characters. An empty line 3 counts as none. A secret: never shown.
    std::optional<QString> passphrase;

    bool usable() const { return refusal == Refusal::None; }
};

// Reads the group and the passphrase: line 2 as readTalliboxGroup reads it, then line 3, which
// ends as line 2 does (after CR alone, a CR LF after line 2 counts as one line end).
TalliboxKey readTalliboxKey(const QString &path);

// Why a key file turns reporting off, as a short clause for messages ("the class passphrase on
// line 3 is shorter than 12 characters"), in the program's language; empty for a usable file. Never
// holds the passphrase.
QString keyFileRefusalText(TalliboxKey::Refusal refusal);
