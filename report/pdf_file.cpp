#include "report/pdf_file.h"

#include "report/page_render.h"
#include "report/unique_file.h"

#include <QPdfWriter>

QPageLayout ReportPdfLayout() {
    return QPageLayout(ReportPageSize(QLocale()), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

PrintOutcome SaveReportAsPdf(QWidget& page, const QString& folder) {
    NewFile made = CreateNewFile(folder, QStringLiteral("Rapport"), QStringLiteral("pdf"));
    if (!made.file) {
        return {PrintOutcome::Kind::Failed, made.error};
    }
    QFile& file = *made.file;
    bool drawn = false;
    {
        // The writer goes to the file that was just made, so nothing else is
        // ever opened under that name.
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Rapport"));
        writer.setPageLayout(ReportPdfLayout());
        drawn = RenderReportTo(page, writer);
    }
    file.close();
    if (!drawn || file.error() != QFileDevice::NoError) {
        const QString reason =
            drawn ? file.errorString() : QStringLiteral("the page was not drawn");
        file.remove();
        return {PrintOutcome::Kind::Failed,
                QStringLiteral("cannot write %1: %2").arg(file.fileName(), reason)};
    }
    return {PrintOutcome::Kind::SavedAsPdf, file.fileName()};
}
