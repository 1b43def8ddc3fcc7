// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/print_server_status.h"

#include <dlfcn.h>

namespace {

// IPP status codes from 0x0400 on are errors (client, server, or CUPS's own).
constexpr int FirstErrorStatus = 0x0400;

using LastErrorFunction = int (*)();
using LastErrorStringFunction = const char* (*)();

} // namespace

QString LastPrintServerError() {
    // Only look at the library that Qt's print support has already loaded;
    // never load it here.
    void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) {
        return {};
    }
    const auto lastError = reinterpret_cast<LastErrorFunction>(dlsym(library, "cupsLastError"));
    const auto lastErrorString =
        reinterpret_cast<LastErrorStringFunction>(dlsym(library, "cupsLastErrorString"));
    QString error;
    if (lastError && lastError() >= FirstErrorStatus) {
        const char* text = lastErrorString ? lastErrorString() : nullptr;
        // Without a text, the status code is the server's whole answer.
        error = text && *text ? QString::fromUtf8(text)
                              : QStringLiteral("0x%1").arg(lastError(), 4, 16, QLatin1Char('0'));
    }
    dlclose(library);
    return error;
}
