// SPDX-License-Identifier: GPL-3.0-or-later
// vortan chart --lathe NAME, on profiles imported through the command line:
// each row's best train under the lathe's own banjo, checked against the
// tests' brute-force model of the complete search with the banjo judged in
// millimetres, as a machinist measures it.

#include "calc/lead_screw.h"
#include "calc/thread_series.h"
#include "complete_reference.h"
#include "program_run.h"
#include "settings/lathe_json.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using cli_test::ProgramResult;
using cli_test::RunVortan;

// The banjo of a profile judged in millimetres: the stud at r1 from A's axis
// and r2 from D's; a two-gear train's idler reaches anywhere.
bool mountsOn(const settings::ProfileGeometry& g, const calc::ResultSlot& t) {
    const double m = g.module;
    const auto underCover = [&](double z) {
        return z == 0 || !g.largestDiameter || m * (z + 2) <= *g.largestDiameter;
    };
    if (!(underCover(t.A) && underCover(t.B) && underCover(t.C) && underCover(t.D))) {
        return false;
    }
    if (t.B == 0 && t.C == 0) {
        return m * t.A / 2 >= g.shaftClearance && m * t.D / 2 >= g.shaftClearance;
    }
    const double r1 = m * (t.A + t.B) / 2;
    const double r2 = m * (t.C + t.D) / 2;
    return r2 >= m * t.B / 2 + g.shaftClearance && r1 >= m * t.C / 2 + g.shaftClearance &&
           r1 + r2 >= g.axisDistance && r1 >= g.shortestCentres && r2 >= g.shortestCentres &&
           std::fabs(r1 - r2) <= g.axisDistance && (!g.longestCentres || r2 <= *g.longestCentres);
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ',')) {
        out.push_back(field);
    }
    if (!line.empty() && line.back() == ',') {
        out.emplace_back();
    }
    return out;
}

class LatheChart : public ::testing::Test {
protected:
    std::map<std::string, std::string> environment() const {
        return cli_test::OwnHomeEnvironment(home_.path().toStdString());
    }
    settings::LatheProfile import(const settings::LatheProfile& profile) {
        const QString path = home_.filePath(QStringLiteral("lathe.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(settings::writeProfileJson(profile));
        file.close();
        const ProgramResult result =
            RunVortan({"lathes", "--import", path.toStdString()}, environment());
        EXPECT_EQ(result.status, 0) << result.err;
        return profile;
    }

    // The chart of the profile through the program, compared row by row with the model.
    void compareChart(const settings::LatheProfile& lathe, const std::string& series) {
        const ProgramResult chart = RunVortan(
            {"chart", "--lathe", lathe.name.toStdString(), "--series", series, "--format", "csv"},
            environment());
        ASSERT_EQ(chart.status, 0) << chart.err;
        calc::GearTable gears{};
        for (std::size_t i = 0; i < lathe.gears.size(); ++i) {
            gears[i] = lathe.gears[i];
        }
        for (std::size_t i = 0; i < lathe.combos.size(); ++i) {
            gears[24 + 2 * i] = lathe.combos[i][0];
            gears[25 + 2 * i] = lathe.combos[i][1];
        }
        const bool mm = lathe.leadScrew.unit == settings::ProfileLeadScrew::Unit::Millimetres;
        const double lead = *calc::LeadPitchInchOf(
            calc::LeadScrew{lathe.leadScrew.pitch,
                            mm ? calc::PitchUnit::Millimetres : calc::PitchUnit::ThreadsPerInch});
        std::stringstream lines(chart.out);
        std::string line;
        std::getline(lines, line);
        const std::vector<std::string> header = fields(line);
        ASSERT_GE(header.size(), 10u);
        ASSERT_EQ(header[3], "A");
        ASSERT_EQ(header[9], "alternatives");
        int rows = 0;
        int withTrain = 0;
        int differsFromDefault = 0;
        while (std::getline(lines, line)) {
            const std::vector<std::string> f = fields(line);
            ASSERT_GE(f.size(), 10u) << line;
            const calc::ThreadPitch pitch{f[0], std::stod(f[1]),
                                          f[2] == "mm" ? calc::PitchUnit::Millimetres
                                                       : calc::PitchUnit::ThreadsPerInch};
            const double target = *calc::TargetTpiOf(pitch);
            const reference::CompleteList model =
                reference::CompleteSearch(gears, lead, target, [&](const calc::ResultSlot& t) {
                    return mountsOn(lathe.geometry, t);
                });
            ASSERT_FALSE(model.error) << line;
            ++rows;
            if (model.trains.empty()) {
                EXPECT_EQ(f[3], "") << line;
                EXPECT_EQ(f[9], "0") << line;
                continue;
            }
            ++withTrain;
            const calc::ResultSlot& best = model.trains.front();
            EXPECT_EQ(std::stod(f[3]), best.A) << line;
            EXPECT_EQ(std::stod(f[4]), best.B) << line;
            EXPECT_EQ(std::stod(f[5]), best.C) << line;
            EXPECT_EQ(std::stod(f[6]), best.D) << line;
            EXPECT_EQ(std::stod(f[7]), best.Accuracy) << line;
            EXPECT_EQ(std::stoi(f[9]), static_cast<int>(model.trains.size()) - 1) << line;
            const reference::CompleteList fiveTests =
                reference::CompleteSearch(gears, lead, target);
            if (fiveTests.trains.size() != model.trains.size()) {
                ++differsFromDefault;
            }
        }
        EXPECT_GT(rows, 10);
        EXPECT_GT(withTrain, rows / 2);
        EXPECT_GT(differsFromDefault, 0) << "the lathe's banjo changes some lists";
    }

    QTemporaryDir home_;
};

TEST_F(LatheChart, AnInchLatheWithALongBanjo) {
    settings::LatheProfile lathe;
    lathe.name = QStringLiteral("Inch lathe");
    lathe.leadScrew = {8, settings::ProfileLeadScrew::Unit::ThreadsPerInch};
    lathe.gears = {20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80, 127};
    lathe.geometry = {1.25, 95, 40, 11.5, 75, 130};
    compareChart(import(lathe), "unc,iso-coarse");
}

TEST_F(LatheChart, AMetricLatheWithComboPairs) {
    settings::LatheProfile lathe;
    lathe.name = QStringLiteral("Metric lathe");
    lathe.leadScrew = {2, settings::ProfileLeadScrew::Unit::Millimetres};
    lathe.gears = {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 127};
    lathe.combos = {{20, 40}, {30, 60}};
    lathe.geometry = {2, 120, 50, 15, 90, std::nullopt};
    compareChart(import(lathe), "iso-coarse,iso-fine,bsw");
}

} // namespace
