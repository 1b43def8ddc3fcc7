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
    return RemoveLaterMatchesSweep(list,
                                   [twin](const ResultSlot& later, const ResultSlot& earlier) {
                                       return IsTwin(later, earlier, twin);
                                   });
}

void RemoveEquivalents(ResultList& list) {
    for (const Twin twin : {Twin::PairsExchanged, Twin::DrivenExchanged}) {
        for (int sweep = 0; sweep < 3; ++sweep) {
            if (!RemoveTwinsSweep(list, twin)) {
                break;
            }
        }
    }
}

} // namespace calc
