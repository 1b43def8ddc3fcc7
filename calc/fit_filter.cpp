#include "calc/fit_filter.h"

#include "calc/checked_arithmetic.h"
#include "calc/simplification.h"

namespace calc {

bool PassesFitTest(const ResultSlot& s, int test) {
    switch (test) {
    case 1: {
        const double secondMesh = checkedAdd(s.C, s.D);
        return secondMesh >= checkedAdd(s.B, 18);
    }
    case 2: {
        const double firstMesh = checkedAdd(s.A, s.B);
        return firstMesh >= checkedAdd(s.C, 18);
    }
    case 3:
        if (checkedMul(checkedMul(checkedMul(s.A, s.B), s.C), s.D) != 0) {
            return checkedAdd(checkedAdd(checkedAdd(s.A, s.B), s.C), s.D) >= 140;
        }
        return true;
    case 4:
        if (checkedMul(s.A, s.B) != 0) {
            return checkedAdd(s.A, s.B) >= 69;
        }
        return true;
    case 5:
        if (checkedMul(s.C, s.D) != 0) {
            return checkedAdd(s.C, s.D) >= 69;
        }
        return true;
    default:
        return true;
    }
}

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
