#pragma once

#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QWidget>

// Draws the page, with all its controls, onto the first sheet of a printer or
// PDF writer at its design size (1440 twips to the inch), at the top left of
// the printable area. The page stays hidden. Text stays text: the page is
// recorded as drawing commands and played back, not turned into a bitmap.
// Returns false if the device could not be opened or written.
bool RenderReportTo(QWidget& page, QPagedPaintDevice& device);

// The sheet a page is saved on when no printer says otherwise: Letter where
// the locale's country uses it, A4 everywhere else.
QPageSize ReportPageSize(const QLocale& locale);
