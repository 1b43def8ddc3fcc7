// SPDX-License-Identifier: GPL-3.0-or-later
// The complete search on a lathe's own banjo against the brute-force model
// with the banjo judged in millimetres; the default banjo against the model's
// five fit tests, faults included.

#include "calc/complete_search.h"
#include "calc/unit_conversion.h"

#include "complete_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

using calc::BanjoGeometry;
using calc::GearTable;
using calc::ResultSlot;

bool mountsOn(const BanjoGeometry& g, const ResultSlot& t) {
    const double m = g.module;
    for (const double z : {t.A, t.B, t.C, t.D}) {
        if (z != 0 && g.largestDiameter && !(m * (z + 2) <= *g.largestDiameter)) {
            return false;
        }
    }
    if (t.B == 0 && t.C == 0) {
        return m * t.A / 2 >= g.shaftClearance && m * t.D / 2 >= g.shaftClearance;
    }
    const double r1 = m * (t.A + t.B) / 2;
    const double r2 = m * (t.C + t.D) / 2;
    return r2 >= m * t.B / 2 + g.shaftClearance && r1 >= m * t.C / 2 + g.shaftClearance &&
           r1 + r2 >= g.axisDistance && r1 >= g.shortestCentres && r2 >= g.shortestCentres &&
           (!g.checksPlacement || std::fabs(r1 - r2) <= g.axisDistance) &&
           (!g.longestCentres || r2 <= *g.longestCentres);
}

bool sameTrains(const std::vector<ResultSlot>& x, const std::vector<ResultSlot>& y) {
    if (x.size() != y.size()) {
        return false;
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::memcmp(&x[i], &y[i], sizeof(ResultSlot)) != 0) {
            return false;
        }
    }
    return true;
}

GearTable randomGears(std::mt19937& random) {
    const double teeth[] = {18, 20, 24, 25, 28, 30, 32, 35, 36, 40, 44, 45,  48,  50,
                            52, 55, 56, 60, 63, 65, 70, 72, 75, 80, 90, 100, 120, 127};
    GearTable gears{};
    const int singles = 6 + static_cast<int>(random() % 19);
    for (int i = 0; i < singles; ++i) {
        gears[static_cast<std::size_t>(i)] = teeth[random() % std::size(teeth)];
    }
    for (int pair = 0; pair < static_cast<int>(random() % 5); ++pair) {
        gears[static_cast<std::size_t>(24 + 2 * pair)] = teeth[random() % std::size(teeth)];
        gears[static_cast<std::size_t>(25 + 2 * pair)] = teeth[random() % std::size(teeth)];
    }
    return gears;
}

// Lengths whose millimetre arithmetic is exact, so that both ways of judging
// decide every train alike.
TEST(BanjoSearch, ALathesBanjoAgainstTheModelInMillimetres) {
    std::mt19937 random(1818);
    const BanjoGeometry lathes[] = {
        {1.25, 95, 40, 11.5, 75.0, 130.0, true},
        {2, 120, 50, 15, 90.0, std::nullopt, true},
        {1, 70, 34.5, 9, std::nullopt, 82.0, true},
        {0.5, 40, 20, 5, 35.0, 50.0, false},
    };
    int differs = 0;
    for (int round = 0; round < 160; ++round) {
        const GearTable gears = randomGears(random);
        const BanjoGeometry& lathe = lathes[round % std::size(lathes)];
        const double lead = 1.5 / 25.4; // inches a turn
        const double target = 1 / ((0.5 + 0.25 * (round % 13)) / 25.4);
        const calc::CompleteOutcome engine = calc::CompleteSearch(gears, lead, target, lathe);
        const reference::CompleteList model = reference::CompleteSearch(
            gears, lead, target, [&](const ResultSlot& t) { return mountsOn(lathe, t); });
        ASSERT_EQ(engine.error, model.error) << round;
        ASSERT_TRUE(sameTrains(engine.trains, model.trains))
            << round << ": " << engine.trains.size() << " trains instead of "
            << model.trains.size();
        if (!sameTrains(engine.trains, reference::CompleteSearch(gears, lead, target).trains)) {
            ++differs;
        }
    }
    EXPECT_GT(differs, 40) << "the banjos change the lists";
}

// The default geometry is the five fit tests, bit for bit, through the whole
// search (its faults included, with odd gears), and so are the banjo's own
// tests with those bounds.
TEST(BanjoSearch, TheDefaultBanjoIsTheFiveFitTests) {
    std::mt19937 random(70);
    for (int round = 0; round < 120; ++round) {
        GearTable gears = randomGears(random);
        if (round % 4 == 0) {
            gears[random() % 24] = round % 8 == 0 ? 1e300 : -35;
        }
        const double lead = 0.0625;
        const double target = 8 + round % 17;
        const calc::CompleteOutcome engine = calc::CompleteSearch(gears, lead, target);
        // The banjo's own tests, with a slot end that never binds.
        BanjoGeometry longSlot;
        longSlot.longestCentres = 1e9;
        const calc::CompleteOutcome banjo = calc::CompleteSearch(gears, lead, target, longSlot);
        const reference::CompleteList model = reference::CompleteSearch(gears, lead, target);
        ASSERT_EQ(engine.error, model.error) << round;
        ASSERT_EQ(banjo.error, model.error) << round;
        ASSERT_TRUE(sameTrains(engine.trains, model.trains)) << round;
        ASSERT_TRUE(sameTrains(banjo.trains, model.trains)) << round;
    }
}

} // namespace
