#pragma once

#include <QString>
#include <optional>

// Reads the score collector's key file: line 1 is skipped, line 2 is the program id (the
// report group), taken as it stands apart from its line end. No value when the file is
// missing, cannot be opened or read, or has fewer than two lines, or when line 1 or 2 is longer
// than 64 KiB (no key file has such lines; so at most about 128 KiB are ever read).
std::optional<QString> readTalliboxProgramId(const QString &path);
