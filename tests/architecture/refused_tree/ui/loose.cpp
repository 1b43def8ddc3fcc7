// SPDX-License-Identifier: GPL-3.0-or-later
// Refused: code of a divided folder outside its sub-folders.
#include <vector>
