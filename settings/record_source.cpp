// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/record_source.h"

#include <stdexcept>
#include <string>

namespace settings {

RecordSource::RecordSource(std::vector<Binding> bindings, SettingsStore store)
    : store_(std::move(store)) {
    for (Binding& binding : bindings) {
        const std::string name = binding.field ? binding.field : "";
        const auto index = fieldIndex(name);
        if (!index) {
            throw std::invalid_argument("no settings field named '" + name + "'");
        }
        if (bindings_[*index].read) {
            throw std::invalid_argument("settings field '" + name + "' is bound twice");
        }
        if (!binding.read || !binding.write) {
            throw std::invalid_argument("settings field '" + name + "' needs read and write");
        }
        bindings_[*index] = std::move(binding);
    }
}

Record RecordSource::currentTexts() const {
    Record texts = loaded_;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (bindings_[i].read) {
            texts[i] = bindings_[i].read();
        }
    }
    return texts;
}

SettingsError RecordSource::load(std::optional<LoadResult> readAhead) {
    LoadResult result = readAhead ? std::move(*readAhead) : store_.load(currentTexts());
    outcome_ = result.outcome;
    if (outcome_ == LoadOutcome::Loaded || outcome_ == LoadOutcome::ReadOnly) {
        loaded_ = result.record;
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            if (bindings_[i].write) {
                bindings_[i].write(result.record[i]);
                // What the control shows now, in case it adjusts the text.
                loaded_[i] = bindings_[i].read();
            }
        }
    } else {
        loaded_ = currentTexts();
    }
    return result.error;
}

SettingsError RecordSource::writeBack() {
    if (outcome_ == LoadOutcome::Unavailable || outcome_ == LoadOutcome::ReadOnly) {
        return {};
    }
    const Record current = currentTexts();
    ChangedFields changed;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        changed[i] = current[i] != loaded_[i];
    }
    if (changed.none() && outcome_ != LoadOutcome::EmptyTable) {
        return {};
    }
    SettingsError error = store_.save(current, changed);
    if (!error.failed()) {
        loaded_ = current;
        outcome_ = LoadOutcome::Loaded;
    }
    return error;
}

} // namespace settings
