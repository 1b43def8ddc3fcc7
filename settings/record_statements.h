// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/record_fields.h"

#include <QByteArray>
#include <array>

namespace settings {

inline constexpr const char* kTableName = "Vortan";

// The names by which SQLite reaches a row's rowid. A column of the same name
// hides each of them, so the statements use one that no column takes.
inline constexpr std::array<const char*, 3> kRowidNames{"rowid", "oid", "_rowid_"};

// The SQL texts of the settings file, made only from the fixed names of the
// table, of kRecordFields and of kRowidNames. Every value is a "?" parameter,
// bound in the order of the record (for the update: the changed fields, then
// the rowid). rowid is one of kRowidNames, written bare: a quoted name that
// matched nothing would silently stand for a string.
QByteArray createTableStatement();
QByteArray insertStatement();
// The 37 fields of the record with the lowest rowid.
QByteArray selectFirstStatement(const char* rowid);
QByteArray firstRowidStatement(const char* rowid);
QByteArray updateStatement(const ChangedFields& changed, const char* rowid);

} // namespace settings
