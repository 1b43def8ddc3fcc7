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

TEST(LatheMachine, TheMainWindowsGearListBecomesAProfilesGearsWithoutItsEmptySlots) {
    calc::GearTable gears{};
    gears[0] = 20;
    gears[3] = 127; // slots 1 and 2 empty
    gears[23] = 80;
    gears[24] = 20;
    gears[25] = 40;
    gears[26] = 30; // half a pair: no pair
    gears[30] = 45;
    gears[31] = 90;
    settings::LatheProfile profile;
    profile.gears = {99};
    settings::SetProfileGears(profile, gears);
    EXPECT_EQ(profile.gears, (std::vector<double>{20, 127, 80}));
    EXPECT_EQ(profile.combos, (std::vector<std::array<double, 2>>{{20, 40}, {45, 90}}));
    // And back: the same gears, packed in order.
    const calc::GearTable back = settings::GearTableOf(profile);
    EXPECT_EQ(back[1], 127);
    EXPECT_EQ(back[2], 80);
    EXPECT_EQ(back[26], 45);
    EXPECT_EQ(back[30], 0);

    using Unit = settings::ProfileLeadScrew::Unit;
    EXPECT_EQ(settings::ProfileLeadScrewOf({2.5, calc::PitchUnit::Millimetres}),
              (settings::ProfileLeadScrew{2.5, Unit::Millimetres}));
    EXPECT_EQ(settings::ProfileLeadScrewOf({16, calc::PitchUnit::ThreadsPerInch}),
              (settings::ProfileLeadScrew{16, Unit::ThreadsPerInch}));
}

} // namespace
