// SPDX-License-Identifier: GPL-3.0-or-later
// The window library's PrintOnDefaultPrinter: it loads the print library
// from the window library's own folder on the first print, and hands each
// print to it. Qt's printing library comes with it.

#include "app/print_library.h"
#include "report/default_printer.h"

#include <QLibrary>

#include <dlfcn.h>
#include <filesystem>

namespace {

// The print library beside the library that holds this code; empty (and so
// never loaded) if that library cannot be told, rather than a library of the
// same name found elsewhere.
QString printLibraryPath() {
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&printLibraryPath), &self) == 0 ||
        self.dli_fname == nullptr) {
        return {};
    }
    const std::filesystem::path folder = std::filesystem::path(self.dli_fname).parent_path();
    return QString::fromStdString((folder / VORTAN_PRINT_LIBRARY).string());
}

struct PrintEntry {
    VortanPrintOnDefaultPrinterFunction function = nullptr;
    QString error; // why the library could not be loaded
};

// Loaded once; the library stays loaded to the end of the process.
const PrintEntry& printEntry() {
    static const PrintEntry entry = [] {
        QLibrary library(printLibraryPath());
        PrintEntry loaded;
        loaded.function = reinterpret_cast<VortanPrintOnDefaultPrinterFunction>(
            library.resolve(VORTAN_PRINT_ENTRY));
        if (loaded.function == nullptr) {
            loaded.error = library.errorString();
        }
        return loaded;
    }();
    return entry;
}

} // namespace

std::optional<PrintOutcome> PrintOnDefaultPrinter(const std::vector<QWidget*>& pages,
                                                  const QString& name) {
    const PrintEntry& entry = printEntry();
    if (entry.function == nullptr) {
        // A broken installation: no page can reach a printer, and saving it
        // as a file instead would say that no printer is installed.
        return PrintOutcome{PrintOutcome::Kind::PrinterRefused, {}, {}, entry.error};
    }
    PrintOutcome outcome{PrintOutcome::Kind::Printed, {}, {}, {}};
    if (!entry.function(&pages, &name, &outcome)) {
        return std::nullopt;
    }
    return outcome;
}
