#pragma once

#include <QString>

// What became of one print of the report page.
struct PrintOutcome {
    enum class Kind {
        Printed,    // sent to the default printer; detail: the printer's name
        SavedAsPdf, // no printer: saved as a PDF file; detail: its path
        Failed,     // nothing printed or saved; detail: what went wrong (English)
    };
    Kind kind;
    QString detail;
};
