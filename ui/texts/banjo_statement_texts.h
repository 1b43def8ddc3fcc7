// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/banjo_geometry.h"
#include "ui/texts/language.h"

#include <QString>

namespace ui {

// One fit test of a train stated with the lathe's own numbers in
// millimetres: "B clears the lead screw's shaft: 36 mm ≥ 34.5 mm". Its name
// alone when the test does not apply to the train.
QString BanjoStatementText(Language language, const calc::BanjoStatement& statement);

} // namespace ui
