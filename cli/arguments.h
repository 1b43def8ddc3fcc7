// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace cli {

// The options one command accepts: those that take a value and those that
// are flags. Names are written without the leading "--".
struct OptionSet {
    std::set<std::string> valued;
    std::set<std::string> flags;
};

// The words of a command line after the command word, sorted into options and
// plain arguments.
//
// "--name=value" and "--name value" both give an option its value; in the
// second form the next word is the value whatever it holds, unless it begins
// with "--" (so "--pitch -1mm" and "--pitch=-1mm" are the same). A flag takes
// no value. Every other word is a plain argument, a leading "-" included, so
// that a negative number can be one. Throws UsageError for an unknown
// option, a missing value, a value given to a flag, or an option given twice.
class Arguments {
public:
    Arguments(const std::vector<std::string>& words, const OptionSet& accepted);

    std::optional<std::string> value(const std::string& name) const;
    bool has(const std::string& name) const;
    const std::vector<std::string>& plain() const { return plain_; }

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
    std::vector<std::string> plain_;
};

} // namespace cli
