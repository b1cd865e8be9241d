#pragma once

#include <QString>
#include <optional>

// The score collector's key file, as teachers save it: line 1 is skipped, line 2 is the
// program id (the report group), taken as it stands apart from its line end.
//
// The file is text in UTF-8, with or without a byte-order mark, or in UTF-16 with a byte-order
// mark; without a mark, a file is read as UTF-16 when its first two lines are written in it
// with characters below U+0100 only (every second byte NUL). Its lines end as its first line
// ends: LF, CR LF, or CR alone (after CR alone, an LF ends line 2 as well).
//
// No value when the file is missing, cannot be opened or read, or has fewer than two lines,
// or when line 1 or 2 is longer than 64 KiB (no key file has such lines; so at most about
// 128 KiB are ever read, however large the file).

// Line 2 as it stands; in UTF-8, bytes that are not UTF-8 read as U+FFFD.
std::optional<QString> readTalliboxProgramId(const QString &path);

// The report group: line 2 as above, but only from a file of text. A file with a NUL in its
// first two lines, or whose line 2 is not valid in its encoding, gives no group. Zorvadi and
// tallibox both take the group from here.
std::optional<QString> readTalliboxGroup(const QString &path);
