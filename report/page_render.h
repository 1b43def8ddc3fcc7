// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QWidget>

#include <vector>

// Draws the pages, with all their controls, one sheet each in their order,
// onto a printer or PDF writer at their design size (1440 twips to the inch),
// at the top left of the printable area. The pages stay hidden. Text stays
// text: each page is recorded as drawing commands and played back, not turned
// into a bitmap. Pages wider than high turn the sheets to landscape. Returns
// false if the device could not be opened or written.
bool RenderPagesTo(const std::vector<QWidget*>& pages, QPagedPaintDevice& device);

// The same for a document of one page.
bool RenderReportTo(QWidget& page, QPagedPaintDevice& device);

// The sheet a page is saved on when no printer says otherwise: Letter where
// the locale's country uses it, A4 everywhere else.
QPageSize ReportPageSize(const QLocale& locale);
