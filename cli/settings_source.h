// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/record_fields.h"

#include <QString>

namespace cli {

// Where a command finds the settings that its options leave out: the settings
// file, read only, and the record that the window starts with when there is no
// file or no record in it. The window owns those initial texts; the program's
// entry point hands them over.
struct SettingsSource {
    QString path;
    settings::Record initial;
    QString lathesPath; // the lathe profiles' file (Lathes.db)
};

} // namespace cli
