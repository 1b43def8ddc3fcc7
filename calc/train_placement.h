// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the gears of a train stand on a lathe's banjo, in millimetres, to
// draw it to scale. Looking at the gear end: A's axis at (0, 0), the lead
// screw's axis D straight below it at (0, S) (y grows downwards), and the bed
// on the side of positive x, so that the stud stands at negative x. The stud
// is where the two centre distances meet: r1 = m (A + B) / 2 from A and
// r2 = m (C + D) / 2 from D. Each test of the banjo that the train fails
// comes back with the place where it fails: where the gears collide, or the
// gap they cannot reach across.

#include "calc/banjo_geometry.h"
#include "calc/result_list.h"

#include <optional>
#include <vector>

namespace calc {

struct PlanePoint {
    double x = 0;
    double y = 0;

    bool operator==(const PlanePoint&) const = default;
};

enum class GearPlace { A, B, C, D, Idler };

struct PlacedGear {
    GearPlace place;
    PlanePoint centre;
    double teeth;       // 0 for an idler, whose size is free
    double pitchRadius; // m z / 2
};

// A failed test drawn at its place: the segment from `from` to `to` (one
// point when they are equal) and, for a gear too large for the cover, its
// tip circle around `from`.
struct PlacementFault {
    int test; // 1 to 8, as PassesBanjoTest numbers them
    PlanePoint from;
    PlanePoint to;
    double tipRadius = 0; // m (z + 2) / 2 of a gear too large, else 0
};

struct TrainPlacement {
    PlanePoint a;    // the driving axis
    PlanePoint d;    // the lead screw's axis
    PlanePoint stud; // where the two centre distances meet, or as near as the train comes
    bool studMeets;  // false: the two distances cannot meet (too short or too far apart)
    bool twoGears;   // B = C = 0: an idler on the stud between A and D
    double r1;       // from A to the stud
    double r2;       // from the stud to D
    // A, B, C, D in that order; A, the idler, D for a two-gear train.
    std::vector<PlacedGear> gears;
    // The banjo's slot for the stud, from `shortestCentres` to the slot's end
    // from D, towards the stud; only when the lathe gives the slot's end.
    std::optional<PlanePoint> slotStart;
    std::optional<PlanePoint> slotEnd;
    double slotWidth = 0;
    std::vector<PlacementFault> faults; // in the order of the tests
};

// The idler of a two-gear train: the smallest tooth count, at least 20, that
// keeps the stud at the shortest centres from both axes and well off the line
// between them (the two distances together at least 1.25 S).
double IdlerTeeth(double a, double d, const BanjoGeometry& geometry);

// The placement of a train that can be drawn: every tooth count present a
// finite number above zero (B and C both 0 for a two-gear train, else all
// four present), on a geometry that FaultyGeometryField accepts. nullopt for
// any other train, or where the arithmetic overflows.
std::optional<TrainPlacement> PlaceTrain(const ResultSlot& train, const BanjoGeometry& geometry);

} // namespace calc
