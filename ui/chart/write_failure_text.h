// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/checked_file.h"
#include "ui/texts/chart_texts.h"

namespace ui {

// Why a file of the chart window could not be written, in its language.
const QString& WriteFailureText(const ChartTexts& texts, files::WriteFailure failure);

} // namespace ui
