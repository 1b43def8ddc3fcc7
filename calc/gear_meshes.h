// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The meshes that one gear table allows, worked out once and shared by every
// search on these gears: a caller that runs many pitches with the same gears
// (the chart, the gear suggestion, the window's repeated runs) keeps one and
// hands it to each run. Nothing in it changes after construction but the
// sorted meshes, which are made once on first use, safely from any thread.

#include "calc/result_list.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <span>

namespace calc {

// Quotient num / den of two single gears, the ratio of one mesh.
struct MeshQuotient {
    double value;
    std::int8_t num;
    std::int8_t den;
};

inline constexpr int SingleMeshCount = SingleGearCount * (SingleGearCount - 1);

// Two different single gears, slots low < high, with the product of their
// tooth counts: the driving (or the driven) pair of a train of four singles.
struct SinglePair {
    std::uint64_t product;
    std::uint32_t slotBits; // bit set of low and high
    std::int8_t low;
    std::int8_t high;
};

inline constexpr int SinglePairCount = SingleGearCount * (SingleGearCount - 1) / 2;

class GearMeshes {
public:
    explicit GearMeshes(const GearTable& gears);
    GearMeshes(const GearMeshes&) = delete;
    GearMeshes& operator=(const GearMeshes&) = delete;

    const GearTable& gears() const { return gears_; }

    // gears[num] / gears[den] as a plain division, 0 where den is an empty
    // slot: wherever the checked division does not fault, the same double.
    double quotient(int num, int den) const { return quotient_[num][den]; }

    // Every tooth count that is not 0 is positive.
    bool allPositive() const { return allPositive_; }

    // Every tooth count that is not 0 is a whole number from 1 to 2^20: sums
    // of four are exact in any grouping, a product of four is never 0, and a
    // train's ratio lies within three roundings of its exact value.
    bool smallWholeTeeth() const { return smallWholeTeeth_; }

    // The filled single-gear slots by tooth count, smallest first.
    std::span<const std::int8_t> singlesBySize() const {
        return {singlesBySize_.data(), static_cast<std::size_t>(singleCount_)};
    }
    // The slots of the k smallest single gears, as a bit set (k from 0 to their count).
    std::uint32_t smallestSingles(int k) const { return smallestSingles_[k]; }

    // Every quotient of two different filled single gears, by value, smallest
    // first (equal values in any order). Sorted on the first call.
    std::span<const MeshQuotient> singleMeshes() const;

    // For smallWholeTeeth gears: every pair of two filled single gears, by
    // product, smallest first (equal products in any order), the products
    // exact. Sorted on the first call.
    std::span<const SinglePair> singlePairs() const;

private:
    GearTable gears_;
    bool allPositive_ = true;
    bool smallWholeTeeth_ = true;
    std::array<std::array<double, 32>, 32> quotient_{};
    std::array<std::int8_t, SingleGearCount> singlesBySize_{};
    std::array<std::uint32_t, SingleGearCount + 1> smallestSingles_{};
    int singleCount_ = 0;

    mutable std::once_flag sorted_;
    mutable std::array<MeshQuotient, SingleMeshCount> singleMeshes_{};
    mutable int singleMeshCount_ = 0;

    mutable std::once_flag pairsSorted_;
    mutable std::array<SinglePair, SinglePairCount> singlePairs_{};
    mutable int singlePairCount_ = 0;
};

} // namespace calc
