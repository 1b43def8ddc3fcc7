#pragma once

#include "calc/result_list.h"
#include "calc/simplification.h"

namespace calc {

// One sweep of the double scan shared by the repeat and twin removals: for i
// from 0 to 99 and k from i + 1 to 100, RemoveSlot(k) when matches(slot k,
// slot i), going on with k + 1 either way. On a packed list (PackedFilledCount)
// the scan keeps to the filled slots; this gives the same list provided that
// `matches` never pairs a filled slot with a cleared one: past the filled
// slots the full scan would only move identical cleared slots. Returns whether
// it removed a slot.
template <class Matches> bool RemoveLaterMatchesSweep(ResultList& list, Matches matches) {
    const int filled = PackedFilledCount(list);
    const bool packed = filled >= 0;
    int limit = packed ? filled : ResultSlotCount;
    bool removed = false;
    for (int i = 0; i + 1 < limit; ++i) {
        for (int k = i + 1; k < limit; ++k) {
            if (matches(list[k], list[i])) {
                RemoveSlot(list, k);
                removed = true;
                if (packed) {
                    --limit;
                }
            }
        }
    }
    return removed;
}

} // namespace calc
