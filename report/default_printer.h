// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/print_outcome.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

// Prints the pages, one sheet each in their order, on the default printer as
// the job `name`, without a dialog. No outcome when there is no default
// printer (none installed, or no print server running).
//
// Two builds of it exist: the one in report/default_printer.cpp, which links
// Qt's printing library, and the window library's own, which loads that one
// from a library of its own on the first print (app/print_loading.cpp), so
// that the window starts without Qt's printing library.
std::optional<PrintOutcome> PrintOnDefaultPrinter(const std::vector<QWidget*>& pages,
                                                  const QString& name);
