// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/print_outcome.h"

#include <QString>
#include <QWidget>

#include <vector>

// Printing on the default printer, in a library of its own beside the
// window's: the window loads it, with Qt's printing library, only when the
// user first prints, so that neither is loaded while the window starts.

// The library's file name, and the name of its one entry point.
#define VORTAN_PRINT_LIBRARY "vortan-print.so"
#define VORTAN_PRINT_ENTRY "VortanPrintOnDefaultPrinter"

// Prints the pages on the default printer as the job `name` and writes what
// became of it to `outcome`. False, with `outcome` untouched, when there is no
// default printer.
extern "C" bool VortanPrintOnDefaultPrinter(const std::vector<QWidget*>* pages, const QString* name,
                                            PrintOutcome* outcome);
using VortanPrintOnDefaultPrinterFunction = decltype(&VortanPrintOnDefaultPrinter);
