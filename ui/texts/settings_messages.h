// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settings_error.h"
#include "ui/texts/language.h"

#include <QString>

namespace ui {

// When a problem with the settings file came up: at start-up, when the file
// was read or made, or at the program's end, when the changes were saved.
enum class SettingsMoment { Start, Save };

struct SettingsMessage {
    QString title;
    QString text;
};

// The message about a problem of the settings file at path, worded in the
// language given. It says what happened, with the path on a line of its own, why, and what the
// program does about it.
SettingsMessage SettingsProblemMessage(Language language, SettingsMoment moment,
                                       settings::SettingsErrorKind kind, const QString& path);

} // namespace ui
