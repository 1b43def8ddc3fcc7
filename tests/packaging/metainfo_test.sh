#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed AppStream metainfo is valid and says what the package is.
# Usage: metainfo_test.sh <staging folder> <version>
set -euo pipefail
usr="$1/usr" version="$2"
info="$usr/share/metainfo/org.example.Vortan.metainfo.xml"
appstreamcli validate --no-net "$info"

fail=0
expect() {
    grep -qF "$1" "$info" || { echo "missing: $1"; fail=1; }
}
expect "<project_license>GPL-3.0-or-later</project_license>"
expect "<release version=\"$version\" date=\"2026-12-22\"/>"
expect "<launchable type=\"desktop-id\">org.example.Vortan.desktop</launchable>"
for lang in fr de hu; do
    expect "<summary xml:lang=\"$lang\">"
    expect "<p xml:lang=\"$lang\">"
done
# The screenshot it shows is the committed one, at its stated size.
shot="$(dirname "$0")/../../packaging/screenshots/main-window.png"
size=$(od -An -tu1 -j16 -N8 "$shot" | awk '{print $3*256+$4 "x" $7*256+$8}')
expect "width=\"${size%x*}\" height=\"${size#*x}\""
exit $fail
