# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A private X server for tests and benchmarks, sourced by bash scripts:
#
#   start_private_xvfb WORK LOG [lone]   starts Xvfb on a display number it
#       picks itself and exports DISPLAY, and XDG_RUNTIME_DIR as a private
#       WORK/runtime; returns non-zero when the server or the holder does not
#       come up within 10 s (times E2E_TIMEOUT_SCALE). Without "lone", one
#       client stays connected, as on a desktop: an X server resets itself
#       whenever its last client leaves, and short-lived clients would pay
#       for it each time. The screen is 1280 x 1024 unless XVFB_SCREEN
#       gives another (WIDTHxHEIGHTxDEPTH).
#   stop_private_xvfb                    ends the holder and the server.
#
# Sets XVFB_PID and XVFB_HOLDER_PID.

XVFB_PID=""
XVFB_HOLDER_PID=""

_xvfb_wait() { # tenths-of-a-second COMMAND...
    local tries=$1
    shift
    tries=$(awk -v t="$tries" -v k="${E2E_TIMEOUT_SCALE:-1}" 'BEGIN { printf "%d", t * k }')
    for ((i = 0; i < tries; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

start_private_xvfb() {
    local work=$1 log=$2 mode=${3:-held}
    Xvfb -displayfd 9 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 9>"$work/display" >"$log" 2>&1 &
    XVFB_PID=$!
    _xvfb_wait 100 grep -qs '^[0-9][0-9]*$' "$work/display" || return 1
    export DISPLAY=":$(cat "$work/display")"
    mkdir -p -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
    unset WAYLAND_DISPLAY
    [[ $mode == lone ]] && return 0
    # xprop prints the root window's properties once it is connected.
    xprop -root -spy >"$work/holder" 2>&1 &
    XVFB_HOLDER_PID=$!
    _xvfb_wait 100 test -s "$work/holder"
}

stop_private_xvfb() {
    local pid
    for pid in "$XVFB_HOLDER_PID" "$XVFB_PID"; do
        if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null || true
        fi
    done
    XVFB_PID=""
    XVFB_HOLDER_PID=""
}
