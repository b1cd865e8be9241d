#pragma once

#include "core/report/KeyFile.h"

#include <QString>
#include <optional>

// What start-up keeps of the key file besides mGlobals' two fields (bTalliboxActive, whether
// reporting is on, and sTalliboxProgID, the group): why a key file turned reporting off, and the
// class passphrase. The passphrase is a secret: it lives here until the report module takes it to
// make the class key, never in mGlobals, and is never logged or shown.
namespace ReportKey
{

// Keeps what the key file says: its refusal, and its passphrase when the file is usable. Start-up
// calls it once per run; a default TalliboxKey (Refusal::Missing) is no key file.
void keep(const TalliboxKey &key);

// Why the key file turned reporting off: Missing when there was none, None when it is usable.
TalliboxKey::Refusal refusal();

// Whether the key file was usable and had a passphrase: rounds then go out as private details
// (command 511) in place of the plain score report (510).
bool isPrivate();

// The passphrase, once: whoever takes it makes the class key; afterwards there is none here,
// though isPrivate() stays true.
std::optional<QString> takePassphrase();

} // namespace ReportKey
