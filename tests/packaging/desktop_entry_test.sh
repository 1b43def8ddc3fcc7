#!/usr/bin/env bash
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
expect "Actions=chart;"
expect "Exec=vortan --chart"
for key in Name GenericName Comment; do
    for lang in fr de hu; do
        grep -q "^$key\[$lang\]=." "$entry" || { echo "missing $key[$lang]"; fail=1; }
    done
    grep -q "^$key=." "$entry" || { echo "missing $key"; fail=1; }
done
# The chart action is named in every language too.
[ "$(grep -c '^Name\[\(fr\|de\|hu\)\]=' "$entry")" -eq 6 ] || { echo "action names missing"; fail=1; }
# The icon it names is installed.
[ -f "$usr/share/icons/hicolor/scalable/apps/org.example.Vortan.svg" ] || { echo "no icon"; fail=1; }
exit $fail
