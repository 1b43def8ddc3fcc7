// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result_list.h"

#include <initializer_list>

namespace calc {

// What makes slot k a match of an earlier slot i in the double scan.
enum class LaterMatch {
    Repeat,     // the same train A, B, C, D
    PairsTwin,  // C, D, A, B of slot i
    DrivenTwin, // A, D, C, B of slot i
};

// For each match in turn, up to `sweeps` sweeps of the double scan shared by
// the repeat and twin removals, stopping after a sweep that removes nothing
// (the later sweeps would find the same list). Each sweep: for i
// from 0 to 99 and k from i + 1 to 100, RemoveSlot(k) when slot k matches
// slot i, going on with k + 1 either way, so that the train moved into slot k
// is not compared with slot i in this sweep. Returns how many sweeps removed
// a slot.
//
// On a packed list (PackedFilledCount) the scan keeps to the filled slots:
// no match pairs a filled slot with a cleared one, and past the filled slots
// the full scan would only move identical cleared slots. There the sweeps
// follow the matches alone: the trains are grouped by tooth counts once, each
// slot i visits only the later members of the group that matches it, and
// the removals unlink slots from a chain; the list is closed up once at the
// end. The result is that of the slot-by-slot scan, bit for bit.
int RemoveLaterMatches(ResultList& list, std::initializer_list<LaterMatch> matches, int sweeps);

} // namespace calc
