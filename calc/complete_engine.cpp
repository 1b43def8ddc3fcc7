#include "calc/complete_engine.h"

#include "calc/checked_arithmetic.h"
#include "calc/fault_bound.h"
#include "calc/fit_filter.h"
#include "calc/simplification.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

// Ids are 0 to 32: six bits each.
std::uint32_t keyOf(std::uint32_t A, std::uint32_t B, std::uint32_t C, std::uint32_t D) {
    return (A << 18) | (B << 12) | (C << 6) | D;
}

// Tooth counts up to 2^255 keep every fit test's sums and products of four finite.
constexpr double LargestBoundedTooth = 0x1p255;

} // namespace

OrderKeys OrderKeysOf(const ResultSlot& train) {
    return OrderKeys{
        std::fabs(checkedSub(1.0, train.Accuracy)),
        checkedAdd(checkedAdd(checkedAdd(train.A, train.B), train.C), train.D),
    };
}

CompleteEngine::CompleteEngine(const GearTable& gears) : gears_(gears) {
    // Equal tooth counts (==) share the id of the first slot with that count.
    gearsBounded_ = true;
    allPositive_ = true;
    for (int slot = 0; slot < 32; ++slot) {
        if (gears[slot] == 0) {
            continue;
        }
        gearsBounded_ = gearsBounded_ && std::fabs(gears[slot]) <= LargestBoundedTooth;
        allPositive_ = allPositive_ && gears[slot] > 0;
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
    if (!gearsBounded_) {
        return; // only the train-by-train search is used
    }
    for (int num = 0; num < 32; ++num) {
        for (int den = 0; den < 32; ++den) {
            quotient_[num][den] = gears[den] != 0 ? gears[num] / gears[den] : 0.0;
        }
    }
    singleMeshes_.reserve(SingleGearCount * (SingleGearCount - 1));
    for (int num = 0; num < SingleGearCount; ++num) {
        for (int den = 0; den < SingleGearCount; ++den) {
            if (num != den && gears[num] != 0 && gears[den] != 0) {
                singleMeshes_.push_back({quotient_[num][den], static_cast<std::int8_t>(num),
                                         static_cast<std::int8_t>(den)});
            }
        }
    }
    std::sort(singleMeshes_.begin(), singleMeshes_.end(),
              [](const MeshQuotient& x, const MeshQuotient& y) { return x.value < y.value; });
}

bool CompleteEngine::fastPathAllowed(double LeadPitchInch) const {
    // No train's search arithmetic, fit test or ordering key can fault: the
    // trains outside the band need not be worked out.
    return gearsBounded_ && SearchCannotFault(gears_, LeadPitchInch);
}

const std::vector<KeptTrain>& CompleteEngine::findKeptTrains(double LeadPitchInch,
                                                             double TargetTpi) {
    const Band band{LeadPitchInch, TargetTpi, checkedMul(TargetTpi, 0.99),
                    checkedMul(TargetTpi, 1.01)};
    kept_.clear();
    if (!fastPathAllowed(LeadPitchInch) || (band.LowBound < band.HighBound && band.LowBound < 0)) {
        // Every train in search order, then the fit tests of the accepted ones:
        // a fault of the search comes before any fault of a fit test.
        accepted_.clear();
        acceptEveryTrain(band);
        seen_.reset(accepted_.size());
        kept_.reserve(accepted_.size());
        for (const AcceptedTrain& train : accepted_) {
            keepIfMountable(train);
        }
    } else if (band.LowBound < band.HighBound) {
        if (const auto accepted = AcceptedRatios(LeadPitchInch, band.LowBound, band.HighBound)) {
            acceptByRatioBand(band, *accepted);
        }
    }
    return kept_;
}

CompleteEngine::Reduced CompleteEngine::reduce(int a, int b, int c, int d) const {
    TrainIds t{idOfSlot_[a], idOfSlot_[b], idOfSlot_[c], idOfSlot_[d]};
    ReduceTrain(t);
    const std::uint32_t key = keyOf(t.A, t.B, t.C, t.D);
    const std::uint32_t classKey =
        keyOf(std::min(t.A, t.C), std::max(t.A, t.C), std::min(t.B, t.D), std::max(t.B, t.D));
    const bool matched =
        seen_.holdsAny(classKey, key, keyOf(t.C, t.D, t.A, t.B), keyOf(t.A, t.D, t.C, t.B));
    return Reduced{t, key, classKey, matched};
}

bool CompleteEngine::fits(const TrainIds& ids) const {
    return PassesEveryFitTest(ResultSlot{toothOfId_[ids.A], toothOfId_[ids.B], toothOfId_[ids.C],
                                         toothOfId_[ids.D], 0, 0});
}

void CompleteEngine::keep(const Reduced& train, std::uint32_t order, double Accuracy,
                          double RealTpi) {
    seen_.add(train.classKey, train.key);
    kept_.push_back(KeptTrain{train.ids, order, Accuracy, RealTpi});
}

void CompleteEngine::keepIfMountable(const Band& band, int a, int b, int c, int d, double ratio,
                                     std::uint32_t order) {
    // Nothing can fault here, so a matched or unfitting train is dropped
    // before its RealTpi is worked out.
    const Reduced train = reduce(a, b, c, d);
    if (train.matched || !fits(train.ids)) {
        return;
    }
    const double travel = checkedMul(ratio, band.LeadPitchInch);
    const double realTpi = checkedDiv(1.0, travel);
    keep(train, order, checkedDiv(realTpi, band.TargetTpi), realTpi);
}

void CompleteEngine::keepIfMountable(const AcceptedTrain& accepted) {
    const Reduced train =
        reduce(accepted.slots[0], accepted.slots[1], accepted.slots[2], accepted.slots[3]);
    if (fits(train.ids) && !train.matched) {
        keep(train, accepted.order, accepted.Accuracy, accepted.RealTpi);
    }
}

} // namespace calc
