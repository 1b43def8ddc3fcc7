// SPDX-License-Identifier: GPL-3.0-or-later
// Refused: the report page reaching up into the window.
#include "toolkit/label.h"
#include "ui/window/vortan.h"

#include <QPrinter>
#include <gtest/gtest.h>
