#pragma once

namespace calc {

// The scalar values that the search reads.
struct SearchValues {
    double LeadPitchInch;
    double TargetTpi;
    double LowBound;
    double HighBound;
};

} // namespace calc
