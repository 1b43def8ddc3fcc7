// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/lathe_source.h"

#include "cli/command_line.h"
#include "cli/lathe_texts.h"
#include "settings/lathe_store.h"

namespace cli {

settings::LatheProfile LoadLathe(const std::string& name, const QString& path) {
    settings::LatheProfile profile;
    const settings::LatheStoreFault fault =
        settings::LatheStore(path).find(QString::fromStdString(name), profile);
    if (fault == settings::LatheStoreFault::NoSuchProfile) {
        throw LatheUnavailable("no lathe profile is named \"" + name + "\"",
                               ExitSettingsUnavailable);
    }
    if (fault != settings::LatheStoreFault::None) {
        throw LatheUnavailable("the lathes file cannot be read: " + path.toStdString() + ": " +
                                   LatheStoreFaultText(fault),
                               ExitSettingsUnavailable);
    }
    return profile;
}

calc::GearTable GearTableOf(const settings::LatheProfile& profile) {
    calc::GearTable gears{};
    for (std::size_t i = 0; i < profile.gears.size() && i < calc::SingleGearCount; ++i) {
        gears[i] = profile.gears[i];
    }
    for (std::size_t i = 0; i < profile.combos.size() && i < 4; ++i) {
        gears[calc::FirstComboSlot + 2 * i] = profile.combos[i][0];
        gears[calc::FirstComboSlot + 2 * i + 1] = profile.combos[i][1];
    }
    return gears;
}

LeadScrew LeadScrewOf(const settings::LatheProfile& profile) {
    const settings::ProfileLeadScrew& lead = profile.leadScrew;
    if (lead.unit == settings::ProfileLeadScrew::Unit::Millimetres) {
        return {LeadScrew::Kind::Millimetres, lead.pitch};
    }
    if (lead.pitch == 16) {
        return {LeadScrew::Kind::SixteenTpi, 16};
    }
    return {LeadScrew::Kind::ThreadsPerInch, lead.pitch};
}

calc::BanjoGeometry GeometryOf(const settings::ProfileGeometry& g) {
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

} // namespace cli
