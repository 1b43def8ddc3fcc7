// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/write_failure_text.h"

namespace ui {

const QString& WriteFailureText(const ChartTexts& t, files::WriteFailure failure) {
    switch (failure) {
    case files::WriteFailure::NoFolder:
        return t.fileNoFolder;
    case files::WriteFailure::NoPermission:
        return t.fileNoPermission;
    case files::WriteFailure::ReadOnlyFileSystem:
        return t.fileReadOnlyDisk;
    case files::WriteFailure::DiskFull:
        return t.fileDiskFull;
    case files::WriteFailure::NameTaken:
        return t.fileNameTaken;
    case files::WriteFailure::IoError:
    case files::WriteFailure::None:
        break;
    }
    return t.fileIoError;
}

} // namespace ui
