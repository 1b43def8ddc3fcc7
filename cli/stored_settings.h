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

// The stored lead screw by its code LST: 2 the fixed 16 threads-per-inch
// screw, 3 the threads per inch of field tpi (lenient reading), anything else
// the millimetres of dbmm. A dbmm that is no plain decimal number, with a
// period or a comma as its decimal separator, throws
// RunStopped (TypeMismatch), as the window's reading refuses it.
LeadScrew StoredLeadScrew(const settings::Record& record);

// A stored plain decimal number: optional blanks around it, an optional
// minus sign, digits, and a period or a comma as the decimal separator
// ("1.5", "1,5"). Nothing for any other text.
std::optional<double> ReadStoredDecimal(const QString& text);

} // namespace cli
