// SPDX-License-Identifier: GPL-3.0-or-later
// Tests may include anything.
#include "ui/window/vortan.h"

#include <QWidget>
