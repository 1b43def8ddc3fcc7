#pragma once

#include <QString>
#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>

namespace settings {

// One field of the settings record: its column name, the objectName of the
// control of the main window that shows it, and the text that control holds
// when no record is loaded.
struct RecordField {
    const char* name;
    const char* control;
    const char* initial;
};

// The settings record, in column order. The combo fields are named after the
// pair (24 to 27) and the gear in it (A, B), so G25A is Gear_set(26).
inline constexpr std::array<RecordField, 37> kRecordFields{{
    {"G0", "Gear_set(0)", "30"},    {"G1", "Gear_set(1)", "35"},   {"G2", "Gear_set(2)", "40"},
    {"G3", "Gear_set(3)", "45"},    {"G4", "Gear_set(4)", "50"},   {"G5", "Gear_set(5)", "55"},
    {"G6", "Gear_set(6)", "60"},    {"G7", "Gear_set(7)", "65"},   {"G8", "Gear_set(8)", "70"},
    {"G9", "Gear_set(9)", "75"},    {"G10", "Gear_set(10)", "80"}, {"G11", "Gear_set(11)", "120"},
    {"G12", "Gear_set(12)", "127"}, {"G13", "Gear_set(13)", "0"},  {"G14", "Gear_set(14)", "0"},
    {"G15", "Gear_set(15)", "0"},   {"G16", "Gear_set(16)", "0"},  {"G17", "Gear_set(17)", "0"},
    {"G18", "Gear_set(18)", "0"},   {"G19", "Gear_set(19)", "0"},  {"G20", "Gear_set(20)", "0"},
    {"G21", "Gear_set(21)", "0"},   {"G22", "Gear_set(22)", "0"},  {"G23", "Gear_set(23)", "0"},
    {"G24A", "Gear_set(24)", "0"},  {"G24B", "Gear_set(25)", "0"}, {"G25A", "Gear_set(26)", "0"},
    {"G25B", "Gear_set(27)", "0"},  {"G26A", "Gear_set(28)", "0"}, {"G26B", "Gear_set(29)", "0"},
    {"G27A", "Gear_set(30)", "0"},  {"G27B", "Gear_set(31)", "0"}, {"dbmm", "vmm", "1.5"},
    {"tpi", "vtpi", "10"},          {"FMI", "FILET_CHOIX", "1"},   {"LST", "LSP_CHOIX", "1"},
    {"Langue", "lang", "1"},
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
