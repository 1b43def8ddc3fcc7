// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/print_outcome.h"

#include <QString>
#include <QWidget>

#include <vector>

// Prints the page on the default printer, without a dialog and without showing
// it. With no default printer (none installed, or no print server running) the
// page is saved as a new PDF file in the user's documents folder instead, next
// to any earlier ones and never over them. Never throws.
PrintOutcome PrintReport(QWidget& page);

// Prints a document of several hidden pages, one sheet each in their order, the
// same way: on the default printer as the job `name`, or saved as a new PDF
// file "<name>.pdf" in the documents folder. Never throws.
PrintOutcome PrintDocument(const std::vector<QWidget*>& pages, const QString& name);
