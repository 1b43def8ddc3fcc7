// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Building and comparing result lists in the calc tests.

#include "calc/gear_calc.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

namespace calc {
inline void PrintTo(const ResultSlot& s, std::ostream* os) {
    *os << "{" << s.A << ", " << s.B << ", " << s.C << ", " << s.D << " | " << s.Accuracy << ", "
        << s.RealTpi << "}";
}
} // namespace calc

namespace calctest {

using Teeth = std::array<double, 4>;

inline calc::ResultSlot Train(double A, double B, double C, double D, double Accuracy = 1.0,
                              double RealTpi = 16.0) {
    return calc::ResultSlot{A, B, C, D, Accuracy, RealTpi};
}

// The given trains from slot 0, every other slot cleared.
inline calc::ResultList ListOf(std::initializer_list<calc::ResultSlot> trains) {
    calc::ResultList list;
    calc::ClearResultList(list);
    int k = 0;
    for (const calc::ResultSlot& train : trains) {
        list[k++] = train;
    }
    return list;
}

inline calc::ResultList ListOfTeeth(std::initializer_list<Teeth> trains) {
    calc::ResultList list;
    calc::ClearResultList(list);
    int k = 0;
    for (const Teeth& t : trains) {
        list[k++] = Train(t[0], t[1], t[2], t[3]);
    }
    return list;
}

// Tooth counts of the filled slots (A not 0), in slot order.
inline std::vector<Teeth> TeethOf(const calc::ResultList& list) {
    std::vector<Teeth> teeth;
    for (const calc::ResultSlot& s : list) {
        if (s.A != 0) {
            teeth.push_back({s.A, s.B, s.C, s.D});
        }
    }
    return teeth;
}

inline int FilledCount(const calc::ResultList& list) {
    int n = 0;
    for (const calc::ResultSlot& s : list) {
        n += s.A != 0 ? 1 : 0;
    }
    return n;
}

inline std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

inline bool BitEqual(const calc::ResultSlot& x, const calc::ResultSlot& y) {
    return Bits(x.A) == Bits(y.A) && Bits(x.B) == Bits(y.B) && Bits(x.C) == Bits(y.C) &&
           Bits(x.D) == Bits(y.D) && Bits(x.Accuracy) == Bits(y.Accuracy) &&
           Bits(x.RealTpi) == Bits(y.RealTpi);
}

// Same filled slots in the same places, all six fields bit for bit; the empty
// slots only need to be empty in both.
inline testing::AssertionResult SameFilledSlots(const calc::ResultList& actual,
                                                const calc::ResultList& expected) {
    for (int k = 0; k < calc::ResultSlotCount; ++k) {
        const bool filled = expected[k].A != 0;
        if ((actual[k].A != 0) != filled || (filled && !BitEqual(actual[k], expected[k]))) {
            return testing::AssertionFailure()
                   << "slot " << k << ": " << testing::PrintToString(actual[k]) << " instead of "
                   << testing::PrintToString(expected[k]);
        }
    }
    return testing::AssertionSuccess();
}

// Every slot bit for bit.
inline testing::AssertionResult SameSlots(const calc::ResultList& actual,
                                          const calc::ResultList& expected) {
    for (int k = 0; k < calc::ResultSlotCount; ++k) {
        if (!BitEqual(actual[k], expected[k])) {
            return testing::AssertionFailure()
                   << "slot " << k << ": " << testing::PrintToString(actual[k]) << " instead of "
                   << testing::PrintToString(expected[k]);
        }
    }
    return testing::AssertionSuccess();
}

inline calc::GearTable InitialGears() {
    return calc::GearTable{30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 120, 127};
}

// 24 single gears and four filled combo pairs.
inline calc::GearTable FullGearSet() {
    return calc::GearTable{20, 24, 25, 28, 30, 32, 35, 36,  40, 44, 45, 48, 50, 52, 55, 56,
                           60, 63, 65, 70, 72, 75, 80, 127, 20, 40, 30, 60, 35, 70, 45, 90};
}

} // namespace calctest
