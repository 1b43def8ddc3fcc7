// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/record_read_ahead.h"

namespace settings {

RecordReadAhead::RecordReadAhead(SettingsStore store)
    : reading_(std::async(std::launch::async,
                          [store = std::move(store)] { return store.loadExisting(); })) {}

RecordReadAhead::~RecordReadAhead() {
    if (reading_.valid()) {
        reading_.wait();
    }
}

std::optional<LoadResult> RecordReadAhead::take() {
    if (!reading_.valid()) {
        return std::nullopt;
    }
    return reading_.get();
}

} // namespace settings
