#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window moved between two screens of different density: one X server
# whose root is split into two RandR monitors, "plain" at a device pixel
# ratio of 1 and "dense" at 2 (QT_SCREEN_SCALE_FACTORS). Moved onto the
# dense one, the window keeps its layout size, is painted at 2 and its
# pictures switch to their 2x renderings' own pixels; moved back, to the
# 96-dpi pictures again.
#
#   two_screens.sh PROGRAM CLOSER SHOTS-DIR
#
# Screenshots and the program's output stay in SHOTS-DIR.
set -uo pipefail

PROGRAM=$1
CLOSER=$2
SHOTS=$3
SCENARIO=two_screens
mkdir -p "$SHOTS"
rm -f "$SHOTS/$SCENARIO"-*.png
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/pictures.sh"

trap cleanup EXIT

XVFB_SCREEN=3000x1100x24 start_server
xrandr --setmonitor plain 1500/397x1100/291+0+0 screen >/dev/null ||
    abort "the X server cannot split its screen into monitors"
xrandr --setmonitor dense 1500/397x1100/291+1500+0 none >/dev/null ||
    abort "the X server cannot split its screen into monitors"
export QT_SCREEN_SCALE_FACTORS="plain=1;dense=2"
start_program

# move_to X Y W H RATIO: moves the window (device pixels), as a person drags
# it onto the other screen, and waits until it is there, W x H device pixels
# large (its layout size at RATIO: the window restores it itself, where Qt
# alone keeps its size in device pixels), and painted at RATIO: device pixel
# 1000, 600 lies on the definition page at 2 and right of it at 1, and
# 660, 195 on the page at 2 and on the bare window at 1. The place is asked
# for again until the window has it; the size never is.
painted_at() {
    read_window_place
    if [[ "$WIN_X,$WIN_Y" != "$1,$2" ]]; then
        xdotool windowmove "$WINDOW" "$1" "$2"
        return 1
    fi
    [[ "${WIN_W}x$WIN_H" == "${3}x$4" ]] || return 1
    shot "$5"
    if [[ $5 == 2 ]]; then kind "$SHOT" 1000 600 4 4 paper; else kind "$SHOT" 660 195 8 8 grey; fi
}
move_to() {
    xdotool windowmove "$WINDOW" "$1" "$2"
    poll 20 painted_at "$@" ||
        abort "the window was not painted at $1,$2 as ${3}x$4 at a ratio of $5 (now ${WIN_W}x$WIN_H at $WIN_X,$WIN_Y; see $SHOT)"
    pass "moved to $1,$2 at a ratio of $5, the window keeps its layout size: ${3}x$4 device pixels"
    RATIO=$5
}

RATIO=1
shot 1
check_picture "$SHOT" definition 208 72 432 340
move_to 1540 40 1404 996 2
check_picture "$SHOT" definition 208 72 432 340
check_picture "$SHOT" thumbnail 32 192 104 120
move_to 100 100 702 498 1
check_picture "$SHOT" definition 208 72 432 340
check_picture "$SHOT" thumbnail 32 192 104 120
close_window_and_expect_exit

if [[ $FAILURES -gt 0 ]]; then
    log "$FAILURES check(s) failed in $SCENARIO; screenshots in $SHOTS"
    exit 1
fi
log "all checks of $SCENARIO passed"
