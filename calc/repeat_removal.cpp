// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/later_match_removal.h"
#include "calc/simplification.h"

namespace calc {

bool RemoveRepeatsSweep(ResultList& list) {
    return RemoveLaterMatches(list, {LaterMatch::Repeat}, 1) > 0;
}

void RemoveRepeats(ResultList& list) {
    RemoveLaterMatches(list, {LaterMatch::Repeat}, 3);
}

} // namespace calc
