#include "calc/complete_engine.h"

#include "calc/checked_arithmetic.h"
#include "calc/fit_filter.h"
#include "calc/simplification.h"
#include "calc/train_evaluation.h"

#include <algorithm>
#include <bit>

namespace calc {
namespace {

constexpr int IdBase = 33; // ids 0 to 32

std::uint32_t keyOf(std::uint8_t A, std::uint8_t B, std::uint8_t C, std::uint8_t D) {
    return ((static_cast<std::uint32_t>(A) * IdBase + B) * IdBase + C) * IdBase + D;
}

// The set of trains seen so far, by key: open addressing with linear probing.
class TrainKeySet {
public:
    explicit TrainKeySet(std::size_t expected)
        : slots_(std::bit_ceil(2 * expected + 16), Empty), mask_(slots_.size() - 1) {}

    bool contains(std::uint32_t key) const {
        for (std::size_t i = hash(key);; i = (i + 1) & mask_) {
            if (slots_[i] == key) {
                return true;
            }
            if (slots_[i] == Empty) {
                return false;
            }
        }
    }

    void insert(std::uint32_t key) {
        for (std::size_t i = hash(key);; i = (i + 1) & mask_) {
            if (slots_[i] == key) {
                return;
            }
            if (slots_[i] == Empty) {
                slots_[i] = key;
                return;
            }
        }
    }

private:
    static constexpr std::uint32_t Empty = 0xFFFFFFFF;
    std::size_t hash(std::uint32_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B1u) >> 7) & mask_;
    }
    std::vector<std::uint32_t> slots_;
    std::size_t mask_;
};

} // namespace

CompleteEngine::CompleteEngine(const GearTable& gears) : gears_(gears) {
    // Equal tooth counts (==) share the id of their first slot's count.
    for (int slot = 0; slot < 32; ++slot) {
        if (gears[slot] == 0) {
            continue;
        }
        int id = 0;
        for (int known = 1; known < idCount_; ++known) {
            if (toothOfId_[known] == gears[slot]) {
                id = known;
                break;
            }
        }
        if (id == 0) {
            id = idCount_++;
            toothOfId_[id] = gears[slot];
        }
        idOfSlot_[slot] = static_cast<std::uint8_t>(id);
    }
}

ResultSlot CompleteEngine::slotOf(const KeptTrain& train) const {
    return ResultSlot{toothOfId_[train.ids.A], toothOfId_[train.ids.B], toothOfId_[train.ids.C],
                      toothOfId_[train.ids.D], train.Accuracy,          train.RealTpi};
}

void CompleteEngine::findKeptTrains(double LeadPitchInch, double TargetTpi,
                                    std::vector<KeptTrain>& kept) {
    const double LowBound = checkedMul(TargetTpi, 0.99);
    const double HighBound = checkedMul(TargetTpi, 1.01);
    accepted_.clear();
    acceptEveryTrain(LeadPitchInch, TargetTpi, LowBound, HighBound);
    keepMountable(kept);
}

void CompleteEngine::acceptEveryTrain(double LeadPitchInch, double TargetTpi, double LowBound,
                                      double HighBound) {
    const auto tryTrain = [&](int a, int b, int c, int d, std::uint32_t order) {
        const double realTpi =
            RealTpiOfTrain(gears_[a], gears_[b], gears_[c], gears_[d], LeadPitchInch);
        if (realTpi > LowBound && realTpi < HighBound) {
            const double accuracy = checkedDiv(realTpi, TargetTpi);
            accepted_.push_back(
                AcceptedTrain{{static_cast<std::int8_t>(a), static_cast<std::int8_t>(b),
                               static_cast<std::int8_t>(c), static_cast<std::int8_t>(d)},
                              accuracy,
                              realTpi,
                              order});
        }
    };
    for (const int reversed : {0, 1}) {
        for (int a = 0; a < SingleGearCount; ++a) {
            for (int pair = 0; pair < 4; ++pair) {
                const int b = FirstComboSlot + 2 * pair + reversed;
                const int c = FirstComboSlot + 2 * pair + 1 - reversed;
                for (int d = 0; d < SingleGearCount; ++d) {
                    if (d != a && gears_[a] != 0 && gears_[b] != 0 && gears_[c] != 0 &&
                        gears_[d] != 0) {
                        tryTrain(a, b, c, d, ComboOrder(reversed, a, pair, d));
                    }
                }
            }
        }
    }
    for (int a = 0; a < SingleGearCount; ++a) {
        for (int b = 0; b < SingleGearCount; ++b) {
            for (int c = 0; c < SingleGearCount; ++c) {
                for (int d = 0; d < SingleGearCount; ++d) {
                    if (b != a && c != a && c != b && d != a && d != b && d != c &&
                        gears_[a] != 0 && gears_[b] != 0 && gears_[c] != 0 && gears_[d] != 0) {
                        tryTrain(a, b, c, d, SingleOrder(a, b, c, d));
                    }
                }
            }
        }
    }
}

void CompleteEngine::keepMountable(std::vector<KeptTrain>& kept) {
    kept.clear();
    // Fit tests first, for every accepted train in search order.
    std::vector<KeptTrain> mountable;
    mountable.reserve(accepted_.size());
    for (const AcceptedTrain& train : accepted_) {
        TrainIds ids{idOfSlot_[train.slots[0]], idOfSlot_[train.slots[1]],
                     idOfSlot_[train.slots[2]], idOfSlot_[train.slots[3]]};
        ReduceTrain(ids);
        const KeptTrain candidate{ids, train.Accuracy, train.RealTpi, train.order};
        const ResultSlot slot = slotOf(candidate);
        bool passes = true;
        for (int test = 1; test <= FitTestCount && passes; ++test) {
            passes = PassesFitTest(slot, test);
        }
        if (passes) {
            mountable.push_back(candidate);
        }
    }
    // Then the repeats and twins of earlier mountable trains.
    TrainKeySet seen(mountable.size());
    for (const KeptTrain& train : mountable) {
        const TrainIds& t = train.ids;
        const bool matched = seen.contains(keyOf(t.A, t.B, t.C, t.D)) ||
                             seen.contains(keyOf(t.C, t.D, t.A, t.B)) ||
                             seen.contains(keyOf(t.A, t.D, t.C, t.B));
        if (!matched) {
            seen.insert(keyOf(t.A, t.B, t.C, t.D));
            kept.push_back(train);
        }
    }
}

} // namespace calc
