#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that the project needs. Safe to run again:
# packages already present are skipped.
# Usage: scripts/setup.sh          what building, running and testing need
#        scripts/setup.sh program  what building and running the program need
#        scripts/setup.sh package  that, and what making its Debian package needs
set -euo pipefail

# Building the program, and what it uses when it runs.
program_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    libsqlite3-dev
    fonts-liberation2
)
# Making the Debian package (dpkg-shlibdeps).
package_packages=(dpkg-dev)
# The tests, the benchmarks, the packaging checks and the formatting check
# (libxcb1-dev: the window start-up benchmark watches an X display itself).
test_packages=(
    sqlite3 locales
    libgtest-dev libbenchmark-dev
    cups printer-driver-cups-pdf poppler-utils
    xvfb openbox xdotool x11-utils libxcb1-dev
    desktop-file-utils appstream man-db lintian
    clang-format
)

case "${1:-all}" in
    program) packages=("${program_packages[@]}") ;;
    package) packages=("${program_packages[@]}" "${package_packages[@]}") ;;
    all) packages=("${program_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 [program|package]" >&2; exit 64 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
