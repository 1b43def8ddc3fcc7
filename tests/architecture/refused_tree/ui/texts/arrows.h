// SPDX-License-Identifier: GPL-3.0-or-later
// Refused: widgets, the widget layer and the settings store in the texts.
#include "calc/run_error.h"
#include "settings/settings_error.h"
#include "settings/settings_store.h"
#include "toolkit/label.h"

#include <QString>
#include <QWidget>
