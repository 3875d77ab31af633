#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program as a native Wayland client, on a headless Weston of its
# own: its window is mapped with the desktop entry's id as its application
# id and the stored caption as its title, it is painted, and closing it as
# the title bar's close button does ends the program with status 0.
#
#   wayland.sh PROGRAM CLOSE-MODULE SHOTS-DIR DESKTOP-ID
#
# CLOSE-MODULE is the Weston module that asks every window to close
# (weston_close_all.c). Screenshots, traces and logs stay in SHOTS-DIR.
set -uo pipefail

PROGRAM=$1
CLOSE_MODULE=$(realpath "$2") # Weston looks up a relative name among its own
SHOTS=$3
DESKTOP_ID=$4
SCENARIO=wayland
mkdir -p "$SHOTS"
rm -f "$SHOTS/$SCENARIO"-*
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/places.sh"
source "$(dirname "$0")/weston.sh"

TRACE=""

trap 'stop_weston; cleanup' EXIT

# start_program_traced NAME [VAR=VALUE...]: starts the program with the
# Wayland protocol traced into TRACE.
start_program_traced() {
    TRACE="$SHOTS/$SCENARIO-$1.trace"
    shift
    env "$@" WAYLAND_DEBUG=client "$PROGRAM" >"$TRACE" 2>&1 &
    PROGRAM_PID=$!
}

# Mapped, as the trace tells (toplevel, weston.sh).
mapped() { [[ $(toplevel "$TRACE" | head -n 1) == mapped ]]; }

# Painted: the window's grey (the commonest neutral light grey on screen)
# covers a quarter of the window, and the definition picture's white half
# of the picture; Weston's own background and panel have neither.
painted() {
    SHOT="$SHOTS/$SCENARIO-started.png"
    weston_screenshot || return 1
    COLOURS=$(convert "$SHOT" -format %c histogram:info:- | awk '
        { gsub(/[:(),]/, " "); n = $1; r = $2; g = $3; b = $4 }
        r == 255 && g == 255 && b == 255 { white = n }
        r == g && g == b && r >= 160 && r < 255 && n > grey { grey = n }
        END { printf "grey=%d white=%d\n", grey, white }')
    local grey white
    grey=$(sed -n 's/.*grey=\([0-9]*\).*/\1/p' <<<"$COLOURS")
    white=$(sed -n 's/.*white=\([0-9]*\).*/\1/p' <<<"$COLOURS")
    [[ $grey -ge $((702 * 498 / 4)) && $white -ge $((433 * 343 / 2)) ]]
}

# Closes every window as its close button would and expects the program to
# end by itself with status 0.
close_and_expect_exit() {
    close_all_windows
    if poll 5 program_ended; then
        check "$1: the program ends with status 0 after its window is closed" \
            "exit status $PROGRAM_STATUS" test "$PROGRAM_STATUS" -eq 0
    else
        fail "$1: the program still runs 5 s after its window was asked to close"
    fi
    check "$1: the close came from the compositor" "trace: $TRACE" test "$(toplevel "$TRACE" | sed -n 4p)" = closed
}

start_weston

start_program_traced native QT_QPA_PLATFORM=wayland
poll 20 mapped || abort "the window was never mapped (trace: $TRACE)"
mapfile -t TOP < <(toplevel "$TRACE")
check "the application id is the desktop entry's id" "got \"${TOP[1]}\"" test "${TOP[1]}" = "$DESKTOP_ID"
check "the title is the stored caption, nothing appended" "got \"${TOP[2]}\"" test "${TOP[2]}" = "$TITLE_RU"
poll 10 painted || fail "the window was never painted ($COLOURS, last: $SHOT)"
log "     [$SCENARIO] painted: $COLOURS"
close_and_expect_exit "QT_QPA_PLATFORM=wayland"

# As a Wayland session starts it: no DISPLAY, and the platform left to Qt.
start_program_traced session
poll 20 mapped || fail "with WAYLAND_DISPLAY alone the window was never mapped natively (trace: $TRACE)"
close_and_expect_exit "WAYLAND_DISPLAY alone"

stop_weston
if [[ $FAILURES -gt 0 ]]; then
    log "$FAILURES check(s) failed in $SCENARIO; screenshots and traces in $SHOTS"
    exit 1
fi
log "all checks of $SCENARIO passed"
