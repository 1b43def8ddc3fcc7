// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_printer.h"

#include "report/default_printer.h"
#include "report/pdf_file.h"

#include <QStandardPaths>

PrintOutcome PrintReport(QWidget& page) {
    return PrintDocument({&page}, QStringLiteral("Rapport"));
}

PrintOutcome PrintDocument(const std::vector<QWidget*>& pages, const QString& name) {
    if (std::optional<PrintOutcome> printed = PrintOnDefaultPrinter(pages, name)) {
        return *printed;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
        return {PrintOutcome::Kind::NoDocumentsFolder, {}, {}, {}};
    }
    return SaveDocumentAsPdf(pages, name, documents);
}
