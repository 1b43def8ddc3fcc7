// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

// Reads back what arrived in a PDF file with the poppler tools.

struct PdfWord {
    QString text;
    QRectF box; // in points from the top left of the sheet
};

// The words of the first page with their boxes (pdftotext -bbox); empty if the
// file cannot be read.
std::vector<PdfWord> PdfWords(const QString& pdf);

// The text of one page (pdftotext), empty if the file cannot be read.
QString PdfPageText(const QString& pdf, int page);

// The first page as an image at `dpi` (pdftoppm); null if it cannot be read.
QImage PdfPageImage(const QString& pdf, int dpi);

// The smallest rectangle holding every pixel that is not (nearly) white, in
// pixels; empty for a blank page.
QRect InkBounds(const QImage& image);
