// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/pdf_file.h"

#include "report/page_render.h"
#include "report/unique_file.h"

#include <QBuffer>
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
    case NewFile::Failure::NotWritten:
        return PrintOutcome::Kind::FileNotWritten;
    case NewFile::Failure::DiskFull:
        return PrintOutcome::Kind::DiskFull;
    case NewFile::Failure::FileNotMade:
    case NewFile::Failure::None:
        break;
    }
    return PrintOutcome::Kind::FileNotMade;
}

} // namespace

PrintOutcome SaveDocumentAsPdf(const std::vector<QWidget*>& pages, const QString& name,
                               const QString& folder) {
    // The whole document is drawn first, then written as one checked file:
    // a failed write leaves nothing behind under the new name.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        QPdfWriter writer(&document);
        writer.setTitle(name);
        writer.setPageLayout(ReportPdfLayout());
        drawn = RenderPagesTo(pages, writer);
    }
    document.close();
    if (!drawn) {
        return {PrintOutcome::Kind::FileNotWritten, {}, folder, {}};
    }
    const NewFile saved = SaveAsNewFile(folder, name, QStringLiteral("pdf"), document.data());
    if (saved.failure != NewFile::Failure::None) {
        return {failureKind(saved.failure), {}, saved.path, {}};
    }
    return {PrintOutcome::Kind::SavedAsPdf, {}, saved.path, {}};
}

PrintOutcome SaveReportAsPdf(QWidget& page, const QString& folder) {
    return SaveDocumentAsPdf({&page}, QStringLiteral("Rapport"), folder);
}
