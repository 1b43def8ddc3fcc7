// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/search.h"

#include "calc/accepted_ratios.h"
#include "calc/fault_bound.h"
#include "calc/train_enumeration.h"
#include "calc/train_evaluation.h"
#include "calc/train_store.h"

namespace calc {

int SearchTrains(ResultList& list, const GearMeshes& meshes, const SearchValues& values) {
    const GearTable& gears = meshes.gears();
    TrainStore store(list, values);
    const auto offerEveryTrain = [&] {
        // Every train worked out in order, also once the list is full, so
        // that the first fault in search order stops the run.
        ForEachTrain(gears, [&](int a, int b, int c, int d, std::uint32_t) {
            store.offer(
                gears[a], gears[b], gears[c], gears[d],
                RealTpiOfTrain(gears[a], gears[b], gears[c], gears[d], values.LeadPitchInch));
        });
        return store.count();
    };
    if (!SearchCannotFault(gears, values.LeadPitchInch)) {
        return offerEveryTrain();
    }
    // No fault anywhere, so only the accepted trains matter.
    if (!(values.LowBound < values.HighBound)) {
        return 0;
    }
    if (!(values.LowBound >= 0)) {
        return offerEveryTrain(); // a band reaching below 0
    }
    const auto accepted = AcceptedRatios(values.LeadPitchInch, values.LowBound, values.HighBound);
    if (!accepted) {
        return 0;
    }
    // The ratio from the quotient table is the train's own (C / D) * (A / B);
    // travel and RealTpi follow as in RealTpiOfTrain.
    ForEachTrainInBand(
        meshes, *accepted,
        [&](int a, int b, int c, int d, double ratio, std::uint32_t) {
            const double travel = checkedMul(ratio, values.LeadPitchInch);
            store.offer(gears[a], gears[b], gears[c], gears[d], checkedDiv(1.0, travel));
            return !store.full();
        },
        BandVisit::MayStop);
    return store.count();
}

int SearchTrains(ResultList& list, const GearTable& gears, double LeadPitchInch, double TargetTpi,
                 double LowBound, double HighBound) {
    const GearMeshes meshes(gears);
    return SearchTrains(list, meshes, SearchValues{LeadPitchInch, TargetTpi, LowBound, HighBound});
}

} // namespace calc
