#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a native Wayland client on a headless Weston whose output
# has a scale of 2 or 3: Qt takes the output's scale as its device pixel
# ratio, and the definition picture and the thumbnail are shown in their
# renderings at that many pixels, not the 96-dpi pictures enlarged.
#
#   wayland_scales.sh PROGRAM CLOSE-MODULE SHOTS-DIR SCALE
#
# CLOSE-MODULE is the Weston module that asks every window to close on
# SIGUSR2. Screenshots and logs stay in SHOTS-DIR.
set -uo pipefail

PROGRAM=$1
CLOSE_MODULE=$(realpath "$2") # Weston looks up a relative name among its own
SHOTS=$3
RATIO=$4
SCENARIO=wayland_scale_$RATIO
mkdir -p "$SHOTS"
rm -f "$SHOTS/$SCENARIO"-*
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/pictures.sh"

stop_weston() {
    [[ -n "${SERVER_PID:-}" ]] || return 0
    kill "$SERVER_PID" 2>/dev/null
    wait "$SERVER_PID" 2>/dev/null
    SERVER_PID=""
}
trap 'stop_weston; cleanup' EXIT

socket_ready() { [[ -S "$XDG_RUNTIME_DIR/$SOCKET" ]]; }
mkdir -m 700 "$TMP_DIR/runtime" "$TMP_DIR/shots"
export XDG_RUNTIME_DIR="$TMP_DIR/runtime"
SOCKET="zelvar-e2e-scale-$$"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
# --debug lets weston-screenshooter take screenshots.
(cd "$TMP_DIR/shots" && exec weston --backend=headless-backend.so --socket="$SOCKET" --use-pixman \
    --width=1600 --height=1200 --scale="$RATIO" --no-config --debug --modules="$CLOSE_MODULE") \
    >"$SHOTS/$SCENARIO.weston.log" 2>&1 &
SERVER_PID=$!
poll 10 socket_ready || abort "Weston made no socket (see $SHOTS/$SCENARIO.weston.log)"
export WAYLAND_DISPLAY="$SOCKET"

# The screen as Weston composed it, in device pixels, into SHOT.
screenshot() {
    SHOT="$SHOTS/$SCENARIO-$1.png"
    rm -f "$TMP_DIR"/shots/wayland-screenshot-*.png
    (cd "$TMP_DIR/shots" && weston-screenshooter) >/dev/null 2>&1 || return 1
    local taken
    taken=$(ls "$TMP_DIR"/shots/wayland-screenshot-*.png 2>/dev/null | head -n 1)
    [[ -n $taken ]] && mv "$taken" "$SHOT"
}

# The shell places the window where it likes; the definition page, cut at
# start to 433 x 343 at client 208, 72, is the white on screen that reaches
# furthest right and highest (below Weston's panel, whose clock is white):
# its top-right corner gives the client area's corner. Found once the page is
# painted, all its rows.
PANEL=$((40 * RATIO))
located() {
    screenshot start || return 1
    local box w h x y
    box=$(convert "$SHOT" -crop "+0+$PANEL" +repage -fill black +opaque "#ffffff" -format "%@" info: 2>/dev/null)
    IFS='x+' read -r w h x y <<<"$box"
    [[ $h == $((343 * RATIO)) ]] || return 1
    WIN_X=$((x + w - 641 * RATIO))
    WIN_Y=$((y + PANEL - 72 * RATIO))
}

"$PROGRAM" >"$SHOTS/$SCENARIO.program.log" 2>&1 &
PROGRAM_PID=$!
poll 20 located || abort "the window's definition page was never shown whole (last: $SHOT)"
log "     [$SCENARIO] client area at $WIN_X,$WIN_Y of the output's device pixels"
check_picture "$SHOT" definition 208 72 432 340
check_picture "$SHOT" thumbnail 32 192 104 120

kill -USR2 "$SERVER_PID"
if poll 5 program_ended; then
    check "the program ends with status 0 after its window is closed" "exit status $PROGRAM_STATUS" \
        test "$PROGRAM_STATUS" -eq 0
else
    fail "the program still runs 5 s after its window was asked to close"
fi
stop_weston
if [[ $FAILURES -gt 0 ]]; then
    log "$FAILURES check(s) failed in $SCENARIO; screenshots in $SHOTS"
    exit 1
fi
log "all checks of $SCENARIO passed"
