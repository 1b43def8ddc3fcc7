// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ordering.h"

#include "calc/checked_arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace calc {
namespace {

using SlotKeys = std::array<double, ResultSlotCount>;

double deviationOf(const ResultSlot& slot) {
    return std::fabs(checkedSub(slot.Accuracy, 1.0));
}

double toothSumOf(const ResultSlot& slot) {
    return checkedAdd(checkedAdd(checkedAdd(slot.A, slot.B), slot.C), slot.D);
}

// Stable sort of slots [begin, end) by their keys: a slot goes before another
// only when goesBefore(its key, the other's key). On at most 101 slots this is
// the order that 100 sweeps of neighbour exchanges give. The keys are sorted
// with the slot numbers, which break the ties in the order the slots had, and
// the slots are then moved once; nothing is allocated.
template <class GoesBefore>
void sortRange(ResultList& list, SlotKeys& keys, int begin, int end, GoesBefore goesBefore) {
    if (end - begin < 2) {
        return;
    }
    struct Keyed {
        double key;
        int slot;
    };
    std::array<Keyed, ResultSlotCount> keyed;
    bool sorted = true;
    for (int i = begin; i < end; ++i) {
        keyed[i - begin] = {keys[i], i};
        sorted = sorted && !(i > begin && goesBefore(keys[i], keys[i - 1]));
    }
    if (sorted) {
        return;
    }
    std::sort(keyed.begin(), keyed.begin() + (end - begin), [&](const Keyed& x, const Keyed& y) {
        if (goesBefore(x.key, y.key)) {
            return true;
        }
        return !goesBefore(y.key, x.key) && x.slot < y.slot;
    });
    std::array<ResultSlot, ResultSlotCount> moved;
    for (int i = begin; i < end; ++i) {
        moved[i - begin] = list[keyed[i - begin].slot];
    }
    for (int i = begin; i < end; ++i) {
        list[i] = moved[i - begin];
        keys[i] = keyed[i - begin].key;
    }
}

// Calls sortRange on each maximal range of neighbours that `together` joins.
template <class Together, class GoesBefore>
void sortRanges(ResultList& list, SlotKeys& keys, Together together, GoesBefore goesBefore) {
    int begin = 0;
    for (int j = 1; j <= ResultSlotCount; ++j) {
        if (j == ResultSlotCount || !together(j - 1, j)) {
            sortRange(list, keys, begin, j, goesBefore);
            begin = j;
        }
    }
}

} // namespace

void SortByDeviation(ResultList& list) {
    // Each slot's deviation, worked out in the order in which a first sweep meets them.
    SlotKeys deviation;
    for (int j = 0; j < ResultSlotCount; ++j) {
        deviation[j] = deviationOf(list[j]);
    }
    sortRanges(
        list, deviation, [&](int left, int right) { return list[left].A > 0 && list[right].A > 0; },
        [](double key, double before) { return key < before; });
}

void SortTies(ResultList& list) {
    // Each slot's deviation and tooth sum, in the order in which a first sweep
    // meets them: both deviations of slots 0 and 1, both sums, then slot by slot.
    SlotKeys deviation;
    SlotKeys toothSum;
    deviation[0] = deviationOf(list[0]);
    deviation[1] = deviationOf(list[1]);
    toothSum[0] = toothSumOf(list[0]);
    toothSum[1] = toothSumOf(list[1]);
    for (int j = 2; j < ResultSlotCount; ++j) {
        deviation[j] = deviationOf(list[j]);
        toothSum[j] = toothSumOf(list[j]);
    }
    // Neighbours of equal deviation are only ever exchanged among themselves,
    // so each range of them is ordered on its own.
    sortRanges(
        list, toothSum,
        [&](int left, int right) {
            return list[left].A > 0 && list[right].A > 0 && deviation[left] == deviation[right];
        },
        [](double key, double before) { return key > before; });
}

} // namespace calc
