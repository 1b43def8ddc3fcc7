// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/lathe_faults.h"
#include "ui/texts/language.h"

#include <QString>

namespace ui {

// Why an imported lathe file was refused, naming its field as the file writes
// it: "« geometry.module » doit être un nombre supérieur à zéro.", ... Ends
// with the sentence that nothing was imported.
QString ProfileFaultMessage(Language language, const settings::ProfileFault& fault);

// What is wrong with the lathes file or with a change of a profile, one sentence.
QString LatheStoreFaultMessage(Language language, settings::LatheStoreFault fault);

} // namespace ui
