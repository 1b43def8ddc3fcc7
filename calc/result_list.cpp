// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/result_list.h"

#include <cstring>

namespace calc {

void ClearResultList(ResultList& list) {
    list.fill(ClearedSlot);
}

int PackedFilledCount(const ResultList& list) {
    int filled = 0;
    while (filled < ResultSlotCount && list[filled].A != 0) {
        ++filled;
    }
    for (int k = filled; k < ResultSlotCount; ++k) {
        if (std::memcmp(&list[k], &ClearedSlot, sizeof(ResultSlot)) != 0) {
            return -1;
        }
    }
    return filled;
}

} // namespace calc
