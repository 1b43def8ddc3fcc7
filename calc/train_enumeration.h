// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one enumeration of the trains of a gear table, in search order, that the
// classic and the complete search both visit. Search order: family 1 (a combo
// pair as B-C, B its first gear), family 2 (B its second gear), each by a, then
// the pair, then d; then family 3 (four single gears) by a, b, c, d. Every loop
// runs upward, four different slots, and a slot holding 0 takes part in no train.

#include "calc/accepted_ratios.h"
#include "calc/gear_meshes.h"
#include "calc/result_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

namespace calc {

// Search order positions: family 1, then family 2, then family 3, each in loop order.
inline constexpr std::uint32_t ComboOrder(int reversed, int a, int pair, int d) {
    return static_cast<std::uint32_t>(((reversed * 24 + a) * 4 + pair) * 24 + d);
}
inline constexpr std::uint32_t SingleOrder(int a, int b, int c, int d) {
    return static_cast<std::uint32_t>(2 * 24 * 4 * 24 + ((a * 24 + b) * 24 + c) * 24 + d);
}

// Every train with four non-zero gears, in search order: visit(a, b, c, d, order).
template <class Visit> void ForEachTrain(const GearTable& gears, Visit visit) {
    for (const int reversed : {0, 1}) {
        for (int a = 0; a < SingleGearCount; ++a) {
            if (gears[a] == 0) {
                continue;
            }
            for (int pair = 0; pair < 4; ++pair) {
                const int b = FirstComboSlot + 2 * pair + reversed;
                const int c = FirstComboSlot + 2 * pair + 1 - reversed;
                if (gears[b] == 0 || gears[c] == 0) {
                    continue;
                }
                for (int d = 0; d < SingleGearCount; ++d) {
                    if (d != a && gears[d] != 0) {
                        visit(a, b, c, d, ComboOrder(reversed, a, pair, d));
                    }
                }
            }
        }
    }
    for (int a = 0; a < SingleGearCount; ++a) {
        if (gears[a] == 0) {
            continue;
        }
        for (int b = 0; b < SingleGearCount; ++b) {
            if (b == a || gears[b] == 0) {
                continue;
            }
            for (int c = 0; c < SingleGearCount; ++c) {
                if (c == a || c == b || gears[c] == 0) {
                    continue;
                }
                for (int d = 0; d < SingleGearCount; ++d) {
                    if (d != a && d != b && d != c && gears[d] != 0) {
                        visit(a, b, c, d, SingleOrder(a, b, c, d));
                    }
                }
            }
        }
    }
}

// The second meshes C / D of single gears whose product with a first mesh f,
// (C / D) * f, lies in the accepted band: for each first mesh, a bit set of
// the slots C and for each C a bit set of the slots D.
class SecondMeshFinder {
public:
    // `walks`: how many first meshes are looked up by a walk of their own
    // before the runs of all are found at once.
    SecondMeshFinder(const GearMeshes& meshes, const RatioBand& accepted, int walks)
        : meshes_(meshes), accepted_(accepted), walksBeforeRuns_(walks) {}

    // The D slots, among `candidates`, for a fixed C (any slot, a combo gear
    // included) and the first mesh f.
    std::uint32_t secondGears(int c, double f, std::uint32_t candidates) const;

    // For the first mesh a / b of two single gears (f its quotient): fills
    // columns[c] for each C slot in the returned bit set; slots a and b take
    // no part, nor do the C slots in `unwantedC`. The first calls walk the gears by size for this
    // first mesh alone, which needs no sorting of the meshes; after the given number of such walks,
    // when the band has not stopped the caller yet, one walk over the sorted meshes gives the run
    // of every first mesh at once.
    std::uint32_t secondMeshes(int a, int b, double f, std::uint32_t unwantedC,
                               std::array<std::uint32_t, SingleGearCount>& columns);

private:
    std::uint32_t walkBySize(double f, std::uint32_t taken, std::uint32_t noC,
                             std::array<std::uint32_t, SingleGearCount>& columns);
    void findAllRuns();

    const GearMeshes& meshes_;
    const RatioBand& accepted_;
    int walksBeforeRuns_;
    int walks_ = 0;
    bool runsFound_ = false;
    std::span<const MeshQuotient> sorted_; // the meshes of the runs, once they are found
    // For each first mesh a / b, the run of singleMeshes() whose product with
    // it is accepted.
    std::array<std::array<std::uint16_t, SingleGearCount>, SingleGearCount> runBegin_;
    std::array<std::array<std::uint16_t, SingleGearCount>, SingleGearCount> runEnd_;
};

// Which trains of four single gears ForEachTrainInBand visits.
enum class SingleTrains {
    Every,
    // Only those whose A slot lies below their C slot: of a train and its
    // pairs-exchanged twin C, D, A, B, whose ratio is the same double (the
    // product of the same two quotients), the one that comes first.
    FirstOfPairsTwins,
};

// Whether the caller of ForEachTrainInBand may stop before the end.
enum class BandVisit {
    MayStop, // a dense band fills a list early: the meshes need not be sorted
    ToTheEnd,
};

// The trains of families 1 and 2 (a combo pair as B-C) whose ratio
// (C / D) * (A / B), formed from the quotient table, lies in `accepted`, in
// search order: visit(a, b, c, d, ratio, order) returns false to stop, and
// then so does this function. For gears and a lead whose arithmetic cannot
// fault (SearchCannotFault): the quotients are then the trains' own divisions.
template <class Visit>
bool ForEachComboTrainInBand(const GearMeshes& meshes, const RatioBand& accepted, Visit visit) {
    const GearTable& gears = meshes.gears();
    const SecondMeshFinder finder(meshes, accepted, 0);
    const std::uint32_t allSingles = meshes.smallestSingles(int(meshes.singlesBySize().size()));
    for (const int reversed : {0, 1}) {
        for (int a = 0; a < SingleGearCount; ++a) {
            if (gears[a] == 0) {
                continue;
            }
            for (int pair = 0; pair < 4; ++pair) {
                const int b = FirstComboSlot + 2 * pair + reversed;
                const int c = FirstComboSlot + 2 * pair + 1 - reversed;
                if (gears[b] == 0 || gears[c] == 0) {
                    continue;
                }
                const double f = meshes.quotient(a, b);
                for (std::uint32_t ds = finder.secondGears(c, f, allSingles & ~(1u << a)); ds != 0;
                     ds &= ds - 1) {
                    const int d = std::countr_zero(ds);
                    if (!visit(a, b, c, d, meshes.quotient(c, d) * f,
                               ComboOrder(reversed, a, pair, d))) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

// The trains whose ratio (C / D) * (A / B), formed from the quotient table,
// lies in `accepted`, in search order: visit(a, b, c, d, ratio, order)
// returns false to stop. For gears and a lead whose arithmetic cannot fault
// (SearchCannotFault): the quotients are then the trains' own divisions.
template <class Visit>
void ForEachTrainInBand(const GearMeshes& meshes, const RatioBand& accepted, Visit visit,
                        BandVisit extent, SingleTrains singles = SingleTrains::Every) {
    if (!ForEachComboTrainInBand(meshes, accepted, visit)) {
        return;
    }
    const GearTable& gears = meshes.gears();
    SecondMeshFinder finder(meshes, accepted, extent == BandVisit::MayStop ? 48 : 0);
    const std::uint32_t allSingles = meshes.smallestSingles(int(meshes.singlesBySize().size()));
    std::array<std::uint32_t, SingleGearCount> columns;
    for (int a = 0; a < SingleGearCount; ++a) {
        if (gears[a] == 0) {
            continue;
        }
        for (int b = 0; b < SingleGearCount; ++b) {
            if (b == a || gears[b] == 0) {
                continue;
            }
            const std::uint32_t unwantedC =
                singles == SingleTrains::FirstOfPairsTwins ? (2u << a) - 1 : 0;
            if ((allSingles & ~unwantedC) == 0) {
                break; // no C slot left for any b
            }
            const double f = meshes.quotient(a, b);
            for (std::uint32_t cs = finder.secondMeshes(a, b, f, unwantedC, columns); cs != 0;
                 cs &= cs - 1) {
                const int c = std::countr_zero(cs);
                for (std::uint32_t ds = columns[c]; ds != 0; ds &= ds - 1) {
                    const int d = std::countr_zero(ds);
                    if (!visit(a, b, c, d, meshes.quotient(c, d) * f, SingleOrder(a, b, c, d))) {
                        return;
                    }
                }
            }
        }
    }
}

// The twin groups of trains of four single gears whose ratio comes close to
// `accepted`, each once: visit(a, b, c, d) with a below c and b below d, for
// the group of A-B-C-D, C-D-A-B, A-D-C-B and C-B-A-D, whose ratios are one
// value in exact arithmetic, (a * c) / (b * d) in tooth counts. For gears with
// GearMeshes::smallWholeTeeth, in no particular order. Every group with a
// train in the band is visited, and also some whose trains miss it by
// rounding only: the visitor decides which of the group's trains are accepted.
template <class Visit>
void ForEachTwinGroupInBand(const GearMeshes& meshes, const RatioBand& accepted, Visit visit) {
    // Far more than the rounding of a train's ratio, three roundings of
    // quotients and products that are normal doubles, and of the products below.
    constexpr double room = 0x1p-44;
    const double low = accepted.low - std::fabs(accepted.low) * room;
    const double high = accepted.high + std::fabs(accepted.high) * room;
    // A driving pair {a, c} with product p and a driven pair {b, d} with
    // product q make a group when q * low <= p <= q * high; as p grows, the
    // run of such q moves up the sorted pairs.
    const std::span<const SinglePair> pairs = meshes.singlePairs();
    const std::size_t n = pairs.size();
    std::size_t first = 0;
    std::size_t last = 0;
    for (const SinglePair& driving : pairs) {
        const double p = static_cast<double>(driving.product);
        while (first < n && static_cast<double>(pairs[first].product) * high < p) {
            ++first;
        }
        last = std::max(last, first);
        while (last < n && static_cast<double>(pairs[last].product) * low <= p) {
            ++last;
        }
        for (std::size_t k = first; k < last; ++k) {
            const SinglePair& driven = pairs[k];
            if ((driving.slotBits & driven.slotBits) == 0) {
                visit(driving.low, driven.low, driving.high, driven.high);
            }
        }
    }
}

} // namespace calc
