#pragma once

#include "settings/record_fields.h"

#include <QByteArray>

namespace settings {

inline constexpr const char* kTableName = "Vortan";

// The SQL texts of the settings file, made only from the fixed names of the
// table and of kRecordFields. Every value is a "?" parameter, bound in the
// order of the record (for the update: the changed fields, then the rowid).
QByteArray createTableStatement();
QByteArray insertStatement();
// rowid, then the 37 fields, of the record with the lowest rowid.
QByteArray selectFirstStatement();
QByteArray firstRowidStatement();
QByteArray updateStatement(const ChangedFields& changed);

} // namespace settings
