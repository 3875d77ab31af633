#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the window opens on one screen of a desktop's size at a device pixel
# ratio (QT_SCALE_FACTOR), under openbox, which frames it: at its stored
# place (217, 126 at the ratio) where the whole frame fits there; where it
# would reach past the screen, at the nearest place where all of it shows,
# its frame against the screen's edge it would have passed. The frame's
# outer size stays the stored 702 x 498 at the ratio either way.
#
#   screen_place.sh PROGRAM CLOSER SHOTS-DIR WIDTHxHEIGHT RATIO
#
# Screenshots and the program's output stay in SHOTS-DIR.
set -uo pipefail

PROGRAM=$1
CLOSER=$2
SHOTS=$3
SCREEN=$4
RATIO=$5
SCENARIO=screen_place_${SCREEN}_$RATIO
mkdir -p "$SHOTS"
rm -f "$SHOTS/$SCENARIO"-*.png
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/places.sh"

trap cleanup EXIT

device() { awk -v n="$1" -v r="$RATIO" 'BEGIN { printf "%d", n * r + 0.5 }'; }
near() { local d=$(($1 - $2)); ((d >= -1 && d <= 1)); }

SCREEN_W=${SCREEN%x*}
SCREEN_H=${SCREEN#*x}
XVFB_SCREEN=${SCREEN}x24 start_server
start_openbox
export QT_SCALE_FACTOR=$RATIO
BARE_X=$(device "$BARE_X") BARE_Y=$(device "$BARE_Y")
start_program
framed() { [[ -n $(frame_extents) ]]; }
poll 10 framed || abort "openbox put no frame round the window"
# The frame may follow the window's first place for a moment.
settled() {
    local before="$WIN_X,$WIN_Y"
    sleep "$(seconds 0.3)"
    read_window_place
    [[ "$WIN_X,$WIN_Y" == "$before" ]]
}
poll 10 settled || abort "the window kept moving"
read -r left right top bottom <<<"$(frame_extents)"
FRAME_X=$((WIN_X - left)) FRAME_Y=$((WIN_Y - top))
FRAME_W=$((WIN_W + left + right)) FRAME_H=$((WIN_H + top + bottom))
log "     [$SCENARIO] frame at $FRAME_X,$FRAME_Y, ${FRAME_W}x$FRAME_H on a ${SCREEN} screen"
shot opened

# Qt gives the frame's widths in its own pixels, rounded: at a ratio above 1
# the client may lose up to a layout pixel on each side to that.
within() { local d=$(($2 - $1)); ((d >= 0 && d <= 2 * ${RATIO%.*})); }
check "the frame's outer size is the stored 702x498 at $RATIO" "${FRAME_W}x$FRAME_H" \
    eval 'within "$FRAME_W" "$(device 702)" && within "$FRAME_H" "$(device 498)"'
check "all of the window shows on the screen" "frame at $FRAME_X,$FRAME_Y, ${FRAME_W}x$FRAME_H" \
    eval '((FRAME_X >= 0 && FRAME_Y >= 0 && FRAME_X + FRAME_W <= SCREEN_W && FRAME_Y + FRAME_H <= SCREEN_H))'
# axis NAME STORED PLACE LENGTH SCREEN
axis() {
    local name=$1 stored place=$3 length=$4 room=$5
    stored=$(device "$2")
    if ((stored + length <= room)); then
        check "$name: the stored place holds, where the window fits" "at $place, stored $stored" near "$place" "$stored"
    else
        check "$name: the nearest place where all of it shows, against the screen's edge" \
            "from $place to $((place + length)) of $room" eval "((place + length >= room - 2 && place + length <= room))"
    fi
}
axis "across" 217 "$FRAME_X" "$FRAME_W" "$SCREEN_W"
axis "down" 126 "$FRAME_Y" "$FRAME_H" "$SCREEN_H"
x=$(device "${RADIO_EN[0]}") y=$(device "${RADIO_EN[1]}")
check "«En» shows on the screen" "at $((WIN_X + x)),$((WIN_Y + y))" \
    eval '((WIN_X + x < SCREEN_W && WIN_Y + y < SCREEN_H))'
close_window_and_expect_exit

if [[ $FAILURES -gt 0 ]]; then
    log "$FAILURES check(s) failed in $SCENARIO; screenshots in $SHOTS"
    exit 1
fi
log "all checks of $SCENARIO passed"
