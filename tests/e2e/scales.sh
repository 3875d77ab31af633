#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a real X window at a device pixel ratio (QT_SCALE_FACTOR)
# that a desktop offers: the layout scales as one, and each picture is its
# denser rendering reduced to the screen's pixels by area averaging (as
# ImageMagick's -scale does it), measurably sharper than the 96-dpi picture
# enlarged. The title bar's icon is given at the screen's pixels.
#
#   scales.sh PROGRAM CLOSER SHOTS-DIR RATIO
#
# Screenshots and the program's output stay in SHOTS-DIR.
set -uo pipefail

PROGRAM=$1
CLOSER=$2
SHOTS=$3
RATIO=$4
SCENARIO=scale_$RATIO
mkdir -p "$SHOTS"
rm -f "$SHOTS/$SCENARIO"-*.png
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/places.sh"
source "$(dirname "$0")/pictures.sh"

trap cleanup EXIT

# layout NUMBER: in device pixels at RATIO, rounded.
device() { awk -v n="$1" -v r="$RATIO" 'BEGIN { printf "%d", n * r + 0.5 }'; }

XVFB_SCREEN=2800x2000x24 start_server
export QT_SCALE_FACTOR=$RATIO
BARE_X=$(device "$BARE_X") BARE_Y=$(device "$BARE_Y")
start_program
check "the window is its stored size at $RATIO" "${WIN_W}x$WIN_H" \
    test "${WIN_W}x$WIN_H" = "$(device 702)x$(device 498)"

# Each picture where the window shows it: the definition cut at start and the
# thumbnail, then the finite sums once opened.
shot start
check_picture "$SHOT" definition 208 72 432 340
check_picture "$SHOT" thumbnail 32 192 104 120
finite_sums_opened() { shot finite_sums; kind "$SHOT" "$(device 400)" "$(device 420)" 10 6 paper; }
click "$(device "${BUTTON2[0]}")" "$(device "${BUTTON2[1]}")"
poll 5 finite_sums_opened || fail "the finite sums did not open (see $SHOT)"
check_picture "$SHOT" finite_sums 208 72 392 392

# The icon's size fitted into the screen's pixels may lose one to rounding;
# xprop cuts a long property short unless told its length.
icons=$(xprop -len 100000000 -id "$WINDOW" _NET_WM_ICON | grep -ao 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
icon_fits() {
    awk -v r="$RATIO" '{ gsub(/[()x]/, " "); w = $2; h = $3
        if (w - 150 * r < 1 && 150 * r - w < 1 && h - 113 * r < 1 && 113 * r - h < 1) ok = 1 }
        END { exit !ok }' <<<"$icons"
}
check "the window icon is given at the screen's pixels" "icons: ${icons:-none}" icon_fits
close_window_and_expect_exit

if [[ $FAILURES -gt 0 ]]; then
    log "$FAILURES check(s) failed in $SCENARIO; screenshots in $SHOTS"
    exit 1
fi
log "all checks of $SCENARIO passed"
