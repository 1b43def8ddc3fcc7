// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>

namespace settings {

// One field of the settings record: its column in table Vortan.
struct RecordField {
    const char* name;
};

// The settings record, in column order. The combo fields are named after the
// pair (24 to 27) and the gear in it (A, B).
inline constexpr std::array<RecordField, 37> kRecordFields{{
    {"G0"},   {"G1"},   {"G2"},   {"G3"},   {"G4"},     {"G5"},   {"G6"},   {"G7"},
    {"G8"},   {"G9"},   {"G10"},  {"G11"},  {"G12"},    {"G13"},  {"G14"},  {"G15"},
    {"G16"},  {"G17"},  {"G18"},  {"G19"},  {"G20"},    {"G21"},  {"G22"},  {"G23"},
    {"G24A"}, {"G24B"}, {"G25A"}, {"G25B"}, {"G26A"},   {"G26B"}, {"G27A"}, {"G27B"},
    {"dbmm"}, {"tpi"},  {"FMI"},  {"LST"},  {"Langue"},
}};

inline constexpr std::size_t kFieldCount = kRecordFields.size();

// The 37 texts of the settings record, in the order of kRecordFields.
using Record = std::array<QString, kFieldCount>;
// One flag per field of the record, in the same order.
using ChangedFields = std::bitset<kFieldCount>;

// The position of a field in the record, by its exact column name.
constexpr std::optional<std::size_t> fieldIndex(std::string_view name) {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (name == kRecordFields[i].name) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace settings
