// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/simplification.h"

namespace calc {

void ReduceTrains(ResultList& list) {
    for (ResultSlot& slot : list) {
        ReduceTrain(slot);
    }
}

} // namespace calc
