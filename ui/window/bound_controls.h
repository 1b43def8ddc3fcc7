// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/record_fields.h"

#include <array>

namespace ui {

// A control of the main window bound to a field of the settings record: the
// field's column, the control's objectName, and the text or caption the
// control holds when no record is loaded.
struct BoundControl {
    const char* field;
    const char* control;
    const char* initial;
};

// Every field of the record with its control, in the record's order. The
// combo fields are named after the pair, so G25A is Gear_set(26). The
// initial pitch of vmm is written here with a point; the window shows it
// in the user's locale.
inline constexpr std::array<BoundControl, settings::kFieldCount> BoundControls{{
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

// The record of the initial texts, in the record's order: what the window
// holds before any settings arrive (the pitch of vmm with a point).
inline settings::Record InitialRecord() {
    settings::Record record;
    for (std::size_t i = 0; i < record.size(); ++i) {
        record[i] = QString::fromLatin1(BoundControls[i].initial);
    }
    return record;
}

} // namespace ui
