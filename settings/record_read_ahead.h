// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settings_store.h"

#include <future>
#include <optional>

namespace settings {

// Reads an existing settings file on a thread of its own from construction
// on, so that a window being built need not wait for the disk afterwards.
// Without a file nothing is read or created: the window's own load makes
// the file then, from the texts its controls hold.
class RecordReadAhead {
public:
    explicit RecordReadAhead(SettingsStore store);
    // Waits for the reading to end.
    ~RecordReadAhead();
    RecordReadAhead(const RecordReadAhead&) = delete;
    RecordReadAhead& operator=(const RecordReadAhead&) = delete;

    // What the store's loadExisting gave, once; waits for it if needed.
    // Empty on a second call, and where there was no file.
    std::optional<LoadResult> take();

private:
    std::future<std::optional<LoadResult>> reading_;
};

} // namespace settings
