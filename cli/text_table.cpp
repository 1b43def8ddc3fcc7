// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text_table.h"

#include <algorithm>

namespace cli {

void TextTable::addRow(std::vector<std::string> cells) {
    cells.resize(columns_.size());
    rows_.push_back(std::move(cells));
}

std::string TextTable::text() const {
    std::vector<std::size_t> widths;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        std::size_t width = columns_[c].heading.size();
        for (const auto& row : rows_) {
            width = std::max(width, row[c].size());
        }
        widths.push_back(width);
    }

    auto line = [&](auto cellOf) {
        std::string out;
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            const std::string& cell = cellOf(c);
            const std::string padding(widths[c] - cell.size(), ' ');
            if (c > 0) {
                out += "  ";
            }
            out += columns_[c].align == Align::Right ? padding + cell : cell + padding;
        }
        out.erase(out.find_last_not_of(' ') + 1);
        return out + '\n';
    };

    std::string out =
        line([&](std::size_t c) -> const std::string& { return columns_[c].heading; });
    for (const auto& row : rows_) {
        out += line([&](std::size_t c) -> const std::string& { return row[c]; });
    }
    return out;
}

} // namespace cli
