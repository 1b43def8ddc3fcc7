#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the Debian package's control data and its file list, unpacks it into
# a scratch root and runs the program from there without a display.
# Usage: deb_package_test.sh <package folder> <list of files> <version> <changelog>
set -euo pipefail
folder="$1" list="$2" version="$3" changelog="$4"
deb=$(echo "$folder"/vortan_"$version"_*.deb)
[ -f "$deb" ] || { echo "no package vortan_${version}_*.deb in $folder"; ls "$folder"; exit 1; }
scratch="$folder/unpacked"
rm -rf "$scratch"
mkdir -p "$scratch"

fail=0
control=$(dpkg-deb -I "$deb")
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vortan ] || { echo "Package: $(field Package)"; fail=1; }
[ "$(field Version)" = "$version" ] || { echo "Version: $(field Version)"; fail=1; }
[ "$(field Section)" = science ] || { echo "Section: $(field Section)"; fail=1; }
[[ "$(field Maintainer)" == *"<vortan@example.invalid>" ]] || { echo "Maintainer: $(field Maintainer)"; fail=1; }
grep -q "^ Description: ." <<<"$control" || { echo "no description"; fail=1; }
# Dependencies: the libraries found by dpkg-shlibdeps, and the run-time packages.
names() { field "$1" | tr ',' '\n' | sed 's/^ *//; s/ .*//'; }
for p in libqt6widgets6 libqt6printsupport6 libsqlite3-0 libstdc++6 fonts-liberation2; do
    names Depends | grep -qxF "$p" || { echo "Depends lacks $p: $(field Depends)"; fail=1; }
done
# The drawing's SVG is written by the program itself: Qt Svg is not loaded.
names Depends | grep -qxF libqt6svg6 &&
    { echo "Depends holds libqt6svg6: $(field Depends)"; fail=1; }
# Qt's translations of its buttons: the program runs without them.
names Depends | grep -qxF qt6-translations-l10n &&
    { echo "Depends holds qt6-translations-l10n: $(field Depends)"; fail=1; }
names Recommends | grep -qxF qt6-translations-l10n ||
    { echo "Recommends lacks qt6-translations-l10n: $(field Recommends)"; fail=1; }

# The package holds every installed file under /usr.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\.\/usr\//, "", $6); print $6}' | sort)
if [ "$files" != "$(sort "$list")" ]; then
    echo "package files differ from $list (< expected, > packaged):"
    diff <(sort "$list") <(echo "$files") || true
    fail=1
fi

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
doc="$root/usr/share/doc/vortan"
# The licence, named where Debian's tools look for it, and the system's copy
# of its text.
grep -qx "License: GPL-3.0+" "$doc/copyright" ||
    { echo "the copyright file does not name GPL-3.0+"; fail=1; }
grep -qF '"/usr/share/common-licenses/GPL-3"' "$doc/copyright" ||
    { echo "the copyright file does not point at the system's GPL-3"; fail=1; }
# The changelog's latest entry is this version.
logged=$(dpkg-parsechangelog -l "$changelog" -S Version)
[ "$logged" = "$version" ] || { echo "the changelog's latest version is $logged"; fail=1; }
cmp -s <(gzip -dc "$doc/changelog.gz") "$changelog" ||
    { echo "the packaged changelog is not $changelog"; fail=1; }
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/vortan" --version)
[ "$out" = "Vortan $version" ] || { echo "vortan --version from the package says: $out"; fail=1; }
exit $fail
