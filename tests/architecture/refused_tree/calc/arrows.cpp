// SPDX-License-Identifier: GPL-3.0-or-later
// Refused: Qt and the widget layer in the calculation.
#include "calc/gear_calc.h"
#include "toolkit/label.h"

#include <QString>
#include <vector>
