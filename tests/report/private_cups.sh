#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A print server of the test run's own: a cupsd with its configuration, spool,
# logs and socket in one folder of the build tree, and a cups-pdf queue named
# PDF as its default printer. The system's print server, its configuration and
# its default printer are never touched.
#
# Usage: private_cups.sh start <folder>   starts the server (a stale one of
#                                          this folder is stopped first)
#        private_cups.sh stop <folder>    stops the server this folder started
#
# Clients reach it with CUPS_SERVER=<folder>/cups.sock. Only root can start it:
# cupsd runs the cups-pdf backend only when it runs as root itself.
set -euo pipefail
# cupsd lives in the administrator's folders.
PATH="$PATH:/usr/sbin:/sbin"

action="${1:?start or stop}"
root="$(realpath -m "${2:?the folder of the server}")"
pid_file="$root/cupsd.pid"
socket="$root/cups.sock"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
source "$(dirname "${BASH_SOURCE[0]}")/../support/long_wait.sh"

# The pid in the pid file, if that process is the cupsd of this folder.
own_server() {
    [ -f "$pid_file" ] || return 1
    local pid
    pid="$(cat "$pid_file")"
    [ -n "$pid" ] && [ -r "/proc/$pid/cmdline" ] || return 1
    tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qF -- "-c $root/cupsd.conf" || return 1
    echo "$pid"
}

stop() {
    local pid
    if pid="$(own_server)"; then
        kill "$pid"
        local deadline=$((SECONDS + long_wait))
        while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
            sleep 0.1
        done
    fi
    rm -f "$pid_file"
}

write_configuration() {
    mkdir -p "$root"/{conf,spool/tmp,cache,state,log}
    cat >"$root/cupsd.conf" <<CONF
Listen $socket
Browsing Off
WebInterface No
DefaultAuthType None
PreserveJobFiles Yes
PreserveJobHistory Yes
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$root/cups-files.conf" <<CONF
ServerRoot $root/conf
RequestRoot $root/spool
CacheDir $root/cache
StateDir $root/state
TempDir $root/spool/tmp
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
CONF
    # Job numbers start at a number of this run's own, so that the sheets that
    # cups-pdf writes into its one output folder do not take each other's names
    # when two such servers print at the same time.
    printf '# Job cache file for CUPS\nNextJobId %d\n' $((RANDOM * 30 + $$ % 30 + 1000)) \
        >"$root/cache/job.cache"
    # The queue is part of the server's own configuration, the default of this
    # server alone: no administration command is sent to any server.
    mkdir -p "$root/conf/ppd"
    cp "$ppd" "$root/conf/ppd/PDF.ppd"
    cat >"$root/conf/printers.conf" <<CONF
<DefaultPrinter PDF>
Info PDF
DeviceURI cups-pdf:/
State Idle
Accepting Yes
Shared No
</DefaultPrinter>
CONF
}

start() {
    [ -x "$(command -v cupsd)" ] || { echo "cupsd is not installed: run scripts/setup.sh" >&2; exit 1; }
    [ -f "$ppd" ] || { echo "cups-pdf is not installed: run scripts/setup.sh" >&2; exit 1; }
    stop
    # What an earlier run left, and nothing else that the folder may hold.
    rm -rf "$root"/{conf,spool,cache,state,log} "$root"/{cupsd.conf,cups-files.conf,cups.sock}
    if [ "$(id -u)" -ne 0 ]; then
        # The cups-pdf backend may be run only by a server that runs as root.
        echo "not root: no print server started, the printing tests will say so"
        exit 0
    fi
    write_configuration
    # In the foreground of a process of its own, so that its pid is known and
    # the stop action ends this server and no other.
    setsid cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" \
        </dev/null >>"$root/log/cupsd.out" 2>&1 &
    local server=$!
    echo "$server" >"$pid_file"
    # Every client call names this server: none can reach another one. A
    # server that ends on the way is waited for no longer.
    local deadline=$((SECONDS + long_wait))
    until lpstat -h "$socket" -r 2>/dev/null | grep -q 'is running'; do
        kill -0 "$server" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.1
    done
    if ! lpstat -h "$socket" -r 2>/dev/null | grep -q 'is running'; then
        echo "the private print server did not start; its log:" >&2
        cat "$root/log/cupsd.out" "$root/log/error_log" >&2 2>/dev/null || true
        stop
        exit 1
    fi
    lpstat -h "$socket" -d
}

case "$action" in
start) start ;;
stop) stop ;;
*) echo "unknown action $action: start or stop" >&2; exit 2 ;;
esac
