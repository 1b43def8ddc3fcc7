// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How long a test waits for work that ends on its own (a long chart, a gear
// search, a program it started). Long enough for a sanitizer build on a small
// machine that runs eight tests at once; a run that hangs still fails, within
// the ceiling that every test has.
inline constexpr int LongWaitMilliseconds = 600'000;
