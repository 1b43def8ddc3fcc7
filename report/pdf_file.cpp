#include "report/pdf_file.h"

#include "report/page_render.h"
#include "report/unique_file.h"

#include <QPdfWriter>

QPageLayout ReportPdfLayout() {
    return QPageLayout(ReportPageSize(QLocale()), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

namespace {

PrintOutcome::Kind failureKind(NewFile::Failure failure) {
    switch (failure) {
    case NewFile::Failure::FolderNotMade:
        return PrintOutcome::Kind::FolderNotMade;
    case NewFile::Failure::NoFreeName:
        return PrintOutcome::Kind::NoFreeFileName;
    case NewFile::Failure::FileNotMade:
    case NewFile::Failure::None:
        break;
    }
    return PrintOutcome::Kind::FileNotMade;
}

} // namespace

PrintOutcome SaveDocumentAsPdf(const std::vector<QWidget*>& pages, const QString& name,
                               const QString& folder) {
    NewFile made = CreateNewFile(folder, name, QStringLiteral("pdf"));
    if (!made.file) {
        return {failureKind(made.failure), {}, made.path, {}};
    }
    QFile& file = *made.file;
    bool drawn = false;
    {
        // The writer goes to the file that was just made, so nothing else is
        // ever opened under that name.
        QPdfWriter writer(&file);
        writer.setTitle(name);
        writer.setPageLayout(ReportPdfLayout());
        drawn = RenderPagesTo(pages, writer);
    }
    file.close();
    if (!drawn || file.error() != QFileDevice::NoError) {
        file.remove();
        return {PrintOutcome::Kind::FileNotWritten, {}, file.fileName(), {}};
    }
    return {PrintOutcome::Kind::SavedAsPdf, {}, file.fileName(), {}};
}

PrintOutcome SaveReportAsPdf(QWidget& page, const QString& folder) {
    return SaveDocumentAsPdf({&page}, QStringLiteral("Rapport"), folder);
}
