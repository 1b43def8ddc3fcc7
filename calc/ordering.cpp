#include "calc/ordering.h"

#include "calc/checked_arithmetic.h"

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

// Stable insertion sort of slots [begin, end), carrying each slot's key along:
// a slot moves before its neighbour only when goesBefore(its key, the
// neighbour's key). On at most 101 slots this gives the order that 100 sweeps
// of neighbour exchanges give, without allocating.
template <class GoesBefore>
void sortRange(ResultList& list, SlotKeys& keys, int begin, int end, GoesBefore goesBefore) {
    for (int i = begin + 1; i < end; ++i) {
        const ResultSlot slot = list[i];
        const double key = keys[i];
        int j = i;
        for (; j > begin && goesBefore(key, keys[j - 1]); --j) {
            list[j] = list[j - 1];
            keys[j] = keys[j - 1];
        }
        list[j] = slot;
        keys[j] = key;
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
