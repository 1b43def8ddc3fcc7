// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace calc {

// Tooth counts of the 32 gear boxes: slots 0-23 single gears, 24/25, 26/27,
// 28/29 and 30/31 the four combo pairs. Exactly 0 marks an empty slot.
using GearTable = std::array<double, 32>;

inline constexpr int SingleGearCount = 24;
inline constexpr int FirstComboSlot = 24;

// One train of the result list. A slot whose A is 0 is empty.
struct ResultSlot {
    double A, B, C, D, Accuracy, RealTpi;
};

inline constexpr int ResultSlotCount = 101;
inline constexpr int LastResultSlot = ResultSlotCount - 1;

using ResultList = std::array<ResultSlot, ResultSlotCount>;

// The slot that a cleared list holds everywhere, and that a removal leaves in slot 100.
inline constexpr ResultSlot ClearedSlot{0, 0, 0, 0, 0, 0.000005};

// Sets every slot to ClearedSlot (A, B, C, D and Accuracy 0, RealTpi 0.000005).
void ClearResultList(ResultList& list);

// True when two slots hold the same train: equal A, B, C and D.
inline bool SameTrain(const ResultSlot& x, const ResultSlot& y) {
    return x.A == y.A && x.B == y.B && x.C == y.C && x.D == y.D;
}

// The number of filled slots when the list is packed: slots 0 to n-1 filled
// (A not 0) and every later slot bit for bit equal to ClearedSlot. -1 when the
// list is not so. On such a list the passes may stop at slot n: past it they
// would only move identical cleared slots among themselves.
int PackedFilledCount(const ResultList& list);

} // namespace calc
