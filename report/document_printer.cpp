#include "report/document_printer.h"

#include "report/pdf_file.h"
#include "report/print_server_status.h"
#include "report/unique_file.h"
#include "toolkit/twips.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {

constexpr qreal DesignPixelsPerInch = qreal(toolkit::TwipsPerInch) / toolkit::TwipsPerPixel;

// Records each page as drawing commands and plays it onto a sheet of its own,
// scaled from the screen's dpi to the design's.
bool renderPages(const std::vector<QWidget*>& pages, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            return false;
        }
        QPicture picture;
        pages[i]->render(&picture, QPoint(), QRegion(),
                         QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter.save();
        painter.scale(picture.logicalDpiX() / DesignPixelsPerInch,
                      picture.logicalDpiY() / DesignPixelsPerInch);
        painter.drawPicture(0, 0, picture);
        painter.restore();
    }
    return painter.end();
}

PrintOutcome printOn(const std::vector<QWidget*>& pages, const QString& docName,
                     const QPrinterInfo& info) {
    const QString name = info.printerName();
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) {
        return {PrintOutcome::Kind::Failed,
                QStringLiteral("the printer \"%1\" is not available").arg(name)};
    }
    printer.setDocName(docName);
    printer.setFullPage(false);
    if (!renderPages(pages, printer) || printer.printerState() == QPrinter::Error) {
        return {PrintOutcome::Kind::Failed,
                QStringLiteral("the printer \"%1\" did not take the pages").arg(name)};
    }
    if (const QString refused = LastPrintServerError(); !refused.isEmpty()) {
        return {PrintOutcome::Kind::Failed,
                QStringLiteral("the printer \"%1\" did not take the pages: %2").arg(name, refused)};
    }
    return {PrintOutcome::Kind::Printed, name};
}

PrintOutcome saveAsPdf(const std::vector<QWidget*>& pages, const QString& docName,
                       const QString& folder) {
    NewFile made = CreateNewFile(folder, docName, QStringLiteral("pdf"));
    if (!made.file) {
        return {PrintOutcome::Kind::Failed, made.error};
    }
    QFile& file = *made.file;
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        writer.setTitle(docName);
        writer.setPageLayout(ReportPdfLayout());
        drawn = renderPages(pages, writer);
    }
    file.close();
    if (!drawn || file.error() != QFileDevice::NoError) {
        const QString reason =
            drawn ? file.errorString() : QStringLiteral("the pages were not drawn");
        file.remove();
        return {PrintOutcome::Kind::Failed,
                QStringLiteral("cannot write %1: %2").arg(file.fileName(), reason)};
    }
    return {PrintOutcome::Kind::SavedAsPdf, file.fileName()};
}

} // namespace

PrintOutcome PrintDocument(const std::vector<QWidget*>& pages, const QString& name) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        return printOn(pages, name, info);
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
        return {PrintOutcome::Kind::Failed, QStringLiteral("there is no documents folder")};
    }
    return saveAsPdf(pages, name, documents);
}
