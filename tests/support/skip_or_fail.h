// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

// A test that cannot run here: a developer may skip it, CI (the variable CI
// set) must not, so that nothing goes untested there without a failure.
#define SKIP_OR_FAIL(why)                                                                          \
    do {                                                                                           \
        if (const char* ci = std::getenv("CI"); ci && *ci) {                                       \
            FAIL() << why;                                                                         \
        }                                                                                          \
        GTEST_SKIP() << why;                                                                       \
    } while (false)
