// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/command_button.h"
#include "toolkit/fonts.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/option_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/shape.h"
#include "toolkit/text_box.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <span>
#include <variant>

// A window's controls as a table of rows in twips, and the one builder that
// makes them. Each window keeps its own table; the rows name their controls,
// places, looks and initial texts.
namespace toolkit {

// How a control looks, beyond its place. What a row leaves unset is the
// look of the platform's own control of that kind.
struct Look {
    std::optional<QColor> background{}; // a button's face, a box's inside, a label's ground
    bool transparent = false;           // no background: the container shows through
    std::optional<QColor> text{};
    FontSize size = FontSize::Small;
    bool bold = false;
    bool border = false;  // frame, label: a single black border
    bool centred = false; // label, text box
    bool locked = false;  // text box
    bool sizedToText = false;
    bool oneLine = false; // label: the caption is never wrapped
    // Shape: a solid fill, and its outline's width in pixels, solid or dotted.
    std::optional<QColor> fill{};
    int outline = 1;
    bool dotted = false;
};

using ControlSlot = std::variant<Frame**, OptionButton**, Label**, TextBox**, CommandButton**,
                                 ScrollBar**, Shape**, Line**>;

inline constexpr int Single = -1; // not an element of a control array

enum class Shown { Yes, No };

// Several elements of one array in a regular row or column.
struct Run {
    int count = 1;
    int stepLeft = 0;
    int stepTop = 0;
};

struct ControlRow {
    ControlSlot slot; // where the control is kept: the first element of a run
    const char* name;
    int index;  // array index of the (first) element, or Single
    Frame** in; // the frame that holds the control; nullptr: the window
    // Left, top, width, height in twips; for a line its two ends: x1, y1, x2, y2.
    int a, b, c, d;
    const Look& look;
    const char* text = ""; // initial text, UTF-8
    Shown shown = Shown::Yes;
    Run run = {};
};

// Makes the controls of `window`, row by row: a later row lies in front of
// the earlier ones, and a frame's row must come before the rows it holds.
void buildControls(QWidget* window, std::span<const ControlRow> rows);

} // namespace toolkit
