// SPDX-License-Identifier: GPL-3.0-or-later
// A lathe profile as the calculation takes it: the gear slots, the lead
// screw, the dial and the banjo that the chart and the command line share.

#include "settings/lathe_machine.h"

#include <gtest/gtest.h>

namespace {

TEST(LatheMachine, TheGearsFillTheirSlotsInOrderAndTheRestStaysEmpty) {
    settings::LatheProfile profile;
    profile.gears = {20, 25, 127};
    profile.combos = {{20, 40}, {35, 70}};
    calc::GearTable expected{};
    expected[0] = 20;
    expected[1] = 25;
    expected[2] = 127;
    expected[24] = 20;
    expected[25] = 40;
    expected[26] = 35;
    expected[27] = 70;
    EXPECT_EQ(settings::GearTableOf(profile), expected);

    profile.gears.assign(settings::kProfileSingleGears, 30);
    profile.combos.assign(settings::kProfileComboPairs, {45, 90});
    const calc::GearTable full = settings::GearTableOf(profile);
    EXPECT_EQ(full[23], 30);
    EXPECT_EQ(full[24], 45);
    EXPECT_EQ(full[31], 90);
}

TEST(LatheMachine, TheLeadScrewKeepsItsPitchAndUnit) {
    using Unit = settings::ProfileLeadScrew::Unit;
    const struct {
        settings::ProfileLeadScrew lead;
        calc::PitchUnit unit;
    } cases[] = {
        {{1.5, Unit::Millimetres}, calc::PitchUnit::Millimetres},
        {{16, Unit::ThreadsPerInch}, calc::PitchUnit::ThreadsPerInch},
        {{8, Unit::ThreadsPerInch}, calc::PitchUnit::ThreadsPerInch},
    };
    for (const auto& c : cases) {
        const calc::LeadScrew lead = settings::LeadScrewOf(c.lead);
        EXPECT_EQ(lead.pitch, c.lead.pitch);
        EXPECT_EQ(lead.unit, c.unit);
    }
    // 16 threads per inch give the main window's fixed screw exactly.
    EXPECT_EQ(calc::LeadPitchInchOf(settings::LeadScrewOf({16, Unit::ThreadsPerInch})).value(),
              calc::LeadPitchInchOf({16, calc::PitchUnit::ThreadsPerInch}).value());
}

TEST(LatheMachine, TheDialAndTheBanjoAreTheProfilesWithThePlacementChecked) {
    settings::LatheProfile profile;
    EXPECT_FALSE(settings::DialOf(profile));
    profile.dial = settings::ProfileDial{40, 4};
    ASSERT_TRUE(settings::DialOf(profile));
    EXPECT_EQ(settings::DialOf(profile)->teeth, 40);
    EXPECT_EQ(settings::DialOf(profile)->lines, 4);

    // The default profile's banjo is the five fit tests' plus the placement.
    calc::BanjoGeometry expected = calc::DefaultGeometry;
    expected.checksPlacement = true;
    EXPECT_EQ(settings::GeometryOf(profile.geometry), expected);

    profile.geometry = {1.25, 80, 40, 10, 95.5, 120};
    const calc::BanjoGeometry named = settings::GeometryOf(profile.geometry);
    EXPECT_EQ(named, (calc::BanjoGeometry{1.25, 80, 40, 10, 95.5, 120, true}));
}

} // namespace
