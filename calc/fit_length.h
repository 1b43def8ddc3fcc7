// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How long a thread cut with a lead error stays in tolerance: the length over
// which the cumulative lead error uses up the fundamental deviation of the
// 6g tolerance (ISO 965-1, position g): es = (15 + 11 p) micrometres for the
// pitch p in millimetres. A lead error d over the length takes sqrt(3) d of
// the pitch diameter on a 60-degree flank, so that
//   L = es / (sqrt(3) * e),  e = |P / p - 1|,
// P the lead the train cuts and p the wanted lead.

namespace calc {

// es in millimetres: (15 + 11 * pitchMm) / 1000.
double FundamentalDeviationMm(double pitchMm);

// L in millimetres for a relative lead error e > 0.
double FitLengthMm(double pitchMm, double relativeError);

} // namespace calc
