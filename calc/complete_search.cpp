#include "calc/complete_search.h"

#include "calc/checked_arithmetic.h"
#include "calc/complete_engine.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

// Ordering keys of a kept train, worked out (checked) in search order.
struct OrderedTrain {
    double deviation;
    double toothSum;
    std::uint32_t order;
    std::uint32_t index; // into the kept trains
};

} // namespace

CompleteOutcome CompleteSearch(const GearTable& gears, double LeadPitchInch, double TargetTpi) {
    CompleteOutcome outcome;
    try {
        CompleteEngine engine(gears);
        std::vector<KeptTrain> kept;
        engine.findKeptTrains(LeadPitchInch, TargetTpi, kept);

        std::vector<OrderedTrain> ordered;
        ordered.reserve(kept.size());
        for (std::uint32_t i = 0; i < kept.size(); ++i) {
            const ResultSlot slot = engine.slotOf(kept[i]);
            const double deviation = std::fabs(checkedSub(1.0, slot.Accuracy));
            const double toothSum =
                checkedAdd(checkedAdd(checkedAdd(slot.A, slot.B), slot.C), slot.D);
            ordered.push_back(OrderedTrain{deviation, toothSum, kept[i].order, i});
        }
        std::sort(ordered.begin(), ordered.end(), [](const OrderedTrain& x, const OrderedTrain& y) {
            if (x.deviation != y.deviation) {
                return x.deviation < y.deviation;
            }
            if (x.toothSum != y.toothSum) {
                return x.toothSum > y.toothSum;
            }
            return x.order < y.order;
        });
        outcome.trains.reserve(ordered.size());
        for (const OrderedTrain& train : ordered) {
            outcome.trains.push_back(engine.slotOf(kept[train.index]));
        }
    } catch (const RunError& error) {
        outcome.error = error.kind();
        outcome.trains.clear();
    }
    return outcome;
}

} // namespace calc
