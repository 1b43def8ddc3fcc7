// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's part of the program, in a library of its own that the command
// `vortan` loads only when a window is to open: the commands never load Qt's
// window libraries.

// The library's file name, and the name of its one entry point.
#define VORTAN_WINDOW_LIBRARY "vortan-window.so"
#define VORTAN_WINDOW_ENTRY "VortanWindowMain"

// Starts the main window (and with --chart its chart) on the program's
// arguments and runs it to its end. Returns the exit status.
extern "C" int VortanWindowMain(int argc, char** argv);
using VortanWindowMainFunction = int (*)(int, char**);
