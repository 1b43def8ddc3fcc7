// SPDX-License-Identifier: GPL-3.0-or-later
// vortan lathes: the lathe profiles; --import FILE [--replace], --export NAME.

#include "cli/banjo_statement_text.h"
#include "cli/command_line.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/lathe_source.h"
#include "cli/lathe_texts.h"
#include "cli/text_table.h"
#include "cli/usage_error.h"
#include "formats/number_text.h"
#include "settings/lathe_json.h"
#include "settings/lathe_store.h"

#include <QFile>

namespace cli {
namespace {

std::string leadText(const settings::ProfileLeadScrew& lead) {
    return formats::ShortestText(lead.pitch) +
           (lead.unit == settings::ProfileLeadScrew::Unit::Millimetres ? "mm" : "tpi");
}

std::string geometryText(const settings::ProfileGeometry& g) {
    std::string text = "m " + formats::ShortestText(g.module) + ", S " +
                       MillimetreText(g.axisDistance) + " mm, c " +
                       MillimetreText(g.shortestCentres) + " mm, s " +
                       MillimetreText(g.shaftClearance) + " mm";
    if (g.longestCentres) {
        text += ", slot to " + MillimetreText(*g.longestCentres) + " mm";
    }
    if (g.largestDiameter) {
        text += ", gears under " + MillimetreText(*g.largestDiameter) + " mm";
    }
    return text;
}

std::string listing(const QString& path) {
    const settings::LatheListing lathes = settings::LatheStore(path).load();
    if (lathes.fault != settings::LatheStoreFault::None) {
        throw LatheUnavailable("the lathes file cannot be read: " + path.toStdString() + ": " +
                                   LatheStoreFaultText(lathes.fault),
                               ExitSettingsUnavailable);
    }
    if (lathes.profiles.empty()) {
        return "no lathe profiles\n";
    }
    TextTable table({{"name", TextTable::Align::Left},
                     {"lead screw", TextTable::Align::Right},
                     {"gears", TextTable::Align::Right},
                     {"pairs", TextTable::Align::Right},
                     {"dial", TextTable::Align::Right},
                     {"banjo", TextTable::Align::Left}});
    for (const settings::LatheProfile& p : lathes.profiles) {
        table.addRow(
            {p.name.toStdString(), leadText(p.leadScrew), std::to_string(p.gears.size()),
             std::to_string(p.combos.size()),
             p.dial ? std::to_string(p.dial->teeth) + "/" + std::to_string(p.dial->lines) : "-",
             geometryText(p.geometry)});
    }
    return table.text();
}

std::string importFile(const std::string& file, bool replace, const QString& path) {
    QFile input(QString::fromStdString(file));
    if (!input.open(QIODevice::ReadOnly)) {
        throw LatheUnavailable(file + ": cannot be read", ExitSettingsUnavailable);
    }
    const QByteArray text = input.readAll();
    if (input.error() != QFileDevice::NoError) {
        throw LatheUnavailable(file + ": cannot be read", ExitSettingsUnavailable);
    }
    const settings::ProfileReading reading = settings::readProfileJson(text);
    if (reading.fault.failed()) {
        throw LatheUnavailable(
            file + ": refused, nothing imported: " + ProfileFaultText(reading.fault),
            ExitDataRefused);
    }
    const std::string name = reading.profile.name.toStdString();
    const settings::LatheStoreFault fault =
        settings::LatheStore(path).add(reading.profile, replace);
    if (fault == settings::LatheStoreFault::NameTaken) {
        throw LatheUnavailable("a lathe profile is already named \"" + name +
                                   "\"; --replace replaces it",
                               ExitDataRefused);
    }
    if (fault != settings::LatheStoreFault::None) {
        throw LatheUnavailable("the lathes file cannot be written, nothing imported: " +
                                   path.toStdString() + ": " + LatheStoreFaultText(fault),
                               ExitCannotWrite);
    }
    return "imported \"" + name + "\"\n";
}

} // namespace

OptionSet LathesOptions() {
    return {{"import", "export"}, {"replace"}};
}

std::string RunLathes(const Arguments& arguments, const SettingsSource& source) {
    RefusePlainArguments(arguments);
    const auto import = arguments.value("import");
    const auto exportName = arguments.value("export");
    if (import && exportName) {
        throw UsageError("--import", "expected either --import or --export, not both");
    }
    if (arguments.has("replace") && !import) {
        throw UsageError("--replace", "goes with --import FILE");
    }
    if (import) {
        return importFile(*import, arguments.has("replace"), source.lathesPath);
    }
    if (exportName) {
        return settings::writeProfileJson(LoadLathe(*exportName, source.lathesPath)).toStdString();
    }
    return listing(source.lathesPath);
}

} // namespace cli
