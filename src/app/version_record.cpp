// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "version_record.h"

#include "application_identity.h"

#include <cstring>

namespace kolvaro {

// An ELF executable has no version resource, so the record is a plain string
// in it that tools and tests find by its key. Windows gets its VERSIONINFO
// resource and macOS its bundle version from the same project version.
extern const char versionRecord[];
const char versionRecord[] = "KOLVARO_VERSION=" KOLVARO_VERSION;

const char *gameVersion()
{
    return std::strchr(versionRecord, '=') + 1;
}

} // namespace kolvaro
