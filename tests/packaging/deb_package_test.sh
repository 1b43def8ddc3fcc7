#!/usr/bin/env bash
# Builds the Debian package, reads its control data and its file list, unpacks
# it into a scratch root and runs the program from there without a display.
# Usage: deb_package_test.sh <build folder> <scratch folder> <list of files> <version>
set -euo pipefail
build="$1" scratch="$2" list="$3" version="$4"
rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" ||
    { cat "$scratch/cpack.log"; exit 1; }
deb=$(echo "$scratch"/vortan_"$version"_*.deb)
[ -f "$deb" ] || { echo "no package vortan_${version}_*.deb in $scratch"; ls "$scratch"; exit 1; }

fail=0
control=$(dpkg-deb -I "$deb")
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vortan ] || { echo "Package: $(field Package)"; fail=1; }
[ "$(field Version)" = "$version" ] || { echo "Version: $(field Version)"; fail=1; }
[ "$(field Section)" = science ] || { echo "Section: $(field Section)"; fail=1; }
[[ "$(field Maintainer)" == *"<vortan@example.invalid>" ]] || { echo "Maintainer: $(field Maintainer)"; fail=1; }
grep -q "^ Description: ." <<<"$control" || { echo "no description"; fail=1; }
# Dependencies: the libraries found by dpkg-shlibdeps, and the run-time packages.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for p in libqt6widgets6 libqt6printsupport6 libsqlite3-0 libstdc++6 fonts-liberation2 \
    qt6-translations-l10n; do
    grep -qxF "$p" <<<"$depends" || { echo "Depends lacks $p: $(field Depends)"; fail=1; }
done

# The package holds every installed file under /usr.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\.\/usr\//, "", $6); print $6}' | sort)
if [ "$files" != "$(sort "$list")" ]; then
    echo "package files differ from $list (< expected, > packaged):"
    diff <(sort "$list") <(echo "$files") || true
    fail=1
fi

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/vortan" --version)
[ "$out" = "Vortan $version" ] || { echo "vortan --version from the package says: $out"; fail=1; }
exit $fail
