// Without stored settings the command line reads the texts the window starts
// with; the command line may not include the window's table, so this holds
// the two equal.
#include "cli/stored_settings.h"
#include "ui/bound_controls.h"

#include <gtest/gtest.h>

TEST(InitialRecord, IsTheWindowsInitialTextsInTheRecordsOrder) {
    const settings::Record record = cli::InitialRecord();
    for (std::size_t i = 0; i < settings::kFieldCount; ++i) {
        EXPECT_EQ(record[i], QLatin1String(ui::BoundControls[i].initial))
            << ui::BoundControls[i].field;
    }
}
