// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result_list.h"

#include <random>
#include <string>
#include <vector>

// Random lathes and pitches for the comparisons of the command line's classic
// list with the engine and with the window.
namespace cli_test {

struct RandomCase {
    std::vector<std::string> singleGears; // tooth counts as typed, up to 24
    std::vector<std::string> comboPairs;  // "first/second", up to 4
    std::string leadText;                 // as for --lead: "1.5mm", "16tpi", "12.5tpi"
    std::string pitchText;                // as for --pitch: "1.25mm", "20tpi"

    // The number of leadText and pitchText without the unit, and the unit.
    std::string leadNumber() const;
    bool leadInMillimetres() const;
    std::string pitchNumber() const;
    bool pitchInMillimetres() const;

    // The gear table that the options give: single gears in slots 0 to 23,
    // the pairs in 24/25 to 30/31, every other slot 0.
    calc::GearTable gearTable() const;
    double leadPitchInch() const;
    double targetTpi() const;

    // The words of "vortan trains" for this case, with --format csv.
    std::vector<std::string> trainsWords() const;
};

// A case drawn from the generator: 0 to 24 single gears (12 to 130 teeth,
// repeats and zeros included), 0 to 4 combo pairs, any of the three kinds of
// lead screw, a metric or inch pitch from fine to coarse.
RandomCase DrawCase(std::mt19937& random);

// The trains of a CSV text printed by "vortan trains --format csv": the
// header A,B,C,D,accuracy,real_tpi, then one train per line. Numbers are read
// back with std::from_chars. Fails the current test on anything else.
std::vector<calc::ResultSlot> ParseTrainsCsv(const std::string& csv);

// The filled slots of a result list, in list order.
std::vector<calc::ResultSlot> FilledSlots(const calc::ResultList& list);

// True when both lists hold the same trains, every field equal bit for bit.
bool SameBits(const std::vector<calc::ResultSlot>& x, const std::vector<calc::ResultSlot>& y);

} // namespace cli_test
