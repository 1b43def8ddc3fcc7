// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/gear_meshes.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace calc {

GearMeshes::GearMeshes(const GearTable& gears) : gears_(gears) {
    for (int num = 0; num < 32; ++num) {
        if (gears[num] != 0) {
            allPositive_ = allPositive_ && gears[num] > 0;
            smallWholeTeeth_ = smallWholeTeeth_ && gears[num] >= 1 && gears[num] <= 0x1p20 &&
                               std::floor(gears[num]) == gears[num];
        }
        for (int den = 0; den < 32; ++den) {
            quotient_[num][den] = gears[den] != 0 ? gears[num] / gears[den] : 0.0;
        }
    }
    for (int slot = 0; slot < SingleGearCount; ++slot) {
        if (gears[slot] != 0) {
            singlesBySize_[singleCount_++] = static_cast<std::int8_t>(slot);
        }
    }
    // Ties keep slot order; the few gears make an insertion sort the cheapest.
    for (int i = 1; i < singleCount_; ++i) {
        const std::int8_t slot = singlesBySize_[i];
        int j = i;
        for (; j > 0 && gears[slot] < gears[singlesBySize_[j - 1]]; --j) {
            singlesBySize_[j] = singlesBySize_[j - 1];
        }
        singlesBySize_[j] = slot;
    }
    for (int k = 0; k < singleCount_; ++k) {
        smallestSingles_[k + 1] = smallestSingles_[k] | (1u << singlesBySize_[k]);
    }
}

std::span<const MeshQuotient> GearMeshes::singleMeshes() const {
    std::call_once(sorted_, [this] {
        for (int num = 0; num < SingleGearCount; ++num) {
            for (int den = 0; den < SingleGearCount; ++den) {
                if (num != den && gears_[num] != 0 && gears_[den] != 0) {
                    singleMeshes_[singleMeshCount_++] = {quotient_[num][den],
                                                         static_cast<std::int8_t>(num),
                                                         static_cast<std::int8_t>(den)};
                }
            }
        }
        std::sort(singleMeshes_.begin(), singleMeshes_.begin() + singleMeshCount_,
                  [](const MeshQuotient& x, const MeshQuotient& y) { return x.value < y.value; });
    });
    return {singleMeshes_.data(), static_cast<std::size_t>(singleMeshCount_)};
}

std::span<const SinglePair> GearMeshes::singlePairs() const {
    std::call_once(pairsSorted_, [this] {
        if (!smallWholeTeeth_) {
            return;
        }
        std::array<SinglePair, SinglePairCount> unsorted;
        int n = 0;
        std::uint64_t largest = 0;
        for (int low = 0; low < SingleGearCount; ++low) {
            for (int high = low + 1; high < SingleGearCount; ++high) {
                if (gears_[low] != 0 && gears_[high] != 0) {
                    const auto product = static_cast<std::uint64_t>(gears_[low]) *
                                         static_cast<std::uint64_t>(gears_[high]);
                    largest = std::max(largest, product);
                    unsorted[n++] = {product, (1u << low) | (1u << high),
                                     static_cast<std::int8_t>(low), static_cast<std::int8_t>(high)};
                }
            }
        }
        // A radix sort, a byte at a time from the lowest, as many bytes as
        // the largest product has: a few passes over a few hundred pairs.
        std::array<SinglePair, SinglePairCount>* from = &unsorted;
        std::array<SinglePair, SinglePairCount>* to = &singlePairs_;
        for (int shift = 0; shift < static_cast<int>(std::bit_width(largest)); shift += 8) {
            std::array<int, 257> start{};
            for (int k = 0; k < n; ++k) {
                ++start[(((*from)[k].product >> shift) & 0xFF) + 1];
            }
            for (int digit = 0; digit < 256; ++digit) {
                start[digit + 1] += start[digit];
            }
            for (int k = 0; k < n; ++k) {
                (*to)[start[((*from)[k].product >> shift) & 0xFF]++] = (*from)[k];
            }
            std::swap(from, to);
        }
        if (from != &singlePairs_) {
            std::copy(from->begin(), from->begin() + n, singlePairs_.begin());
        }
        singlePairCount_ = n;
    });
    return {singlePairs_.data(), static_cast<std::size_t>(singlePairCount_)};
}

} // namespace calc
