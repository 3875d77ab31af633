# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A headless Weston of the scenario's own, for the Wayland scenarios; sourced
# after lib.sh, with CLOSE_MODULE, SHOTS and SCENARIO set.
#
#   start_weston [SCALE]   starts it (output scale SCALE, default 1) and
#                          points WAYLAND_DISPLAY at it
#   close_all_windows      asks every window to close, as its close button
#                          would (through CLOSE_MODULE)
#   toplevel TRACE         what a client asked of its window, read from its
#                          protocol trace (wayland_trace.awk)
#   weston_screenshot      the screen as Weston composed it, in device
#                          pixels, into SHOT
#   stop_weston            ends it and the helper clients it started

SERVER_PID=""
WESTON_DIR=$(dirname "${BASH_SOURCE[0]}")

# Weston starts helper clients of its own (the panel, the on-screen
# keyboard); they end with it, and are ended here if they do not.
stop_weston() {
    [[ -n "$SERVER_PID" ]] || return 0
    local helpers
    helpers=$(pgrep -P "$SERVER_PID" | tr '\n' ' ')
    kill "$SERVER_PID" 2>/dev/null
    wait "$SERVER_PID" 2>/dev/null
    SERVER_PID=""
    helpers_gone() { local p; for p in $helpers; do kill -0 "$p" 2>/dev/null && return 1; done; return 0; }
    if ! poll 5 helpers_gone; then
        fail "Weston's helper clients outlived it: $helpers"
        # shellcheck disable=SC2086
        kill $helpers 2>/dev/null
    fi
}

socket_ready() { [[ -S "$XDG_RUNTIME_DIR/$SOCKET" ]]; }

start_weston() {
    local scale=${1:-1}
    mkdir -m 700 "$TMP_DIR/runtime" "$TMP_DIR/shots"
    export XDG_RUNTIME_DIR="$TMP_DIR/runtime"
    SOCKET="zelvar-e2e-$SCENARIO-$$"
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
    # --debug lets weston-screenshooter take screenshots; the output is
    # large enough for the window wherever the shell places it.
    (cd "$TMP_DIR/shots" && exec weston --backend=headless-backend.so --socket="$SOCKET" --use-pixman \
        --width=1600 --height=1200 --scale="$scale" --no-config --debug --modules="$CLOSE_MODULE") \
        >"$SHOTS/$SCENARIO.weston.log" 2>&1 &
    SERVER_PID=$!
    poll 10 socket_ready || abort "Weston made no socket (see $SHOTS/$SCENARIO.weston.log)"
    export WAYLAND_DISPLAY="$SOCKET"
}

weston_screenshot() {
    rm -f "$TMP_DIR"/shots/wayland-screenshot-*.png
    (cd "$TMP_DIR/shots" && weston-screenshooter) >/dev/null 2>&1 || return 1
    local taken
    taken=$(ls "$TMP_DIR"/shots/wayland-screenshot-*.png 2>/dev/null | head -n 1)
    [[ -n $taken ]] && mv "$taken" "$SHOT"
}

# The signal CLOSE_MODULE (weston_close_all.c) closes the windows on.
close_all_windows() { kill -s RTMIN+3 "$SERVER_PID"; }

toplevel() { awk -f "$WESTON_DIR/wayland_trace.awk" "$1"; }
