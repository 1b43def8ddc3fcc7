// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/complete_search.h"

#include "calc/complete_engine.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace calc {
namespace {

// A kept train with its ordering keys side by side, for sorting.
struct Ranked {
    double deviation;
    double toothSum;
    std::uint32_t order;
    std::uint32_t index; // in the kept trains
};

bool goesBefore(const Ranked& x, const Ranked& y) {
    return GoesBefore({x.deviation, x.toothSum}, x.order, {y.deviation, y.toothSum}, y.order);
}

// Sorts a few trains in place; more go to std::sort.
void sortRanked(Ranked* first, Ranked* last) {
    if (last - first > 16) {
        std::sort(first, last, goesBefore);
        return;
    }
    for (Ranked* next = first + 1; next < last; ++next) {
        const Ranked train = *next;
        Ranked* place = next;
        for (; place != first && goesBefore(train, place[-1]); --place) {
            *place = place[-1];
        }
        *place = train;
    }
}

// The kept trains in list order. They are first spread over buckets by
// deviation: the bucket number never falls as the deviation rises (a product
// and its truncation round monotonically), so only the trains of one bucket
// need sorting among themselves.
std::vector<Ranked> listOrder(std::span<const KeptTrain> kept) {
    const std::size_t n = kept.size();
    double largest = 0;
    for (const KeptTrain& train : kept) {
        largest = std::max(largest, train.keys.deviation);
    }
    const std::size_t bucketCount = std::bit_ceil(n + 1);
    const double scale = static_cast<double>(bucketCount - 1) / largest;
    const bool spread = largest > 0 && std::isfinite(scale);
    std::vector<std::uint32_t> bucket(n, 0);
    std::vector<std::uint32_t> start(bucketCount + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t b =
            spread ? std::min(static_cast<std::size_t>(kept[i].keys.deviation * scale),
                              bucketCount - 1)
                   : 0;
        bucket[i] = static_cast<std::uint32_t>(b);
        ++start[b + 1];
    }
    for (std::size_t b = 0; b < bucketCount; ++b) {
        start[b + 1] += start[b];
    }
    std::vector<Ranked> ranked(n);
    for (std::size_t i = 0; i < n; ++i) {
        const KeptTrain& train = kept[i];
        ranked[start[bucket[i]]++] = Ranked{train.keys.deviation, train.keys.toothSum, train.order,
                                            static_cast<std::uint32_t>(i)};
    }
    // Each start is now its bucket's end.
    std::uint32_t begin = 0;
    for (std::size_t b = 0; b < bucketCount; ++b) {
        const std::uint32_t end = start[b];
        if (end - begin > 1) {
            sortRanked(ranked.data() + begin, ranked.data() + end);
        }
        begin = end;
    }
    return ranked;
}

} // namespace

CompleteOutcome CompleteSearch(const GearMeshes& meshes, double LeadPitchInch, double TargetTpi,
                               const BanjoGeometry& geometry) {
    CompleteOutcome outcome;
    try {
        CompleteEngine engine(meshes, geometry);
        const std::span<const KeptTrain> kept = engine.findKeptTrains(LeadPitchInch, TargetTpi);
        // Each kept train's place in search order breaks the last ties.
        outcome.trains.reserve(kept.size());
        for (const Ranked& train : listOrder(kept)) {
            outcome.trains.push_back(engine.slotOf(kept[train.index]));
        }
    } catch (const RunError& error) {
        outcome.error = error.kind();
        outcome.trains.clear();
    }
    return outcome;
}

CompleteOutcome CompleteSearch(const GearTable& gears, double LeadPitchInch, double TargetTpi,
                               const BanjoGeometry& geometry) {
    const GearMeshes meshes(gears);
    return CompleteSearch(meshes, LeadPitchInch, TargetTpi, geometry);
}

} // namespace calc
