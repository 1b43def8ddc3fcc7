// SPDX-License-Identifier: GPL-3.0-or-later
// Refused: the main window reaching into the chart.
#include "ui/chart/chart_window.h"
#include "ui/texts/language.h"
