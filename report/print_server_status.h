// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Qt's CUPS print engine hands the job to the print server when painting ends
// and does not look at the server's answer, so a refused job would pass for a
// printed one. This reads that answer: the error text of the last request that
// the CUPS library made in this thread (its IPP status code when it gave no
// text), or an empty string when it succeeded or the library is not in use.
QString LastPrintServerError();
