// SPDX-License-Identifier: GPL-3.0-or-later
// A run allocates no heap memory. Every C++ and C allocation of this program
// goes through malloc, which is replaced here by a counting one. AddressSanitizer
// builds bring their own malloc: there the count cannot be taken, and one test
// says so.

#include "calc/gear_calc.h"
#include "calc/run_outcome.h"

#include "test_lists.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#if !defined(__SANITIZE_ADDRESS__)

namespace {
bool counting = false;
int allocations = 0;
} // namespace

extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* malloc(std::size_t size) noexcept {
    if (counting) {
        ++allocations;
    }
    return __libc_malloc(size);
}

namespace {

template <class Work> int allocationsOf(Work work) {
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}

TEST(NoAllocation, TheCountingMallocSeesAllocations) {
    EXPECT_GT(allocationsOf([] { delete new std::string(100, 'x'); }), 0);
}

TEST(NoAllocation, ACalculationRunAllocatesNothing) {
    struct Case {
        calc::GearTable gears;
        double lead, target;
    };
    // The last case cannot be proved free of faults in advance: every train is worked out.
    const Case cases[] = {
        {calctest::InitialGears(), calc::SixteenTpiLeadPitch,
         calc::TargetTpiFromMillimetres(1).value()},
        {calctest::FullGearSet(), calc::SixteenTpiLeadPitch,
         calc::TargetTpiFromMillimetres(0.05).value()},
        {calctest::FullGearSet(), calc::SixteenTpiLeadPitch,
         calc::TargetTpiFromMillimetres(1.25).value()},
        {calc::GearTable{1, 1000, 999, 998}, 1e-303, 1 / ((998.0 / 999 * (1.0 / 1000)) * 1e-303)},
    };
    for (const Case& c : cases) {
        int filled = 0;
        EXPECT_EQ(allocationsOf([&] {
                      const calc::CalculationRun run =
                          calc::CalculateTrains(c.gears, c.lead, c.target);
                      filled = calc::PackedFilledCount(run.ResultList);
                  }),
                  0);
        EXPECT_GE(filled, 0);
    }
}

TEST(NoAllocation, TheWindowsOneCallAllocatesNothing) {
    const calc::GearTable gears = calctest::FullGearSet();
    for (const double mm : {0.05, 1.0, 1.25}) {
        const double target = calc::TargetTpiFromMillimetres(mm).value();
        bool finished = false;
        EXPECT_EQ(allocationsOf([&] {
                      const calc::RunOutcome outcome =
                          calc::RunCalculation(gears, calc::SixteenTpiLeadPitch, target);
                      finished = !outcome.error;
                  }),
                  0);
        EXPECT_TRUE(finished);
    }
}

TEST(NoAllocation, LenientReadingAllocatesNothing) {
    const std::string texts[] = {"40", " 4 0 teeth", "7.5" + std::string(5000, '7') + "e3",
                                 "0." + std::string(5000, '0') + "1", "12.5"};
    for (const std::string& text : texts) {
        EXPECT_EQ(allocationsOf([&] { calc::ReadLenient(text).value(); }), 0);
    }
}

} // namespace

#else

TEST(NoAllocation, IsCountedOnlyWithoutAddressSanitizer) {
    GTEST_SKIP() << "AddressSanitizer brings its own malloc, which cannot be replaced by a "
                    "counting one: the allocation tests run in the default build";
}

#endif
