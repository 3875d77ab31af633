#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window moved between two screens of different density: one X server
# whose root is split into two RandR monitors, "plain" at a device pixel
# ratio of 1 and "dense" at 2 (QT_SCREEN_SCALE_FACTORS). Moved onto the
# dense one, the window keeps its layout size, is painted at 2 and its
# pictures switch to their 2x renderings' own pixels; moved back, to the
# 96-dpi pictures again. A formula solved on the plain screen and carried to
# the dense one is drawn again there, pixel for pixel as a formula first drawn
# there (in a second run of the program, moved there before it solves).
#
#   two_screens.sh PROGRAM CLOSER SHOTS-DIR [openbox]
#
# With "openbox" the same moves are made under that window manager, which
# frames the window: the frame's outer size is the window's stored 702 x 498
# at 96 dpi, and the client inside it keeps its layout size on either screen.
# Screenshots and the program's output stay in SHOTS-DIR.
set -uo pipefail

PROGRAM=$1
CLOSER=$2
SHOTS=$3
MANAGER=${4:-}
SCENARIO=two_screens${MANAGER:+_$MANAGER}
mkdir -p "$SHOTS"
rm -f "$SHOTS/$SCENARIO"-*.png
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/pictures.sh"
source "$(dirname "$0")/places.sh"

trap cleanup EXIT

XVFB_SCREEN=3000x1100x24 start_server
xrandr --setmonitor plain 1500/397x1100/291+0+0 screen >/dev/null ||
    abort "the X server cannot split its screen into monitors"
xrandr --setmonitor dense 1500/397x1100/291+1500+0 none >/dev/null ||
    abort "the X server cannot split its screen into monitors"
export QT_SCREEN_SCALE_FACTORS="plain=1;dense=2"
[[ $MANAGER == openbox ]] && start_openbox
start_program

# The client's size at a ratio of 1: the whole window without a manager; the
# frame's inside under one, once the manager has said how wide its frame is.
PLAIN_W=702
PLAIN_H=498
if [[ -n $MANAGER ]]; then
    framed() { [[ -n $(frame_extents) ]]; }
    poll 10 framed ||
        abort "$MANAGER put no frame round the window"
    read -r left right top bottom <<<"$(frame_extents)"
    PLAIN_W=$((702 - left - right))
    PLAIN_H=$((498 - top - bottom))
    read_window_place
    check "framed by $MANAGER ($left, $right, $top, $bottom), the window's outer size is 702x498" \
        "its client is ${WIN_W}x$WIN_H" test "${WIN_W}x$WIN_H" == "${PLAIN_W}x$PLAIN_H"
fi

# move_to X Y W H RATIO: moves the window (device pixels), as a person drags
# it onto the other screen, and waits until it is there, W x H device pixels
# large (its layout size at RATIO: the window restores it itself, where Qt
# alone keeps its size in device pixels), and painted at RATIO: DENSE_PROBE
# (device pixels) lies on paper at 2 and 660, 195 on the bare window at 1.
# Device pixel 1000, 600 lies on the definition page at 2; 660, 195 on the
# formula area at 2, once a formula is drawn. The place is asked for again
# until the window has it; the size never is.
DENSE_PROBE=(1000 600 4 4)
painted_at() {
    read_window_place
    if [[ "$WIN_X,$WIN_Y" != "$1,$2" ]]; then
        xdotool windowmove "$WINDOW" "$1" "$2"
        return 1
    fi
    [[ "${WIN_W}x$WIN_H" == "${3}x$4" ]] || return 1
    steady_shot "$5" || return 1
    if [[ $5 == 2 ]]; then kind "$SHOT" "${DENSE_PROBE[@]}" paper; else kind "$SHOT" 660 195 8 8 grey; fi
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
move_to 1540 40 $((2 * PLAIN_W)) $((2 * PLAIN_H)) 2
check_picture "$SHOT" definition 208 72 432 340
check_picture "$SHOT" thumbnail 32 192 104 120
move_to 100 100 "$PLAIN_W" "$PLAIN_H" 1
check_picture "$SHOT" definition 208 72 432 340
check_picture "$SHOT" thumbnail 32 192 104 120

# The formula of S(1) = 1, S(2) = 5, S(3) = 14 (order 2).
solve 2 1 5 14
DENSE_PROBE=(660 195 8 8)
move_to 1540 40 $((2 * PLAIN_W)) $((2 * PLAIN_H)) 2
formula_area "$SHOT" "$TMP_DIR/carried.png"
cp "$TMP_DIR/carried.png" "$SHOTS/$SCENARIO-formula-carried.png"
close_window_and_expect_exit

# A second run, moved to the dense screen before it solves.
RATIO=1
DENSE_PROBE=(1000 600 4 4)
start_program
move_to 1540 40 $((2 * PLAIN_W)) $((2 * PLAIN_H)) 2
solve 2 1 5 14
steady_shot formula || fail "the window kept changing after the solve (see $SHOT)"
formula_area "$SHOT" "$TMP_DIR/first.png"
cp "$TMP_DIR/first.png" "$SHOTS/$SCENARIO-formula-first.png"
differing=$(differing_pixels "$TMP_DIR/carried.png" "$TMP_DIR/first.png")
check "the formula carried to the dense screen is drawn again there, as one first drawn there" \
    "$differing of $((FORMULA_W * FORMULA_H * 4)) device pixels differ (see $SHOTS/$SCENARIO-formula-*.png)" \
    test "$differing" = 0
close_window_and_expect_exit

if [[ $FAILURES -gt 0 ]]; then
    log "$FAILURES check(s) failed in $SCENARIO; screenshots in $SHOTS"
    exit 1
fi
log "all checks of $SCENARIO passed"
