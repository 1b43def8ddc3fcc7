// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/complete_search.h"

#include "calc/checked_arithmetic.h"
#include "calc/complete_engine.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace calc {
namespace {

// The indexes of the kept trains (in search order) in list order. The trains
// are first spread over buckets by deviation: the bucket number never falls
// as the deviation rises (a product and its truncation round monotonically),
// so only the trains of one bucket need sorting among themselves.
std::vector<std::uint32_t> listOrder(const std::vector<OrderKeys>& keys,
                                     const std::vector<KeptTrain>& kept) {
    const std::size_t n = keys.size();
    double largest = 0;
    for (const OrderKeys& k : keys) {
        largest = std::max(largest, k.deviation);
    }
    const std::size_t bucketCount = std::bit_ceil(n + 1);
    const double scale = static_cast<double>(bucketCount - 1) / largest;
    const bool spread = largest > 0 && std::isfinite(scale);
    const auto bucketOf = [&](double deviation) {
        return spread ? std::min(static_cast<std::size_t>(deviation * scale), bucketCount - 1) : 0;
    };
    std::vector<std::uint32_t> start(bucketCount + 1, 0);
    for (const OrderKeys& k : keys) {
        ++start[bucketOf(k.deviation) + 1];
    }
    for (std::size_t b = 0; b < bucketCount; ++b) {
        start[b + 1] += start[b];
    }
    std::vector<std::uint32_t> order(n);
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    for (std::uint32_t i = 0; i < n; ++i) {
        order[next[bucketOf(keys[i].deviation)]++] = i;
    }
    const auto goesBefore = [&](std::uint32_t x, std::uint32_t y) {
        return GoesBefore(keys[x], kept[x].order, keys[y], kept[y].order);
    };
    for (std::size_t b = 0; b < bucketCount; ++b) {
        if (start[b + 1] - start[b] > 1) {
            std::sort(order.begin() + start[b], order.begin() + start[b + 1], goesBefore);
        }
    }
    return order;
}

} // namespace

CompleteOutcome CompleteSearch(const GearMeshes& meshes, double LeadPitchInch, double TargetTpi,
                               const BanjoGeometry& geometry) {
    CompleteOutcome outcome;
    try {
        CompleteEngine engine(meshes, geometry);
        const std::vector<KeptTrain>& kept = engine.findKeptTrains(LeadPitchInch, TargetTpi);

        // Each kept train's place in search order breaks the last ties.
        std::vector<OrderKeys> keys;
        keys.reserve(kept.size());
        for (const KeptTrain& train : kept) {
            keys.push_back(OrderKeysOf(engine.slotOf(train)));
        }
        outcome.trains.reserve(kept.size());
        for (const std::uint32_t i : listOrder(keys, kept)) {
            outcome.trains.push_back(engine.slotOf(kept[i]));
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
