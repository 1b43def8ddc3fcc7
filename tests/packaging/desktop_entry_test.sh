#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed desktop entry is valid, starts the program, names its icon,
# and has its names in the program's four languages.
# Usage: desktop_entry_test.sh <staging folder>
set -euo pipefail
usr="$1/usr"
entry="$usr/share/applications/org.example.Vortan.desktop"
desktop-file-validate "$entry"

fail=0
expect() { # key=value line that must be in the entry
    grep -qxF "$1" "$entry" || { echo "missing line: $1"; fail=1; }
}
expect "Exec=vortan"
expect "Icon=org.example.Vortan"
# The window's X11 class (Qt gives the application name): the desktop matches
# the window to this entry.
expect "StartupWMClass=Vortan"
expect "Actions=chart;"
expect "Exec=vortan --chart"
for key in Name GenericName Comment; do
    for lang in fr de hu; do
        grep -q "^$key\[$lang\]=." "$entry" || { echo "missing $key[$lang]"; fail=1; }
    done
    grep -q "^$key=." "$entry" || { echo "missing $key"; fail=1; }
done
# The chart action is named in every language too, as the chart's window is.
[ "$(grep -c '^Name\[\(fr\|de\|hu\)\]=' "$entry")" -eq 6 ] || { echo "action names missing"; fail=1; }
action=$(sed -n '/^\[Desktop Action chart\]/,$p' "$entry")
for name in "Name=Threading chart" "Name[fr]=Tableau des filetages" "Name[de]=Gewindetabelle" \
    "Name[hu]=Menettáblázat"; do
    grep -qxF "$name" <<<"$action" || { echo "the chart action lacks $name"; fail=1; }
done
# The icon it names is installed.
[ -f "$usr/share/icons/hicolor/scalable/apps/org.example.Vortan.svg" ] || { echo "no icon"; fail=1; }
exit $fail
