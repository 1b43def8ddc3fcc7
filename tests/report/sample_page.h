// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pdf_probe.h"
#include "report/rapport.h"

#include <QPointF>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

// Writes a text into every label and row box of the page, as the main window
// does before printing; `mark` goes into the pitch line so that one print can
// be told from another.
void FillSample(Rapport& page, const QString& mark = QStringLiteral("20"));

// Every word of every label and row box of the page is among `words`, inside
// that control's place on the sheet. `origin` is where the page's top left was
// drawn, in points from the top left of the sheet.
::testing::AssertionResult WordsInPlace(const Rapport& page, const std::vector<PdfWord>& words,
                                        QPointF origin);

// The page's controls from their leftmost to their rightmost and from their
// top to their bottom, in points, relative to the page's top left: where the
// ink of a printed page lies.
QRectF DesignInkPoints();
