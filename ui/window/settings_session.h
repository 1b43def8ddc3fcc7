// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/record_source.h"
#include "settings/settings_error.h"
#include "settings/settings_store.h"
#include "ui/texts/language.h"
#include "ui/texts/settings_messages.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace ui {

// The main window's settings record for one run of the program: the record
// source bound to the window's controls, what the load at start-up found,
// the write at the program's end, and the messages about the file, shown over
// the window in its language.
class SettingsSession {
public:
    SettingsSession(QWidget& window, std::vector<settings::Binding> bindings,
                    settings::SettingsStore store);

    // Fills the bound controls from the settings record. A file that cannot
    // be used leaves the controls as they are; its message waits until the
    // window is shown. A record already read from the same store stands for
    // the store's load.
    void load(std::optional<settings::LoadResult> readAhead = std::nullopt);

    // The window is on screen: says once, just after, what made the settings
    // file unusable at start-up.
    void windowShown(Language language);

    // Writes the changed settings and tells whether the program may end now.
    // A failed write keeps it open once, with a message; the next attempt
    // ends it whatever happens.
    bool saveBeforeEnd(Language language);

    const settings::RecordSource& source() const { return source_; }

private:
    void showProblem(Language language, SettingsMoment moment, settings::SettingsErrorKind kind);

    QWidget& window_;
    settings::RecordSource source_;
    settings::SettingsError startProblem_; // found by the load at start-up
    bool startProblemShown_ = false;
    bool saveFailureShown_ = false;
};

} // namespace ui
