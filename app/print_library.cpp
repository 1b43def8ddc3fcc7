// SPDX-License-Identifier: GPL-3.0-or-later
// The print library's entry: the window's PrintOnDefaultPrinter hands its
// work to it.

#include "app/print_library.h"

#include "report/default_printer.h"

extern "C" bool VortanPrintOnDefaultPrinter(const std::vector<QWidget*>* pages, const QString* name,
                                            PrintOutcome* outcome) {
    std::optional<PrintOutcome> printed = PrintOnDefaultPrinter(*pages, *name);
    if (!printed) {
        return false;
    }
    *outcome = std::move(*printed);
    return true;
}
