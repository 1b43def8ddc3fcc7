// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settings_error.h"
#include "settings/settings_store.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace settings {

// Ties one field of the settings record to a control of the window: read
// gives the control's text or caption, write puts a stored text into it.
struct Binding {
    const char* field; // a name of kRecordFields
    std::function<QString()> read;
    std::function<void(const QString&)> write;
};

// The record source of the window's Data1: fills the bound controls from the
// settings record at start-up and writes back the changed ones when the
// window closes.
//
// A control counts as changed when its text at writeBack differs from the
// text it showed right after load (the stored text, or its initial text when
// nothing was loaded). A control changed and then changed back is therefore
// unchanged, and whether the user or the program changed it makes no
// difference. Only changed fields are written, so another instance's edits
// of other fields survive.
class RecordSource {
public:
    // Every binding names a distinct field of the record; fields without a
    // binding keep their stored value (an empty text in a new record).
    // Throws std::invalid_argument for an unknown or repeated field, or a
    // binding without both functions.
    explicit RecordSource(std::vector<Binding> bindings, SettingsStore store = SettingsStore());

    // Opens the store and fills every bound control from the first record.
    // With no file, creates it from the controls' current texts; with no
    // record, or when the file cannot be used, leaves the controls as they
    // are. Returns the problem to show the user, if any. A result already
    // read from the same store (RecordReadAhead) stands for the store's load.
    SettingsError load(std::optional<LoadResult> readAhead = std::nullopt);

    // Writes the changed fields in one transaction (the whole record if the
    // table had none). Writes nothing, and reports nothing new, when load
    // found the file unusable or read-only. After a successful write the
    // written texts count as loaded, so a second call writes nothing more.
    SettingsError writeBack();

    LoadOutcome outcome() const { return outcome_; }
    const SettingsStore& store() const { return store_; }

private:
    Record currentTexts() const;

    SettingsStore store_;
    std::array<Binding, kFieldCount> bindings_{};
    Record loaded_;
    LoadOutcome outcome_ = LoadOutcome::Unavailable;
};

} // namespace settings
