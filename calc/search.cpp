#include "calc/search.h"

#include "calc/accepted_ratios.h"
#include "calc/exhaustive_search.h"
#include "calc/fault_bound.h"
#include "calc/ratio_band_search.h"

namespace calc {

int SearchTrains(ResultList& list, const GearTable& gears, double LeadPitchInch, double TargetTpi,
                 double LowBound, double HighBound) {
    const SearchValues values{LeadPitchInch, TargetTpi, LowBound, HighBound};
    // Gears or lead that might fault somewhere: every train is worked out, in order.
    if (!SearchCannotFault(gears, LeadPitchInch)) {
        return SearchEveryTrain(list, gears, values);
    }
    // No fault anywhere, so only the accepted trains matter.
    if (!(LowBound < HighBound)) {
        return 0;
    }
    if (!(LowBound >= 0)) {
        return SearchEveryTrain(list, gears, values); // a band reaching below 0
    }
    const auto accepted = AcceptedRatios(LeadPitchInch, LowBound, HighBound);
    if (!accepted) {
        return 0;
    }
    return SearchByRatioBand(list, gears, values, *accepted);
}

} // namespace calc
