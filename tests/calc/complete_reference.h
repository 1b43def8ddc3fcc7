// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A brute-force model of the complete search, written for the tests only: every
// train of every family is worked out in search order with plain arithmetic
// and its own fault checks; the reduction, fit tests, matches and ordering are
// done the slow, obvious way (linear scans, a stable sort).

#include "calc/result_list.h"
#include "calc/run_error.h"

#include <functional>
#include <optional>
#include <vector>

namespace reference {

struct CompleteList {
    std::optional<calc::ErrorKind> error;
    std::vector<calc::ResultSlot> trains;
};

CompleteList CompleteSearch(const calc::GearTable& gears, double lead, double target);

// The same with the caller's own judgement of whether a (reduced) train can
// be mounted, in place of the five fit tests.
using Mountable = std::function<bool(const calc::ResultSlot&)>;
CompleteList CompleteSearch(const calc::GearTable& gears, double lead, double target,
                            const Mountable& mountable);

} // namespace reference
