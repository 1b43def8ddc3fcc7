# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive the program as a user does: a virtual X
# display managed by openbox, in a home of the test's own.
#
# The caller sets `work` (its scratch folder, logs go there) and `pids` (an
# array of the processes that `stop_all` stops at its end).

source "$(dirname "${BASH_SOURCE[0]}")/long_wait.sh"

# fail MESSAGE: ends the test with a failure that says why.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# show_logs NAME...: the last lines of each log $work/NAME.log that is not
# empty, on standard error: what a failed test shows of its processes.
show_logs() {
    local log
    for log in "$@"; do
        if [ -s "$work/$log.log" ]; then
            echo "--- $log.log" >&2
            tail -n 20 "$work/$log.log" >&2
        fi
    done
}

# stop_all: stops the processes in `pids`, waits for them and removes $work.
stop_all() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}

# stop_all_at_exit LOG...: however the script ends, stops its processes and
# removes $work; when it failed, first shows the logs named.
stop_all_at_exit() {
    logs_on_failure=("$@")
    trap end_of_test EXIT
}
end_of_test() {
    local status=$?
    if [ "$status" -ne 0 ]; then
        show_logs "${logs_on_failure[@]}"
    fi
    stop_all
    exit "$status"
}

# wait_for SECONDS DESCRIPTION COMMAND...: polls until the command succeeds.
wait_for() {
    local seconds="$1" what="$2"
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || fail "timed out after ${seconds}s waiting until $what"
        sleep 0.05
    done
}

# need_tools TOOL...: fails naming the first tool that is not installed.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
    done
}

# A home, configuration, data, cache and runtime folder under $work: nothing
# of the user's own session is read or reached.
use_own_home() {
    export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
    export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

alive() { kill -0 "$1" 2>/dev/null; }

# Starts Xvfb on a free display, sets DISPLAY, and starts openbox on it. The
# X server picks the display itself. Where another test's server takes the
# same display at the same moment, this one ends (or its window manager
# cannot start); both are stopped and the desktop is started again.
start_desktop() {
    local attempt xvfb wm
    for attempt in 1 2 3 4 5; do
        : >"$work/display"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
            >"$work/xvfb.log" 2>&1 &
        xvfb=$!
        wait_for "$long_wait" "Xvfb tells its display or ends" \
            eval "[ -s '$work/display' ] || ! alive $xvfb"
        if [ -s "$work/display" ] && alive "$xvfb"; then
            export DISPLAY=":$(head -n 1 "$work/display")"
            wait_for "$long_wait" "Xvfb answers on $DISPLAY or ends" \
                eval "xdpyinfo || ! alive $xvfb"
        fi
        if alive "$xvfb"; then
            openbox >"$work/openbox.log" 2>&1 &
            wm=$!
            wait_for "$long_wait" "openbox manages $DISPLAY or ends" \
                eval "! alive $xvfb || ! alive $wm || wm_running"
            # The server answering must still be this test's own.
            if alive "$xvfb" && alive "$wm" && wm_running; then
                pids+=("$xvfb" "$wm")
                return 0
            fi
            kill "$wm" 2>/dev/null
            wait "$wm" 2>/dev/null
        fi
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
        show_logs xvfb openbox
    done
    fail "no virtual desktop could be started (attempt $attempt)"
}
