#include "report/report_printer.h"

#include "report/page_render.h"
#include "report/pdf_file.h"
#include "report/print_server_status.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {

PrintOutcome printOn(QWidget& page, const QPrinterInfo& info) {
    const QString name = info.printerName();
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) {
        return {PrintOutcome::Kind::Failed,
                QStringLiteral("the printer \"%1\" is not available").arg(name)};
    }
    printer.setDocName(QStringLiteral("Rapport"));
    printer.setFullPage(false);
    if (!RenderReportTo(page, printer) || printer.printerState() == QPrinter::Error) {
        return {PrintOutcome::Kind::Failed,
                QStringLiteral("the printer \"%1\" did not take the page").arg(name)};
    }
    if (const QString refused = LastPrintServerError(); !refused.isEmpty()) {
        return {PrintOutcome::Kind::Failed,
                QStringLiteral("the printer \"%1\" did not take the page: %2").arg(name, refused)};
    }
    return {PrintOutcome::Kind::Printed, name};
}

} // namespace

PrintOutcome PrintReport(QWidget& page) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        return printOn(page, info);
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
        return {PrintOutcome::Kind::Failed, QStringLiteral("there is no documents folder")};
    }
    return SaveReportAsPdf(page, documents);
}
