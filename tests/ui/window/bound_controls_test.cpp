// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the main window that the settings record binds, and the
// texts they start with.
#include "settings/record_fields.h"
#include "ui/window/bound_controls.h"

#include <gtest/gtest.h>
#include <string>

using ui::BoundControls;

TEST(BoundControls, EveryFieldInTheRecordsOrderWithItsControlAndInitialText) {
    ASSERT_EQ(BoundControls.size(), settings::kFieldCount);
    for (std::size_t i = 0; i < BoundControls.size(); ++i) {
        EXPECT_STREQ(BoundControls[i].field, settings::kRecordFields[i].name) << i;
    }
    const char* const gears[] = {"30", "35", "40", "45", "50",  "55", "60",
                                 "65", "70", "75", "80", "120", "127"};
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(std::string(BoundControls[i].control), "Gear_set(" + std::to_string(i) + ")");
        EXPECT_STREQ(BoundControls[i].initial, i < 13 ? gears[i] : "0") << i;
    }
    // The combo fields are named by pair and gear, the boxes by index: G25A is box 26.
    const char* const combos[] = {"G24A", "G24B", "G25A", "G25B", "G26A", "G26B", "G27A", "G27B"};
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_STREQ(BoundControls[24 + k].field, combos[k]);
        EXPECT_EQ(std::string(BoundControls[24 + k].control),
                  "Gear_set(" + std::to_string(24 + k) + ")");
        EXPECT_STREQ(BoundControls[24 + k].initial, "0");
    }
    const ui::BoundControl tail[] = {{"dbmm", "vmm", "1.5"},
                                     {"tpi", "vtpi", "10"},
                                     {"FMI", "FILET_CHOIX", "1"},
                                     {"LST", "LSP_CHOIX", "1"},
                                     {"Langue", "lang", "1"}};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_STREQ(BoundControls[32 + k].field, tail[k].field);
        EXPECT_STREQ(BoundControls[32 + k].control, tail[k].control);
        EXPECT_STREQ(BoundControls[32 + k].initial, tail[k].initial);
    }
}
