// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fault_bound.h"

#include <cmath>
#include <limits>

namespace calc {

bool SearchCannotFault(const GearTable& gears, double LeadPitchInch) {
    if (!std::isfinite(LeadPitchInch) || LeadPitchInch == 0) {
        return false;
    }
    double largest = 0;
    double smallest = std::numeric_limits<double>::infinity();
    for (const double tooth : gears) {
        if (tooth == 0) {
            continue;
        }
        if (!std::isfinite(tooth)) {
            return false;
        }
        largest = std::fmax(largest, std::fabs(tooth));
        smallest = std::fmin(smallest, std::fabs(tooth));
    }
    if (largest == 0) {
        return true; // no gear at all: no train is worked out
    }
    const double lead = std::fabs(LeadPitchInch);
    const double largestQuotient = largest / smallest;
    const double smallestQuotient = smallest / largest;
    const double largestTravel = (largestQuotient * largestQuotient) * lead;
    const double smallestTravel = (smallestQuotient * smallestQuotient) * lead;
    return std::isfinite(largestTravel) && smallestTravel > 0 &&
           std::isfinite(1.0 / smallestTravel);
}

} // namespace calc
