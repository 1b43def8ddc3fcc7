// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/lathe_machine.h"

namespace settings {

calc::GearTable GearTableOf(const LatheProfile& profile) {
    calc::GearTable gears{};
    for (std::size_t i = 0; i < profile.gears.size() && i < calc::SingleGearCount; ++i) {
        gears[i] = profile.gears[i];
    }
    for (std::size_t i = 0; i < profile.combos.size() && i < kProfileComboPairs; ++i) {
        gears[calc::FirstComboSlot + 2 * i] = profile.combos[i][0];
        gears[calc::FirstComboSlot + 2 * i + 1] = profile.combos[i][1];
    }
    return gears;
}

calc::LeadScrew LeadScrewOf(const ProfileLeadScrew& lead) {
    return {lead.pitch, lead.unit == ProfileLeadScrew::Unit::Millimetres
                            ? calc::PitchUnit::Millimetres
                            : calc::PitchUnit::ThreadsPerInch};
}

std::optional<calc::ThreadDial> DialOf(const LatheProfile& profile) {
    if (!profile.dial) {
        return std::nullopt;
    }
    return calc::ThreadDial{profile.dial->teeth, profile.dial->lines};
}

calc::BanjoGeometry GeometryOf(const ProfileGeometry& g) {
    calc::BanjoGeometry geometry;
    geometry.module = g.module;
    geometry.axisDistance = g.axisDistance;
    geometry.shortestCentres = g.shortestCentres;
    geometry.shaftClearance = g.shaftClearance;
    geometry.longestCentres = g.longestCentres;
    geometry.largestDiameter = g.largestDiameter;
    geometry.checksPlacement = true;
    return geometry;
}

} // namespace settings
