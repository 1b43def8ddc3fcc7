// SPDX-License-Identifier: GPL-3.0-or-later
// Refused: a folder of code that the table does not know.
#include <vector>
