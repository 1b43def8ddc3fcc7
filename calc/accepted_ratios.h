// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace calc {

// The train ratios whose RealTpi lies strictly between LowBound and HighBound.
struct RatioBand {
    double low;  // smallest accepted ratio
    double high; // largest accepted ratio
    bool contains(double ratio) const { return ratio >= low && ratio <= high; }
};

// For a finite, non-zero LeadPitchInch and 0 <= LowBound: a ratio r is
// accepted, RealTpi = 1 / (r * LeadPitchInch) lying in the open band, exactly
// when r lies in the returned closed interval. RealTpi rounds monotonically in
// the ratio, so the accepted ratios are one interval of doubles; its two ends
// are found by bisection over the doubles. Nothing when no ratio is accepted.
std::optional<RatioBand> AcceptedRatios(double LeadPitchInch, double LowBound, double HighBound);

} // namespace calc
