// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The banjo of a lathe: gear A on the driving axis, D on the lead screw, B and
// C together on the intermediate stud. The fit tests of a train are this
// geometry's conditions written in tooth units; the defaults (module 1, axes
// 70 mm apart, stud at least 34.5 mm from either axis, 9 mm clearance from a
// neighbouring shaft) give the five fixed tests 18, 140 and 69 exactly.

#include "calc/checked_arithmetic.h"
#include "calc/outcome.h"
#include "calc/result_list.h"

#include <array>
#include <cmath>
#include <optional>

namespace calc {

// Lengths in millimetres.
struct BanjoGeometry {
    double module = 1;                     // m
    double axisDistance = 70;              // S, between the A and D axes
    double shortestCentres = 34.5;         // c, of the stud from either axis
    double shaftClearance = 9;             // s, of a gear from a neighbouring axis
    std::optional<double> longestCentres;  // L, of the stud from the lead screw (slot's end)
    std::optional<double> largestDiameter; // the largest tip diameter m (z + 2) under the cover
    // A named lathe also has the stud's placement checked: |r1 - r2| <= S.
    bool checksPlacement = false;

    bool operator==(const BanjoGeometry&) const = default;
};

// The main window's geometry: the five fit tests and nothing more.
inline constexpr BanjoGeometry DefaultGeometry{};

// The fields of a geometry, to name the one that is wrong.
enum class GeometryField {
    Module,
    AxisDistance,
    ShortestCentres,
    ShaftClearance,
    LongestCentres,
    LargestDiameter
};

// The first field that cannot be used: not a finite number above zero, or one
// whose bound in tooth units overflows. nullopt for a usable geometry.
std::optional<GeometryField> FaultyGeometryField(const BanjoGeometry& geometry);

// The tests of a train on a banjo, in the order they are worked out.
//   1: C + D >= B + 2s/m      B clears the lead screw's shaft
//   2: A + B >= C + 2s/m      C clears A's shaft
//   3: A + B + C + D >= 2S/m  the train reaches the lead screw (all four gears)
//   4: A + B >= 2c/m          room between the shafts (A and B present)
//   5: C + D >= 2c/m          room between the shafts (C and D present)
//   6: |(A + B) - (C + D)| <= 2S/m  the stud can be placed (all four gears;
//      a named lathe only)
//   7: C + D <= 2L/m          the stud within the slot (C and D present; when
//      the lathe gives L)
//   8: each gear present z <= Dmax/m - 2  under the cover (when the lathe gives Dmax)
// A train that a test does not apply to passes it.
inline constexpr int ClassicFitTestCount = 5;
inline constexpr int BanjoTestCount = 8;

// The bounds in tooth units, worked out once per geometry.
struct FitBounds {
    double clearance;                   // 2s/m
    double reach;                       // 2S/m
    double room;                        // 2c/m
    std::optional<double> slotEnd;      // 2L/m
    std::optional<double> largestTeeth; // Dmax/m - 2
    bool checksPlacement;
};

// For a geometry that FaultyGeometryField accepts. Each bound is (2 x) / m,
// (Dmax / m) - 2 for the largest gear.
FitBounds FitBoundsOf(const BanjoGeometry& geometry);

// The bounds of DefaultGeometry: 18, 140, 69, nothing more.
inline constexpr FitBounds DefaultFitBounds{18, 140, 69, std::nullopt, std::nullopt, false};

// Whether the lathe asks for the test at all (tests 6 to 8 may be absent).
bool AppliesTest(const FitBounds& bounds, int test);

// True when all four gears are present (checked: A * B * C * D != 0).
inline bool AllFourGears(const ResultSlot& t) {
    return checkedMul(checkedMul(checkedMul(t.A, t.B), t.C), t.D) != 0;
}

// One test, 1 to 8, on the tooth counts of a train: checked double arithmetic
// (throws RunError on a fault), equality passes. With DefaultFitBounds tests
// 1 to 5 are the fit filter's, bit for bit, and 6 to 8 do no arithmetic.
// Inline: the complete search runs it for every train it keeps.
inline bool PassesBanjoTest(const ResultSlot& t, const FitBounds& bounds, int test) {
    switch (test) {
    case 1: {
        const double secondMesh = checkedAdd(t.C, t.D);
        return secondMesh >= checkedAdd(t.B, bounds.clearance);
    }
    case 2: {
        const double firstMesh = checkedAdd(t.A, t.B);
        return firstMesh >= checkedAdd(t.C, bounds.clearance);
    }
    case 3:
        if (AllFourGears(t)) {
            return checkedAdd(checkedAdd(checkedAdd(t.A, t.B), t.C), t.D) >= bounds.reach;
        }
        return true;
    case 4:
        if (checkedMul(t.A, t.B) != 0) {
            return checkedAdd(t.A, t.B) >= bounds.room;
        }
        return true;
    case 5:
        if (checkedMul(t.C, t.D) != 0) {
            return checkedAdd(t.C, t.D) >= bounds.room;
        }
        return true;
    case 6:
        if (bounds.checksPlacement && AllFourGears(t)) {
            const double apart = checkedSub(checkedAdd(t.A, t.B), checkedAdd(t.C, t.D));
            return std::fabs(apart) <= bounds.reach;
        }
        return true;
    case 7:
        if (bounds.slotEnd && checkedMul(t.C, t.D) != 0) {
            return checkedAdd(t.C, t.D) <= *bounds.slotEnd;
        }
        return true;
    case 8:
        if (bounds.largestTeeth) {
            for (const double z : {t.A, t.B, t.C, t.D}) {
                if (z != 0 && !(z <= *bounds.largestTeeth)) {
                    return false;
                }
            }
        }
        return true;
    default:
        return true;
    }
}

// Tests 1 to 8 in turn, up to the first that fails.
inline bool PassesEveryBanjoTest(const ResultSlot& train, const FitBounds& bounds) {
    for (int test = 1; test <= ClassicFitTestCount; ++test) {
        if (!PassesBanjoTest(train, bounds, test)) {
            return false;
        }
    }
    if (!bounds.checksPlacement && !bounds.slotEnd && !bounds.largestTeeth) {
        return true;
    }
    for (int test = ClassicFitTestCount + 1; test <= BanjoTestCount; ++test) {
        if (!PassesBanjoTest(train, bounds, test)) {
            return false;
        }
    }
    return true;
}

// One test stated with the lathe's numbers in millimetres: `left` against
// `right`, at least (tests 1 to 5) or at most (6 to 8).
struct BanjoStatement {
    int test;
    bool applies; // false: the test is not asked for or not tested on this train
    bool passed;  // decided in tooth units, as the search decides it
    double left;  // mm
    double right; // mm
    bool atMost;  // left <= right; otherwise left >= right
};

// The statements of tests 1 to 8 for one train, or the arithmetic fault of
// the first that cannot be worked out:
//   1: m (C + D) / 2 against m B / 2 + s     2: m (A + B) / 2 against m C / 2 + s
//   3: r1 + r2 against S    4: r1 against c    5: r2 against c
//   6: |r1 - r2| against S  7: r2 against L    8: m (z + 2) of the largest gear against Dmax
// with r1 = m (A + B) / 2 and r2 = m (C + D) / 2.
Outcome<std::array<BanjoStatement, BanjoTestCount>> StateBanjoTests(const ResultSlot& train,
                                                                    const BanjoGeometry& geometry);

} // namespace calc
