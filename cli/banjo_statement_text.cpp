// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/banjo_statement_text.h"

#include <array>
#include <charconv>

namespace cli {
namespace {

constexpr std::array<const char*, calc::BanjoTestCount> kTestNames{
    "B clears the lead screw's shaft",     "C clears A's shaft",
    "the train reaches the lead screw",    "room between the shafts for A and B",
    "room between the shafts for C and D", "the stud can be placed",
    "the stud is within the banjo's slot", "the largest gear fits under the cover",
};

} // namespace

const char* BanjoTestName(int test) {
    return test >= 1 && test <= calc::BanjoTestCount ? kTestNames[test - 1] : "";
}

std::string MillimetreText(double mm) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, mm, std::chars_format::fixed, 3);
    std::string text(buffer, result.ptr);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

std::string BanjoStatementText(const calc::BanjoStatement& s) {
    std::string text = std::string(BanjoTestName(s.test)) + ": ";
    if (!s.applies) {
        return text + "not tested";
    }
    const char* sign = s.atMost ? (s.passed ? "\u2264" : ">") : (s.passed ? "\u2265" : "<");
    return text + MillimetreText(s.left) + " mm " + sign + " " + MillimetreText(s.right) + " mm";
}

} // namespace cli
