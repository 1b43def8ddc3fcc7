// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result_list.h"

namespace calc {

// Takes slot k (0 to 100) out of the list: the later slots move down one place,
// in their order, and slot 100 becomes ClearedSlot (all six fields, so that no
// later pass works on what is left of a removed train). A k outside 0 to 100
// leaves the list unchanged.
void RemoveSlot(ResultList& list, int k);

// Rewrites a train in which two meshing or stud gears are equal as the
// two-gear train with the same ratio (B = C = 0), the rules in this order:
//   A = B: A takes C's count; else B = C: B, C dropped; else C = D: D takes B's count.
// Works on any four fields A, B, C, D that compare with == and take 0.
template <class Train> void ReduceTrain(Train& train) {
    if (train.A == train.B) {
        train.A = train.C;
        train.B = 0;
        train.C = 0;
    }
    if (train.B == train.C) {
        train.B = 0;
        train.C = 0;
    }
    if (train.C == train.D) {
        train.D = train.B;
        train.B = 0;
        train.C = 0;
    }
}

// ReduceTrain on every slot.
void ReduceTrains(ResultList& list);

// One sweep of the repeat removal: for i from 0 to 99 and k from i + 1 to 100,
// slot k is removed when it holds the same train as slot i, and the scan goes
// on with k + 1. Returns false when it removed nothing (the list is unchanged).
bool RemoveRepeatsSweep(ResultList& list);

// Three sweeps of RemoveRepeatsSweep; stops early when a sweep removes nothing.
void RemoveRepeats(ResultList& list);

// The two twins of a train A, B, C, D that have the same ratio.
enum class Twin {
    PairsExchanged, // C, D, A, B
    DrivenExchanged // A, D, C, B
};

// True when `later` is the given twin of `earlier`.
bool IsTwin(const ResultSlot& later, const ResultSlot& earlier, Twin twin);

// One sweep like RemoveRepeatsSweep, removing slot k when it is the given twin
// of slot i. Returns false when it removed nothing.
bool RemoveTwinsSweep(ResultList& list, Twin twin);

// Three sweeps with the pairs-exchanged twin, then three with the
// driven-exchanged twin; each group stops early at a sweep that removes nothing.
void RemoveEquivalents(ResultList& list);

} // namespace calc
