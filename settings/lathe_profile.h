// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A named lathe: its lead screw, its change gears as the main window holds
// them, its thread dial and its banjo. Lengths in millimetres.

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace settings {

inline constexpr int kProfileSingleGears = 24;
inline constexpr int kProfileComboPairs = 4;

struct ProfileLeadScrew {
    enum class Unit { Millimetres, ThreadsPerInch };
    double pitch = 1.5;
    Unit unit = Unit::Millimetres;

    bool operator==(const ProfileLeadScrew&) const = default;
};

struct ProfileDial {
    int teeth = 16; // of the worm wheel
    int lines = 8;  // evenly spaced on the dial

    bool operator==(const ProfileDial&) const = default;
};

struct ProfileGeometry {
    double module = 1;
    double axisDistance = 70;
    double shortestCentres = 34.5;
    double shaftClearance = 9;
    std::optional<double> longestCentres;  // null: no slot's end given
    std::optional<double> largestDiameter; // null: no cover limit given

    bool operator==(const ProfileGeometry&) const = default;
};

struct LatheProfile {
    QString name;
    ProfileLeadScrew leadScrew;
    std::vector<double> gears;                 // the single gears, at most 24
    std::vector<std::array<double, 2>> combos; // the combination pairs, at most 4
    std::optional<ProfileDial> dial;
    ProfileGeometry geometry;

    bool operator==(const LatheProfile&) const = default;
};

} // namespace settings
