// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/banjo_geometry.h"

#include "calc/checked_arithmetic.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

bool usableLength(double mm) {
    return std::isfinite(mm) && mm > 0;
}

// 2 x / m, the tooth-unit form of a distance between axes.
double teethOfDistance(double mm, double module) {
    return (2 * mm) / module;
}

} // namespace

std::optional<GeometryField> FaultyGeometryField(const BanjoGeometry& g) {
    if (!usableLength(g.module)) {
        return GeometryField::Module;
    }
    const auto usableDistance = [&](double mm) {
        return usableLength(mm) && std::isfinite(teethOfDistance(mm, g.module));
    };
    if (!usableDistance(g.axisDistance)) {
        return GeometryField::AxisDistance;
    }
    if (!usableDistance(g.shortestCentres)) {
        return GeometryField::ShortestCentres;
    }
    if (!usableDistance(g.shaftClearance)) {
        return GeometryField::ShaftClearance;
    }
    if (g.longestCentres && !usableDistance(*g.longestCentres)) {
        return GeometryField::LongestCentres;
    }
    if (g.largestDiameter &&
        !(usableLength(*g.largestDiameter) && std::isfinite(*g.largestDiameter / g.module))) {
        return GeometryField::LargestDiameter;
    }
    return std::nullopt;
}

FitBounds FitBoundsOf(const BanjoGeometry& g) {
    FitBounds bounds{teethOfDistance(g.shaftClearance, g.module),
                     teethOfDistance(g.axisDistance, g.module),
                     teethOfDistance(g.shortestCentres, g.module),
                     std::nullopt,
                     std::nullopt,
                     g.checksPlacement};
    if (g.longestCentres) {
        bounds.slotEnd = teethOfDistance(*g.longestCentres, g.module);
    }
    if (g.largestDiameter) {
        bounds.largestTeeth = *g.largestDiameter / g.module - 2;
    }
    return bounds;
}

bool AppliesTest(const FitBounds& bounds, int test) {
    switch (test) {
    case 6:
        return bounds.checksPlacement;
    case 7:
        return bounds.slotEnd.has_value();
    case 8:
        return bounds.largestTeeth.has_value();
    default:
        return test >= 1 && test <= ClassicFitTestCount;
    }
}

namespace {

std::array<BanjoStatement, BanjoTestCount> stateTests(const ResultSlot& t, const BanjoGeometry& g) {
    const FitBounds bounds = FitBoundsOf(g);
    const double m = g.module;
    const double r1 = checkedDiv(checkedMul(m, checkedAdd(t.A, t.B)), 2);
    const double r2 = checkedDiv(checkedMul(m, checkedAdd(t.C, t.D)), 2);
    const bool four = AllFourGears(t);
    const bool firstMesh = checkedMul(t.A, t.B) != 0;
    const bool secondMesh = checkedMul(t.C, t.D) != 0;
    const double largest = std::max({t.A, t.B, t.C, t.D});

    std::array<BanjoStatement, BanjoTestCount> s{};
    const auto state = [&](int test, bool applies, double left, double right, bool atMost) {
        s[test - 1] = BanjoStatement{test,
                                     applies && AppliesTest(bounds, test),
                                     PassesBanjoTest(t, bounds, test),
                                     left,
                                     right,
                                     atMost};
    };
    state(1, true, r2, checkedAdd(checkedDiv(checkedMul(m, t.B), 2), g.shaftClearance), false);
    state(2, true, r1, checkedAdd(checkedDiv(checkedMul(m, t.C), 2), g.shaftClearance), false);
    state(3, four, checkedAdd(r1, r2), g.axisDistance, false);
    state(4, firstMesh, r1, g.shortestCentres, false);
    state(5, secondMesh, r2, g.shortestCentres, false);
    state(6, four, std::fabs(checkedSub(r1, r2)), g.axisDistance, true);
    state(7, secondMesh, r2, g.longestCentres.value_or(0), true);
    state(8, largest != 0, checkedMul(m, checkedAdd(largest, 2)), g.largestDiameter.value_or(0),
          true);
    return s;
}

} // namespace

Outcome<std::array<BanjoStatement, BanjoTestCount>> StateBanjoTests(const ResultSlot& train,
                                                                    const BanjoGeometry& geometry) {
    return OutcomeOf([&] { return stateTests(train, geometry); });
}

} // namespace calc
