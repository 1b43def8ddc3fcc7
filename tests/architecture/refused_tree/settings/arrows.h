// SPDX-License-Identifier: GPL-3.0-or-later
// Refused: widgets and the calculation in the settings store.
#include "calc/run_error.h"
#include "settings_store.h"

#include <QString>
#include <QWidget>
#include <sqlite3.h>
#include <unistd.h>
