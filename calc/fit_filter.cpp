// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fit_filter.h"

#include "calc/simplification.h"

#include <array>
#include <cstdint>

namespace calc {
namespace {

// The slot-by-slot sweep, for any list.
bool sweepEverySlot(ResultList& list) {
    bool removed = false;
    for (int j = 0; j < ResultSlotCount; ++j) {
        for (int test = 1; test <= FitTestCount; ++test) {
            if (!PassesFitTest(list[j], test)) {
                RemoveSlot(list, j);
                removed = true;
            }
        }
    }
    return removed;
}

// Sweeps over the filled slots 0 to n - 1 of a packed list, as a chain: a
// removal unlinks the slot, and the tests left of that visit go on with its
// successor, which is what RemoveSlot moves into the place.
class FitSweeps {
public:
    FitSweeps(ResultList& list, int n) : list_(list), n_(n) {
        for (int slot = 0; slot <= n; ++slot) {
            next_[slot] = static_cast<std::int8_t>(slot + 1);
        }
        head_ = 0;
    }

    bool sweep() {
        bool removed = false;
        int before = None; // the slot left before `slot` in the chain
        int slot = head_;
        while (slot != n_) {
            for (int test = 1; test <= FitTestCount && slot != n_; ++test) {
                const std::uint8_t bit = static_cast<std::uint8_t>(1u << test);
                if (passed_[slot] & bit) {
                    continue;
                }
                if (PassesFitTest(list_[slot], test)) {
                    passed_[slot] |= bit;
                } else {
                    slot = next_[slot];
                    if (before == None) {
                        head_ = slot;
                    } else {
                        next_[before] = static_cast<std::int8_t>(slot);
                    }
                    removed = true;
                }
            }
            if (slot != n_) {
                before = slot;
                slot = next_[slot];
            }
        }
        return removed;
    }

    // Writes the slots left from slot 0 in their order; the rest are cleared.
    void closeUp() {
        int place = 0;
        for (int slot = head_; slot != n_; slot = next_[slot]) {
            list_[place++] = list_[slot];
        }
        for (; place < n_; ++place) {
            list_[place] = ClearedSlot;
        }
    }

private:
    static constexpr int None = -1;

    ResultList& list_;
    int n_;
    int head_;
    std::array<std::int8_t, ResultSlotCount + 1> next_; // n_ ends the chain
    // By slot, the tests it has passed (bit t for test t). A slot's tooth
    // counts never change, so a test passed once passes again, and a test
    // that faults has faulted the first time it was worked out.
    std::array<std::uint8_t, ResultSlotCount> passed_{};
};

// Up to `sweeps` sweeps, stopping after one that removes nothing. On a packed
// list the sweeps stop at the cleared slots: testing them can only remove
// cleared slots, which moves identical slots among themselves, and their zero
// tooth counts cannot fault.
int filterSweeps(ResultList& list, int sweeps) {
    int removing = 0;
    const int filled = PackedFilledCount(list);
    if (filled < 0) {
        while (removing < sweeps && sweepEverySlot(list)) {
            ++removing;
        }
        return removing;
    }
    FitSweeps chain(list, filled);
    while (removing < sweeps && chain.sweep()) {
        ++removing;
    }
    if (removing > 0) {
        chain.closeUp();
    }
    return removing;
}

} // namespace

bool FitFilterSweep(ResultList& list) {
    return filterSweeps(list, 1) > 0;
}

void FitFilter(ResultList& list) {
    filterSweeps(list, 3);
}

} // namespace calc
