// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Points the CUPS library of this test process at a socket where no server
// listens, and forgets any printer chosen by the environment: every print is
// then the saved page, and no test can reach a real print server. CUPS looks
// its server up once per process, at the first use of a printer, so this
// comes before that.
inline void UseNoPrintServer() {
    qputenv("CUPS_SERVER", "/nonexistent/vortan-test/cups.sock");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}
