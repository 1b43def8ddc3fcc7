// SPDX-License-Identifier: GPL-3.0-or-later
// Refused: the chart reaching into the main window beyond its link.
#include "ui/window/main_window_link.h"
#include "ui/window/vortan.h"
