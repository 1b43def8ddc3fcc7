#pragma once

#include "report/print_outcome.h"

#include <QWidget>

// Prints the page on the default printer, without a dialog and without showing
// it. With no default printer (none installed, or no print server running) the
// page is saved as a new PDF file in the user's documents folder instead, next
// to any earlier ones and never over them. Never throws.
PrintOutcome PrintReport(QWidget& page);
