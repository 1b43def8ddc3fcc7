// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/checked_arithmetic.h"
#include "calc/result_list.h"
#include "calc/search_values.h"

namespace calc {

// Writes the accepted trains of a search into the result list from slot 0 and
// keeps ResultCount.
class TrainStore {
public:
    TrainStore(ResultList& list, const SearchValues& values) : list_(list), values_(values) {}

    int count() const { return count_; }
    bool full() const { return count_ >= ResultSlotCount; }

    // A train whose RealTpi has been worked out: skipped when the list is full
    // or RealTpi lies outside the open band; otherwise stored into slot
    // ResultCount, which is counted unless the train repeats the slot before.
    void offer(double A, double B, double C, double D, double realTpi) {
        if (full()) {
            return;
        }
        if (!(realTpi > values_.LowBound) || !(realTpi < values_.HighBound)) {
            return;
        }
        ResultSlot& slot = list_[count_];
        slot.A = A;
        slot.B = B;
        slot.C = C;
        slot.D = D;
        slot.Accuracy = checkedDiv(realTpi, values_.TargetTpi);
        slot.RealTpi = realTpi;
        if (count_ > 0 && SameTrain(slot, list_[count_ - 1])) {
            return;
        }
        ++count_;
    }

private:
    ResultList& list_;
    const SearchValues& values_;
    int count_ = 0;
};

} // namespace calc
