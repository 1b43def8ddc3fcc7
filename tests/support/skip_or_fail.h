#pragma once

#include <QtGlobal>

#include <gtest/gtest.h>

// A test that cannot run here: a developer may skip it, CI (the variable CI
// set) must not, so that nothing goes untested there without a failure.
#define SKIP_OR_FAIL(why)                                                                          \
    do {                                                                                           \
        if (!qEnvironmentVariableIsEmpty("CI")) {                                                  \
            FAIL() << why;                                                                         \
        }                                                                                          \
        GTEST_SKIP() << why;                                                                       \
    } while (false)
