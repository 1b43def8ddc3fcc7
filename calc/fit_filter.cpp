#include "calc/fit_filter.h"

#include "calc/simplification.h"

namespace calc {

bool FitFilterSweep(ResultList& list) {
    // On a packed list the sweep stops at the cleared slots: testing them can
    // only remove cleared slots, which moves identical slots among themselves,
    // and their zero tooth counts cannot fault.
    const int filled = PackedFilledCount(list);
    const bool packed = filled >= 0;
    int limit = packed ? filled : ResultSlotCount;
    bool removed = false;
    for (int j = 0; j < limit; ++j) {
        for (int test = 1; test <= FitTestCount && j < limit; ++test) {
            if (!PassesFitTest(list[j], test)) {
                RemoveSlot(list, j);
                removed = true;
                if (packed) {
                    --limit;
                }
            }
        }
    }
    return removed;
}

void FitFilter(ResultList& list) {
    for (int sweep = 0; sweep < 3; ++sweep) {
        if (!FitFilterSweep(list)) {
            break;
        }
    }
}

} // namespace calc
