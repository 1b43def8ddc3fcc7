// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineParser>

// The options of the program without a command: those of its window
// (--help, --version, --chart), read before the window's library is loaded
// and again by the window.
void AddWindowOptions(QCommandLineParser& parser);

// The same, with the options that Qt's window classes take for themselves
// (-platform, -style, -reverse, ...), so that a reading before any window
// exists accepts them and refuses only what neither knows.
void AddWindowAndQtOptions(QCommandLineParser& parser);
