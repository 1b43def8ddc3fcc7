// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/gear_meshes.h"

#include <algorithm>

namespace calc {

GearMeshes::GearMeshes(const GearTable& gears) : gears_(gears) {
    for (int num = 0; num < 32; ++num) {
        if (gears[num] != 0) {
            allPositive_ = allPositive_ && gears[num] > 0;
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

} // namespace calc
