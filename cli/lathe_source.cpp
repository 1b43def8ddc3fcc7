// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/lathe_source.h"

#include "cli/command_line.h"
#include "cli/lathe_texts.h"
#include "settings/lathe_store.h"

namespace cli {

settings::LatheProfile LoadLathe(const std::string& name, const QString& path) {
    settings::LatheProfile profile;
    const settings::LatheStoreFault fault =
        settings::LatheStore(path).find(QString::fromStdString(name), profile);
    if (fault == settings::LatheStoreFault::NoSuchProfile) {
        throw LatheUnavailable("no lathe profile is named \"" + name + "\"",
                               ExitSettingsUnavailable);
    }
    if (fault != settings::LatheStoreFault::None) {
        throw LatheUnavailable("the lathes file cannot be read: " + path.toStdString() + ": " +
                                   LatheStoreFaultText(fault),
                               ExitSettingsUnavailable);
    }
    return profile;
}

} // namespace cli
