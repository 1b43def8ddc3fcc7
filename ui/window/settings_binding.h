// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/record_source.h"

#include <QWidget>

#include <vector>

namespace ui {

// Binds every field of the settings record to its control of window, in the
// order of BoundControls: a text box by its text, a label by its caption.
// Throws std::logic_error when the window has no such control.
std::vector<settings::Binding> BindSettingsRecord(const QWidget& window);

} // namespace ui
