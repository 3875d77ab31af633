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
# CLOSE-MODULE is the Weston module that asks every window to close
# (weston_close_all.c). Screenshots and logs stay in SHOTS-DIR.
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
source "$(dirname "$0")/weston.sh"

trap 'stop_weston; cleanup' EXIT

start_weston "$RATIO"

# The screen as Weston composed it, in device pixels, into SHOT.
screenshot() {
    SHOT="$SHOTS/$SCENARIO-$1.png"
    weston_screenshot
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

close_all_windows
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
