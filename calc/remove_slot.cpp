// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/simplification.h"

namespace calc {

void RemoveSlot(ResultList& list, int k) {
    if (k < 0 || k > LastResultSlot) {
        return;
    }
    for (int m = k; m < LastResultSlot; ++m) {
        list[m] = list[m + 1];
    }
    list[LastResultSlot] = ClearedSlot;
}

} // namespace calc
