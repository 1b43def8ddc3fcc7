#include "calc/complete_engine.h"

#include "calc/checked_arithmetic.h"
#include "calc/fault_bound.h"
#include "calc/fit_filter.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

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

bool CompleteEngine::holdsTrainWithin(double LeadPitchInch, double TargetTpi, double deviation,
                                      const std::function<bool(const ResultSlot&)>& accept) {
    const Band band{LeadPitchInch, TargetTpi, checkedMul(TargetTpi, 0.99),
                    checkedMul(TargetTpi, 1.01)};
    // The ratio that cuts TargetTpi exactly, when it is a normal double.
    const double exact = 1.0 / (TargetTpi * LeadPitchInch);
    const bool narrow = fastPathAllowed(LeadPitchInch) && band.LowBound >= 0 &&
                        band.LowBound < band.HighBound && std::isnormal(exact) &&
                        std::isnormal(TargetTpi * LeadPitchInch);
    if (!narrow) {
        bool holds = false;
        for (const KeptTrain& train : findKeptTrains(LeadPitchInch, TargetTpi)) {
            const bool close = OrderKeysOf(slotOf(train)).deviation <= deviation;
            holds = (close && accept(slotOf(train))) || holds;
        }
        return holds;
    }
    const auto accepted = AcceptedRatios(LeadPitchInch, band.LowBound, band.HighBound);
    if (!accepted) {
        return false;
    }
    // Every ratio whose train comes within `deviation`, with room for rounding.
    const double margin = 2 * deviation + 1e-12;
    const double one = exact * (1 - margin);
    const double other = exact * (1 + margin);
    const RatioBand close{std::max(accepted->low, std::min(one, other)),
                          std::min(accepted->high, std::max(one, other))};
    kept_.clear();
    if (close.low <= close.high) {
        acceptByRatioBand(band, close);
    }
    for (const KeptTrain& train : kept_) {
        if (std::fabs(1 - train.Accuracy) <= deviation && accept(slotOf(train))) {
            return true;
        }
    }
    return false;
}

} // namespace calc
