#include "calc/later_match_removal.h"
#include "calc/simplification.h"

namespace calc {

bool RemoveRepeatsSweep(ResultList& list) {
    // A filled slot never holds the same train as a cleared one: their A differ.
    return RemoveLaterMatchesSweep(list, [](const ResultSlot& later, const ResultSlot& earlier) {
        return SameTrain(later, earlier);
    });
}

void RemoveRepeats(ResultList& list) {
    for (int sweep = 0; sweep < 3; ++sweep) {
        if (!RemoveRepeatsSweep(list)) {
            break;
        }
    }
}

} // namespace calc
