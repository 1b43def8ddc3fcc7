// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result_list.h"
#include "cli/option_values.h"
#include "cli/settings_source.h"
#include "settings/record_fields.h"

#include <QString>
#include <optional>
#include <stdexcept>

// The inputs that the command line takes from the stored settings record when
// its options do not give them, read as the window reads its controls.
namespace cli {

// The settings file exists but cannot be read. The command stops, exit status 66.
class SettingsUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The record of the settings file, opened read-only. Without a file or without
// a record, the source's initial record. Throws SettingsUnavailable when the
// file cannot be read.
settings::Record LoadStoredRecord(const SettingsSource& source);

// The 32 gear fields by the lenient reading, as the window reads its gear
// boxes. Throws RunStopped (a number too large for a double).
calc::GearTable StoredGearTable(const settings::Record& record);

// The stored lead screw as the window reads it after its start: the code LST
// by the strict reading of the user's locale, 2 the fixed 16 threads-per-inch
// screw, 3 the threads per inch of field tpi (lenient reading), anything else
// the millimetres of dbmm, in the locale's decimal form and read strictly. A
// dbmm that reading refuses throws RunStopped (TypeMismatch).
LeadScrew StoredLeadScrew(const settings::Record& record);

} // namespace cli
