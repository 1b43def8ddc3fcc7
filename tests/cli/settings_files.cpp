// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_files.h"

#include "settings/record_fields.h"
#include "settings/settings_store.h"
#include "ui/window/bound_controls.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace cli_test {

cli::SettingsSource WindowSettings(const QString& path) {
    return {path, ui::InitialRecord(), QFileInfo(path).absolutePath() + "/Lathes.db"};
}

void MakeSettingsFile(const QString& path, const std::map<std::string, QString>& fields) {
    settings::Record record = ui::InitialRecord();
    for (const auto& [name, value] : fields) {
        const auto index = settings::fieldIndex(name);
        ASSERT_TRUE(index.has_value()) << name;
        record[*index] = value;
    }
    ASSERT_FALSE(QFile::exists(path));
    const settings::LoadResult made = settings::SettingsStore(path).load(record);
    ASSERT_EQ(made.outcome, settings::LoadOutcome::Created) << static_cast<int>(made.error.kind);
}

} // namespace cli_test
