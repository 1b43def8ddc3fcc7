#!/usr/bin/env bash
# Starts a local CUPS server (there is no service manager here) with a
# cups-pdf queue named PDF as the default printer, keeping job files so that
# tests can read the text of what was printed. Does nothing if one runs already.
set -euo pipefail

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo -n)
fi

conf=/etc/cups/cupsd.conf
if ! grep -q '^PreserveJobFiles Yes' "$conf"; then
    "${as_root[@]}" sed -i '/^PreserveJobFiles/d' "$conf"
    echo 'PreserveJobFiles Yes' | "${as_root[@]}" tee -a "$conf" >/dev/null
    if lpstat -r 2>/dev/null | grep -q 'is running'; then
        "${as_root[@]}" pkill -x cupsd || true
        sleep 1
    fi
fi

if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    "${as_root[@]}" cupsd
    for _ in $(seq 50); do
        lpstat -r 2>/dev/null | grep -q 'is running' && break
        sleep 0.1
    done
fi

if ! lpstat -p PDF >/dev/null 2>&1; then
    "${as_root[@]}" lpadmin -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
fi
"${as_root[@]}" lpadmin -d PDF
lpstat -d
