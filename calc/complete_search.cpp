#include "calc/complete_search.h"

#include "calc/checked_arithmetic.h"
#include "calc/complete_engine.h"

#include <algorithm>

namespace calc {

CompleteOutcome CompleteSearch(const GearTable& gears, double LeadPitchInch, double TargetTpi) {
    CompleteOutcome outcome;
    try {
        CompleteEngine engine(gears);
        const std::vector<KeptTrain>& kept = engine.findKeptTrains(LeadPitchInch, TargetTpi);

        // The kept trains are in search order, so the index breaks the last ties.
        std::vector<OrderKeys> keys;
        keys.reserve(kept.size());
        for (const KeptTrain& train : kept) {
            keys.push_back(OrderKeysOf(engine.slotOf(train)));
        }
        std::vector<std::uint32_t> order(kept.size());
        for (std::uint32_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
            return GoesBefore(keys[x], x, keys[y], y);
        });
        outcome.trains.reserve(kept.size());
        for (const std::uint32_t i : order) {
            outcome.trains.push_back(engine.slotOf(kept[i]));
        }
    } catch (const RunError& error) {
        outcome.error = error.kind();
        outcome.trains.clear();
    }
    return outcome;
}

} // namespace calc
