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

void SetProfileGears(LatheProfile& profile, const calc::GearTable& gears) {
    profile.gears.clear();
    profile.combos.clear();
    for (std::size_t i = 0; i < calc::SingleGearCount; ++i) {
        if (gears[i] != 0) {
            profile.gears.push_back(gears[i]);
        }
    }
    for (std::size_t i = calc::FirstComboSlot; i + 1 < gears.size(); i += 2) {
        if (gears[i] != 0 && gears[i + 1] != 0) {
            profile.combos.push_back({gears[i], gears[i + 1]});
        }
    }
}

ProfileLeadScrew ProfileLeadScrewOf(const calc::LeadScrew& lead) {
    return {lead.pitch, lead.unit == calc::PitchUnit::Millimetres
                            ? ProfileLeadScrew::Unit::Millimetres
                            : ProfileLeadScrew::Unit::ThreadsPerInch};
}

} // namespace settings
