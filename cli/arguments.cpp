// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include "cli/usage_error.h"

namespace cli {
namespace {

bool isOption(const std::string& word) {
    return word.size() > 2 && word.compare(0, 2, "--") == 0;
}

std::string acceptedList(const OptionSet& accepted) {
    std::string list;
    for (const auto* names : {&accepted.valued, &accepted.flags}) {
        for (const std::string& name : *names) {
            list += (list.empty() ? "--" : ", --") + name;
        }
    }
    return list;
}

} // namespace

Arguments::Arguments(const std::vector<std::string>& words, const OptionSet& accepted) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!isOption(word)) {
            plain_.push_back(word);
            continue;
        }
        const std::size_t equals = word.find('=');
        const std::string name =
            word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const std::string shown = "--" + name;
        if (values_.count(name) != 0 || flags_.count(name) != 0) {
            throw UsageError(shown, "expected once, given twice");
        }
        if (accepted.flags.count(name) != 0) {
            if (equals != std::string::npos) {
                throw UsageError(shown, "expected no value (it is a switch)");
            }
            flags_.insert(name);
        } else if (accepted.valued.count(name) != 0) {
            if (equals != std::string::npos) {
                values_[name] = word.substr(equals + 1);
            } else if (i + 1 < words.size() && words[i + 1].compare(0, 2, "--") != 0) {
                values_[name] = words[++i];
            } else {
                throw UsageError(shown,
                                 "expected a value (" + shown + " VALUE or " + shown + "=VALUE)");
            }
        } else {
            throw UsageError(shown, "unknown option; expected one of " + acceptedList(accepted));
        }
    }
}

std::optional<std::string> Arguments::value(const std::string& name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool Arguments::has(const std::string& name) const {
    return values_.count(name) != 0 || flags_.count(name) != 0;
}

} // namespace cli
