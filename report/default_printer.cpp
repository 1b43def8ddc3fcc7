// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/default_printer.h"

#include "report/page_render.h"
#include "report/print_server_status.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

PrintOutcome printOn(const std::vector<QWidget*>& pages, const QString& docName,
                     const QPrinterInfo& info) {
    const QString name = info.printerName();
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) {
        return {PrintOutcome::Kind::PrinterUnavailable, name, {}, {}};
    }
    printer.setDocName(docName);
    printer.setFullPage(false);
    if (!RenderPagesTo(pages, printer) || printer.printerState() == QPrinter::Error) {
        return {PrintOutcome::Kind::PrinterRefused, name, {}, {}};
    }
    // Painting has ended: the job has been handed over, and this is the answer.
    if (const QString refused = LastPrintServerError(); !refused.isEmpty()) {
        return {PrintOutcome::Kind::PrinterRefused, name, {}, refused};
    }
    return {PrintOutcome::Kind::Printed, name, {}, {}};
}

} // namespace

std::optional<PrintOutcome> PrintOnDefaultPrinter(const std::vector<QWidget*>& pages,
                                                  const QString& name) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        return std::nullopt;
    }
    return printOn(pages, name, info);
}
