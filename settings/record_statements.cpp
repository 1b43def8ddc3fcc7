// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/record_statements.h"

namespace settings {
namespace {

// Statements are put together only from the fixed names of kRecordFields, the
// table and kRowidNames; every value travels as a bound parameter.
QByteArray quotedName(const char* name) {
    return QByteArray("\"") + name + '"';
}

QByteArray columnList() {
    QByteArray list;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        list += (i == 0 ? "" : ", ") + quotedName(kRecordFields[i].name);
    }
    return list;
}

} // namespace

QByteArray createTableStatement() {
    QByteArray sql = "CREATE TABLE " + quotedName(kTableName) + " (";
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        sql += (i == 0 ? "" : ", ") + quotedName(kRecordFields[i].name) + " TEXT";
    }
    return sql + ")";
}

QByteArray insertStatement() {
    QByteArray sql = "INSERT INTO " + quotedName(kTableName) + " (" + columnList() + ") VALUES (";
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        sql += (i == 0 ? "?" : ", ?");
    }
    return sql + ")";
}

QByteArray selectFirstStatement(const char* rowid) {
    return "SELECT " + columnList() + " FROM " + quotedName(kTableName) + " ORDER BY " + rowid +
           " LIMIT 1";
}

QByteArray firstRowidStatement(const char* rowid) {
    return QByteArray("SELECT ") + rowid + " FROM " + quotedName(kTableName) + " ORDER BY " +
           rowid + " LIMIT 1";
}

QByteArray updateStatement(const ChangedFields& changed, const char* rowid) {
    QByteArray sql = "UPDATE " + quotedName(kTableName) + " SET ";
    bool first = true;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (changed[i]) {
            sql += (first ? "" : ", ") + quotedName(kRecordFields[i].name) + " = ?";
            first = false;
        }
    }
    return sql + " WHERE " + rowid + " = ?";
}

} // namespace settings
