// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the process benchmarks: a program that builds a
// QCoreApplication and ends, built with the project's flags.

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return 0;
}
