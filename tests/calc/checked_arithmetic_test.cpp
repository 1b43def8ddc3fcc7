// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/checked_arithmetic.h"

#include "reference_run.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <optional>
#include <string>

namespace {

using calc::ErrorKind;

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

enum class Op { Add, Sub, Mul, Div };

double apply(Op op, double a, double b) {
    switch (op) {
    case Op::Add:
        return calc::checkedAdd(a, b);
    case Op::Sub:
        return calc::checkedSub(a, b);
    case Op::Mul:
        return calc::checkedMul(a, b);
    case Op::Div:
        return calc::checkedDiv(a, b);
    }
    return 0;
}

struct Case {
    Op op;
    double a, b;
    std::optional<ErrorKind> error;
    double result; // when no error
};

TEST(CheckedArithmetic, GivesTheIeeeResultOrStopsWithTheKindOfFault) {
    const Case cases[] = {
        {Op::Add, 0.1, 0.2, {}, 0.1 + 0.2},
        {Op::Sub, 1.0078125, 1, {}, 0.0078125},
        {Op::Mul, 25.4, 0.99, {}, 25.145999999999997},
        {Op::Div, 1, 3, {}, 1.0 / 3.0},
        {Op::Div, 1, 1e308, {}, 1e-308},  // subnormal: no error
        {Op::Mul, 1e-200, 1e-200, {}, 0}, // underflow to 0: no error
        {Op::Add, DBL_MAX, DBL_MAX, ErrorKind::Overflow, 0},
        {Op::Sub, -DBL_MAX, DBL_MAX, ErrorKind::Overflow, 0},
        {Op::Mul, 1e200, 1e200, ErrorKind::Overflow, 0},
        {Op::Div, 1e300, 1e-300, ErrorKind::Overflow, 0},
        {Op::Div, 1, 1e-310, ErrorKind::Overflow, 0},
        {Op::Div, 1, 0, ErrorKind::DivisionByZero, 0},
        {Op::Div, -5, -0.0, ErrorKind::DivisionByZero, 0},
        {Op::Div, 0, 0, ErrorKind::DivisionByZero, 0}, // the divisor decides
        {Op::Sub, Inf, Inf, ErrorKind::InvalidOperation, 0},
        {Op::Mul, Inf, 0, ErrorKind::InvalidOperation, 0},
        {Op::Add, NaN, 1, ErrorKind::InvalidOperation, 0},
        {Op::Add, Inf, 1, ErrorKind::Overflow, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.op)) + ": " + std::to_string(c.a) + ", " +
                     std::to_string(c.b));
        double result = 0;
        const auto error = reference::ErrorOf([&] { result = apply(c.op, c.a, c.b); });
        EXPECT_EQ(error, c.error);
        if (!c.error) {
            EXPECT_EQ(result, c.result);
        }
    }
}

TEST(RunError, NamesItsKindInEnglish) {
    EXPECT_STREQ(calc::RunError(ErrorKind::TypeMismatch).what(), "Type mismatch");
    EXPECT_STREQ(calc::RunError(ErrorKind::DivisionByZero).what(), "Division by zero");
    EXPECT_STREQ(calc::RunError(ErrorKind::Overflow).what(), "Overflow");
    EXPECT_STREQ(calc::RunError(ErrorKind::InvalidOperation).what(), "Invalid operation");
    EXPECT_EQ(calc::RunError(ErrorKind::Overflow).kind(), ErrorKind::Overflow);
}

} // namespace
