// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/lead_screw.h"

#include "calc/unit_conversion.h"

namespace calc {

Outcome<double> LeadPitchInchOf(const LeadScrew& lead) {
    if (lead.unit == PitchUnit::Millimetres) {
        return LeadPitchFromMillimetres(lead.pitch);
    }
    return LeadPitchFromThreadsPerInch(lead.pitch);
}

} // namespace calc
