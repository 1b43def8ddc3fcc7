// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace cli {

// A table of texts in columns for a terminal: one heading line, then the rows,
// each column as wide as its widest text, two blanks between columns, numbers
// right-aligned and words left-aligned. Widths count bytes: the texts are
// ASCII.
class TextTable {
public:
    enum class Align { Left, Right };
    struct Column {
        std::string heading;
        Align align;
    };

    explicit TextTable(std::vector<Column> columns) : columns_(std::move(columns)) {}

    // One text per column.
    void addRow(std::vector<std::string> cells);
    // The heading line and the rows, each ended by a line feed, without
    // trailing blanks.
    std::string text() const;

private:
    std::vector<Column> columns_;
    std::vector<std::vector<std::string>> rows_;
};

} // namespace cli
