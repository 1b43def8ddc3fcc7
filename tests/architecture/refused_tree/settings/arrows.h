// SPDX-License-Identifier: GPL-3.0-or-later
// Refused: widgets and the window toolkit in the settings store.
#include "settings_store.h"
#include "toolkit/label.h"

#include <QString>
#include <QWidget>
#include <sqlite3.h>
#include <unistd.h>
