// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_cases.h"

#include "calc/unit_conversion.h"

#include <bit>
#include <charconv>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace cli_test {
namespace {

std::string withoutUnit(const std::string& text, bool millimetres) {
    return text.substr(0, text.size() - (millimetres ? 2 : 3));
}

bool endsWithMm(const std::string& text) {
    return text.size() >= 2 && text.compare(text.size() - 2, 2, "mm") == 0;
}

// A decimal text with up to three decimals, as a user types it.
std::string decimalText(std::mt19937& random, int lowThousandths, int highThousandths) {
    const int value = std::uniform_int_distribution<int>(lowThousandths, highThousandths)(random);
    std::string text = std::to_string(value / 1000);
    if (value % 1000 != 0) {
        std::string decimals = std::to_string(1000 + value % 1000).substr(1);
        decimals.erase(decimals.find_last_not_of('0') + 1);
        text += "." + decimals;
    }
    return text;
}

double parsed(const std::string& text) {
    return std::strtod(text.c_str(), nullptr); // the test runs in the "C" locale
}

} // namespace

std::string RandomCase::leadNumber() const {
    return withoutUnit(leadText, leadInMillimetres());
}
bool RandomCase::leadInMillimetres() const {
    return endsWithMm(leadText);
}
std::string RandomCase::pitchNumber() const {
    return withoutUnit(pitchText, pitchInMillimetres());
}
bool RandomCase::pitchInMillimetres() const {
    return endsWithMm(pitchText);
}

calc::GearTable RandomCase::gearTable() const {
    calc::GearTable table{};
    for (std::size_t i = 0; i < singleGears.size(); ++i) {
        table[i] = parsed(singleGears[i]);
    }
    for (std::size_t k = 0; k < comboPairs.size(); ++k) {
        const std::string& pair = comboPairs[k];
        const std::size_t slash = pair.find('/');
        table[24 + 2 * k] = parsed(pair.substr(0, slash));
        table[25 + 2 * k] = parsed(pair.substr(slash + 1));
    }
    return table;
}

double RandomCase::leadPitchInch() const {
    if (leadInMillimetres()) {
        return calc::LeadPitchFromMillimetres(parsed(leadNumber())).value();
    }
    if (leadText == "16tpi") {
        return calc::SixteenTpiLeadPitch;
    }
    return calc::LeadPitchFromThreadsPerInch(parsed(leadNumber())).value();
}

double RandomCase::targetTpi() const {
    return pitchInMillimetres() ? calc::TargetTpiFromMillimetres(parsed(pitchNumber())).value()
                                : parsed(pitchNumber());
}

std::vector<std::string> RandomCase::trainsWords() const {
    std::string gears;
    for (const std::string& g : singleGears) {
        gears += (gears.empty() ? "" : " ") + g;
    }
    std::string combos;
    for (const std::string& c : comboPairs) {
        combos += (combos.empty() ? "" : " ") + c;
    }
    std::vector<std::string> words{"trains", "--gears", gears};
    if (!comboPairs.empty()) {
        words.insert(words.end(), {"--combos", combos});
    }
    words.insert(words.end(), {"--lead", leadText, "--pitch=" + pitchText, "--format", "csv"});
    return words;
}

RandomCase DrawCase(std::mt19937& random) {
    auto uniform = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    auto teeth = [&]() { return uniform(0, 9) == 0 ? 0 : uniform(12, 130); };

    RandomCase c;
    const int singles = uniform(0, 24);
    for (int i = 0; i < singles; ++i) {
        c.singleGears.push_back(std::to_string(teeth()));
    }
    const int pairs = uniform(0, 3) == 0 ? uniform(1, 4) : 0;
    for (int k = 0; k < pairs; ++k) {
        c.comboPairs.push_back(std::to_string(teeth()) + "/" + std::to_string(teeth()));
    }
    switch (uniform(0, 2)) {
    case 0:
        c.leadText = decimalText(random, 500, 8000) + "mm";
        break;
    case 1:
        c.leadText = "16tpi";
        break;
    default:
        c.leadText = decimalText(random, 2000, 40000) + "tpi";
    }
    c.pitchText = uniform(0, 1) == 0 ? decimalText(random, 100, 8000) + "mm"
                                     : decimalText(random, 2000, 100000) + "tpi";
    return c;
}

std::vector<calc::ResultSlot> ParseTrainsCsv(const std::string& csv) {
    std::vector<calc::ResultSlot> trains;
    std::istringstream lines(csv);
    std::string line;
    if (!std::getline(lines, line) || line != "A,B,C,D,accuracy,real_tpi") {
        ADD_FAILURE() << "not the trains header: " << line;
        return trains;
    }
    while (std::getline(lines, line)) {
        std::array<double, 6> fields{};
        const char* p = line.data();
        const char* end = line.data() + line.size();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto read = std::from_chars(p, end, fields[i]);
            const bool last = i + 1 == fields.size();
            if (read.ec != std::errc() || (last ? read.ptr != end : *read.ptr != ',')) {
                ADD_FAILURE() << "not a train line: " << line;
                return trains;
            }
            p = read.ptr + 1;
        }
        trains.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
    return trains;
}

std::vector<calc::ResultSlot> FilledSlots(const calc::ResultList& list) {
    std::vector<calc::ResultSlot> trains;
    for (const calc::ResultSlot& slot : list) {
        if (slot.A != 0) {
            trains.push_back(slot);
        }
    }
    return trains;
}

bool SameBits(const std::vector<calc::ResultSlot>& x, const std::vector<calc::ResultSlot>& y) {
    if (x.size() != y.size()) {
        return false;
    }
    auto bits = [](const calc::ResultSlot& s) {
        return std::array<std::uint64_t, 6>{
            std::bit_cast<std::uint64_t>(s.A),        std::bit_cast<std::uint64_t>(s.B),
            std::bit_cast<std::uint64_t>(s.C),        std::bit_cast<std::uint64_t>(s.D),
            std::bit_cast<std::uint64_t>(s.Accuracy), std::bit_cast<std::uint64_t>(s.RealTpi)};
    };
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (bits(x[i]) != bits(y[i])) {
            return false;
        }
    }
    return true;
}

} // namespace cli_test
