// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What became of one print of the report page: a kind and the data that goes
// with it, never a sentence. The window words each kind in its own language.
struct PrintOutcome {
    enum class Kind {
        Printed,            // sent to the default printer `printer`
        SavedAsPdf,         // no printer: saved as the new PDF file `path`
        PrinterUnavailable, // the default printer `printer` cannot be opened
        PrinterRefused,     // `printer` did not take the page; `reason` may say why
        NoDocumentsFolder,  // no printer, and the user has no documents folder
        FolderNotMade,      // no printer, and the folder `path` cannot be made
        FileNotMade,        // no printer, and the new file `path` cannot be created
        NoFreeFileName,     // no printer, and every name for a new file in `path` is taken
        FileNotWritten,     // no printer, and the file `path` could not be written (removed)
        DiskFull,           // no printer, and the disk had no room for the file `path` (removed)
    };
    Kind kind;
    QString printer; // the default printer's name, for the printer kinds
    QString path;    // the file or folder, for the kinds that name one
    QString reason;  // the print server's own words, as it gave them; may be empty
};
