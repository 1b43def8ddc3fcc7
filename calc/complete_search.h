// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The complete search: every mountable train for one pitch, without the
// classic run's cap of 101 trains. The list is defined train by train, so that
// it does not depend on how it is computed:
//   1. every train that the classic search accepts (the three families in
//      search order, the zero test, the checked ratio, travel and RealTpi, the
//      open band LowBound < RealTpi < HighBound, Accuracy = RealTpi / TargetTpi);
//   2. each rewritten by ReduceTrain;
//   3. kept only when it passes fit tests 1 to 5;
//   4. a kept train is dropped when an earlier kept train (in search order)
//      has the same A, B, C, D, or is its pairs-exchanged twin (C, D, A, B) or
//      its driven-exchanged twin (A, D, C, B). A train dropped here is no
//      longer kept and drops nothing: of 40-50-60-70, 60-70-40-50 and
//      60-50-40-70 the second goes (the first's pairs twin) and the third,
//      the driven twin of the second only, stays, as in the classic run;
//   5. ordered by |1 - Accuracy| ascending, then by the larger tooth sum
//      A + B + C + D, then by search order.
//
// Errors: the run stops at its first arithmetic fault, in this order of work:
// the band (LowBound, then HighBound); the search, train by train in search
// order (RealTpi of every train with four non-zero gears, then Accuracy of an
// accepted one), also past the 101st accepted train; then the fit tests of the
// accepted trains in search order, each train's tests 1 to 5 up to its first
// failed test; then the ordering keys of the trains left (deviation, then
// tooth sum), in search order. This is the classic run's order of work, with
// no list to fill up.

#include "calc/banjo_geometry.h"
#include "calc/gear_meshes.h"
#include "calc/result_list.h"
#include "calc/run_error.h"

#include <optional>
#include <vector>

namespace calc {

struct CompleteOutcome {
    std::optional<ErrorKind> error; // the run stopped, as the classic run reports it
    // Ordered: |1-Accuracy| ascending, then larger A+B+C+D, then search order.
    std::vector<ResultSlot> trains;
};

// The complete list for one pitch; no trains when error is set. Step 3 takes
// the tests of `geometry` (one that FaultyGeometryField accepts) in place of
// fit tests 1 to 5; the default geometry's are those five, bit for bit.
CompleteOutcome CompleteSearch(const GearMeshes& meshes, double LeadPitchInch, double TargetTpi,
                               const BanjoGeometry& geometry = DefaultGeometry);
CompleteOutcome CompleteSearch(const GearTable& gears, double LeadPitchInch, double TargetTpi,
                               const BanjoGeometry& geometry = DefaultGeometry);

} // namespace calc
