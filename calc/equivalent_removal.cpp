// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/later_match_removal.h"
#include "calc/simplification.h"

namespace calc {

bool IsTwin(const ResultSlot& later, const ResultSlot& earlier, Twin twin) {
    if (twin == Twin::PairsExchanged) {
        return later.A == earlier.C && later.B == earlier.D && later.C == earlier.A &&
               later.D == earlier.B;
    }
    return later.A == earlier.A && later.B == earlier.D && later.C == earlier.C &&
           later.D == earlier.B;
}

bool RemoveTwinsSweep(ResultList& list, Twin twin) {
    // A cleared slot (A = C = 0) is no twin of a filled slot (A not 0), nor the
    // other way round: either relation would need the filled slot's A to be 0.
    const LaterMatch match =
        twin == Twin::PairsExchanged ? LaterMatch::PairsTwin : LaterMatch::DrivenTwin;
    return RemoveLaterMatches(list, {match}, 1) > 0;
}

void RemoveEquivalents(ResultList& list) {
    RemoveLaterMatches(list, {LaterMatch::PairsTwin, LaterMatch::DrivenTwin}, 3);
}

} // namespace calc
