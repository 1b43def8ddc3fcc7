// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/train_placement.h"

#include "calc/outcome.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

constexpr double LeastIdler = 20;
// How far the two centre distances together reach beyond S for an idler,
// so that the stud stands clearly off the line from A to D.
constexpr double IdlerReach = 1.25;

bool presentTeeth(double z) {
    return std::isfinite(z) && z > 0;
}

PlanePoint towards(PlanePoint from, PlanePoint to, double length) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double distance = std::hypot(dx, dy);
    if (!(distance > 0)) {
        return from;
    }
    return {from.x + dx / distance * length, from.y + dy / distance * length};
}

// The stud at r1 from A and r2 from D, on the side away from the bed; where
// the two cannot meet, on the line through A and D as near as the train
// comes: below A by r1 when it falls short or overshoots D, above A when the
// second mesh is the one too long.
PlanePoint studOf(double r1, double r2, double s, bool& meets) {
    meets = r1 + r2 >= s && std::fabs(r1 - r2) <= s;
    if (meets) {
        const double y = (r1 * r1 - r2 * r2 + s * s) / (2 * s);
        return {-std::sqrt(std::max(0.0, r1 * r1 - y * y)), y};
    }
    if (r2 - r1 > s) {
        return {0, s - r2};
    }
    return {0, r1};
}

// The gap between the rims of two gears that should mesh, on the line between
// their centres: from the first's rim to the second's.
PlacementFault gapBetween(int test, const PlacedGear& first, const PlacedGear& second) {
    return {test, towards(first.centre, second.centre, first.pitchRadius),
            towards(second.centre, first.centre, second.pitchRadius)};
}

void addFaults(TrainPlacement& p, const ResultSlot& train, const BanjoGeometry& g) {
    const FitBounds bounds = FitBoundsOf(g);
    const PlacedGear& gearA = p.gears.front();
    const PlacedGear& gearD = p.gears.back();
    // The gear of the stud that meshes with A, and the one that meshes with D.
    const PlacedGear& firstOnStud = p.gears[1];
    const PlacedGear& secondOnStud = p.twoGears ? p.gears[1] : p.gears[2];
    for (int test = 1; test <= BanjoTestCount; ++test) {
        if (PassesBanjoTest(train, bounds, test)) {
            continue;
        }
        switch (test) {
        case 1: // the stud's first gear comes too near the lead screw's axis
            p.faults.push_back({test, p.d, towards(p.stud, p.d, firstOnStud.pitchRadius)});
            break;
        case 2: // the stud's second gear comes too near A's axis
            p.faults.push_back({test, p.a, towards(p.stud, p.a, secondOnStud.pitchRadius)});
            break;
        case 3:
        case 6:
            // The mesh that the stud's fallback place leaves open.
            if (p.r2 - p.r1 > g.axisDistance) {
                p.faults.push_back(gapBetween(test, firstOnStud, gearA));
            } else {
                p.faults.push_back(gapBetween(test, secondOnStud, gearD));
            }
            break;
        case 4:
            p.faults.push_back({test, p.a, p.stud});
            break;
        case 5:
            p.faults.push_back({test, p.stud, p.d});
            break;
        case 7:
            p.faults.push_back({test, towards(p.d, p.stud, *g.longestCentres), p.stud});
            break;
        case 8:
            for (const PlacedGear& gear : p.gears) {
                if (gear.teeth != 0 && !(gear.teeth <= *bounds.largestTeeth)) {
                    p.faults.push_back(
                        {test, gear.centre, gear.centre, g.module * (gear.teeth + 2) / 2});
                }
            }
            break;
        default:
            break;
        }
    }
}

} // namespace

double IdlerTeeth(double a, double d, const BanjoGeometry& geometry) {
    const FitBounds bounds = FitBoundsOf(geometry);
    const double reach = (bounds.reach * IdlerReach - a - d) / 2;
    return std::ceil(std::max({LeastIdler, bounds.room - a, bounds.room - d, reach}));
}

std::optional<TrainPlacement> PlaceTrain(const ResultSlot& train, const BanjoGeometry& g) {
    if (FaultyGeometryField(g)) {
        return std::nullopt;
    }
    const bool twoGears = train.B == 0 && train.C == 0;
    if (!presentTeeth(train.A) || !presentTeeth(train.D) ||
        (!twoGears && (!presentTeeth(train.B) || !presentTeeth(train.C)))) {
        return std::nullopt;
    }
    const double m = g.module;
    const double idler = twoGears ? IdlerTeeth(train.A, train.D, g) : 0;
    const double b = twoGears ? idler : train.B;
    const double c = twoGears ? idler : train.C;

    TrainPlacement p{};
    p.twoGears = twoGears;
    p.a = {0, 0};
    p.d = {0, g.axisDistance};
    p.r1 = m * (train.A + b) / 2;
    p.r2 = m * (c + train.D) / 2;
    p.stud = studOf(p.r1, p.r2, g.axisDistance, p.studMeets);
    p.gears.push_back({GearPlace::A, p.a, train.A, m * train.A / 2});
    if (twoGears) {
        p.gears.push_back({GearPlace::Idler, p.stud, 0, m * idler / 2});
    } else {
        p.gears.push_back({GearPlace::B, p.stud, train.B, m * train.B / 2});
        p.gears.push_back({GearPlace::C, p.stud, train.C, m * train.C / 2});
    }
    p.gears.push_back({GearPlace::D, p.d, train.D, m * train.D / 2});
    if (g.longestCentres) {
        // Straight below D when the stud stands on D's axis.
        const PlanePoint direction = p.stud == p.d ? PlanePoint{0, g.axisDistance + 1} : p.stud;
        p.slotStart = towards(p.d, direction, g.shortestCentres);
        p.slotEnd = towards(p.d, direction, *g.longestCentres);
        p.slotWidth = 2 * g.shaftClearance;
    }
    const auto faulted = OutcomeOf([&] {
        addFaults(p, train, g);
        return true;
    });
    if (!faulted) {
        return std::nullopt;
    }
    for (const double value : {p.r1, p.r2, p.stud.x, p.stud.y}) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return p;
}

} // namespace calc
