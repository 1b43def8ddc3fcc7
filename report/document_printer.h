#pragma once

#include "report/print_outcome.h"

#include <QString>
#include <QWidget>

#include <vector>

// Prints a document of several hidden pages, one sheet each in their order,
// the way the report page is printed: on the default printer without a dialog,
// or, with no default printer, saved as a new PDF file "<name>.pdf" (or
// "<name> (2).pdf", ...) in the user's documents folder. Each page is drawn at
// its design size (1440 twips to the inch) at the top left of the printable
// area, its text kept as text. The pages stay hidden. Never throws.
PrintOutcome PrintDocument(const std::vector<QWidget*>& pages, const QString& name);
