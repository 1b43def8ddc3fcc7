// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/print_outcome.h"

#include <QPageLayout>
#include <QString>
#include <QWidget>

#include <vector>

// The sheet of a report saved as a PDF file: the locale's paper (Letter or
// A4, ReportPageSize), portrait, 10 mm margins.
QPageLayout ReportPdfLayout();

// Saves the pages as a new PDF file in `folder` (made if missing): "<name>.pdf",
// or "<name> (2).pdf", ... when that name is taken. An existing file is never
// opened. Returns SavedAsPdf with the path, or the kind of failure with the
// file or folder that failed.
PrintOutcome SaveDocumentAsPdf(const std::vector<QWidget*>& pages, const QString& name,
                               const QString& folder);

// Saves the page as a new PDF file in `folder` (made if missing): "Rapport.pdf",
// or "Rapport (2).pdf", "Rapport (3).pdf", ... when that name is taken. An
// existing file is never opened. Returns SavedAsPdf with the path, or the kind
// of failure with the file or folder that failed.
PrintOutcome SaveReportAsPdf(QWidget& page, const QString& folder);
