// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/print_outcome.h"
#include "ui/texts/language.h"

#include <QString>

#include <optional>

namespace ui {

// A message box about a print, worded in one language.
struct PrintMessage {
    QString title;
    QString text; // a file or folder, and the print server's answer, each on a line of its own
    bool warning; // a failure, rather than news of where the page went
};

// What the window says about a print, in the language given; nothing when the
// page went to the printer.
std::optional<PrintMessage> PrintMessageFor(const PrintOutcome& outcome, Language language);

} // namespace ui
