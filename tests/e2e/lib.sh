# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for driving the built program in a private X server as a person
# would: start Xvfb and the program, click and type with xdotool, take
# screenshots with ImageMagick and read their pixels. Sourced by e2e.sh.
#
# Coordinates given to the helpers are client-area pixels of the window; they
# are turned into screen pixels with the window's place, read from the server.

E2E_SCALE=${E2E_TIMEOUT_SCALE:-1}
FAILURES=0
PROGRAM_PID=""
PROGRAM_STATUS=""
WINDOW=""
WIN_X=0
WIN_Y=0
GREY=""
SHOT=""
TMP_DIR=$(mktemp -d "${TMPDIR:-/tmp}/zelvar-e2e.XXXXXX")
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/private-xvfb.sh"

log() { printf '%s\n' "$*"; }

fail() {
    FAILURES=$((FAILURES + 1))
    printf 'FAIL [%s] %s\n' "$SCENARIO" "$*"
}

pass() { printf 'ok   [%s] %s\n' "$SCENARIO" "$*"; }

# check DESCRIPTION DETAILS COMMAND...: runs the command, reports the result.
check() {
    local what=$1 details=$2
    shift 2
    if "$@"; then pass "$what"; else fail "$what: $details"; fi
}

# Fatal: nothing sensible can follow.
abort() {
    fail "$*"
    exit 1
}

seconds() { awk -v s="$1" -v k="$E2E_SCALE" 'BEGIN { print s * k }'; }

# poll TIMEOUT COMMAND...: runs the command until it succeeds or the time is up.
poll() {
    local deadline
    deadline=$(awk -v now="$(date +%s.%N)" -v t="$(seconds "$1")" 'BEGIN { printf "%.3f", now + t }')
    shift
    while true; do
        "$@" && return 0
        awk -v now="$(date +%s.%N)" -v d="$deadline" 'BEGIN { exit !(now > d) }' && return 1
        sleep 0.05
    done
}

cleanup() {
    if [[ -n "$PROGRAM_PID" ]] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
        kill "$PROGRAM_PID" 2>/dev/null
        wait "$PROGRAM_PID" 2>/dev/null
    fi
    stop_private_xvfb
    rm -rf "$TMP_DIR"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Starts a private X server, with one client that stays connected as on a
# desktop ("lone": none, as xvfb-run gives).
start_server() {
    KEY_CODES=() # each server its own keyboard map
    start_private_xvfb "$TMP_DIR" "$SHOTS/$SCENARIO.xvfb.log" "${1:-held}" ||
        abort "Xvfb did not come up (see $SHOTS/$SCENARIO.xvfb.log)"
    unset QT_QPA_PLATFORM
}

# Starts openbox on the private server and waits until it runs; it ends
# with the scenario. Its output goes to SHOTS/SCENARIO.openbox.log.
start_openbox() {
    openbox --sm-disable >"$SHOTS/$SCENARIO.openbox.log" 2>&1 &
    MANAGER_PID=$!
    # A window manager announces itself on the root window once it runs.
    manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    poll 10 manager_runs || abort "openbox did not start (see $SHOTS/$SCENARIO.openbox.log)"
    trap 'kill "$MANAGER_PID" 2>/dev/null; cleanup' EXIT
}

# "left right top bottom" of the frame a window manager put round the
# window, or nothing before it has.
frame_extents() {
    xprop -id "$WINDOW" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)$/\1 \2 \3 \4/p'
}

find_window() {
    WINDOW=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | head -n 1)
    [[ -n "$WINDOW" ]]
}

read_window_place() {
    local info
    info=$(xwininfo -id "$WINDOW")
    WIN_X=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    WIN_W=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    WIN_H=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
}

# The window's grey, sampled where no control lies in any view; at least
# GREY_MIN bright (a dark desktop theme sets it lower).
BARE_X=150
BARE_Y=450
GREY_MIN=160
painted() {
    shot started
    local p
    p=$(pixel "$SHOT" $BARE_X $BARE_Y)
    local r g b
    read -r r g b <<<"$p"
    [[ $r == "$g" && $g == "$b" && $r -ge $GREY_MIN && $r -lt 255 ]] && GREY="$p"
}

# start_program [ARGUMENT...]
start_program() {
    "$PROGRAM" "$@" >"$SHOTS/$SCENARIO.program.log" 2>&1 &
    PROGRAM_PID=$!
    poll 20 find_window || abort "no visible window of the program appeared"
    read_window_place
    poll 10 painted || abort "the window's background was never painted grey (last: $SHOTS/$SCENARIO-started.png)"
    log "     [$SCENARIO] window $WINDOW at $WIN_X,$WIN_Y size ${WIN_W}x$WIN_H, grey ($GREY)"
}

program_ended() {
    kill -0 "$PROGRAM_PID" 2>/dev/null && return 1
    wait "$PROGRAM_PID"
    PROGRAM_STATUS=$?
    PROGRAM_PID=""
    return 0
}

# Closes the window as a window manager's close button would and expects the
# program to end by itself with status 0. Without a window manager the X
# server now and then loses a single close message (a bare Qt window too), so
# an unanswered close is sent again before the program is blamed.
CLOSE_ATTEMPTS=3
close_window_and_expect_exit() {
    local attempt
    for ((attempt = 1; attempt <= CLOSE_ATTEMPTS; attempt++)); do
        if ((attempt == 1)); then
            if ! "$CLOSER" "$WINDOW"; then
                fail "sending WM_DELETE_WINDOW to the window"
                return
            fi
        else
            # The window may be going away already: the program's end decides.
            "$CLOSER" "$WINDOW" 2>/dev/null
        fi
        if poll 2 program_ended; then
            ((attempt > 1)) && log "     [$SCENARIO] the window closed on close message $attempt"
            check "the program ends with status 0 after the window is closed" \
                "exit status $PROGRAM_STATUS" test "$PROGRAM_STATUS" -eq 0
            return
        fi
    done
    if poll 5 program_ended; then
        check "the program ends with status 0 after the window is closed" \
            "exit status $PROGRAM_STATUS" test "$PROGRAM_STATUS" -eq 0
    else
        fail "the program still runs after $CLOSE_ATTEMPTS WM_DELETE_WINDOW messages"
    fi
}

# at X Y: where a place of the layout lies in the client area, at RATIO
# device pixels per layout pixel (1 unless a scenario sets it).
at() { echo $(($1 * ${RATIO:-1})) $(($2 * ${RATIO:-1})); }

# Input, in client coordinates.
move() { xdotool mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2)); }
click() { move "$1" "$2" && xdotool click 1; }
right_click() { move "$1" "$2" && xdotool click 3; }

# press [--delay MS] CHORD...: presses each chord (key names joined by "+",
# the modifiers first: "shift+F10", "ctrl+shift+c", "Down") as a keyboard
# would: the modifiers named go down, the key is pressed and released, the
# modifiers come up; nothing else is held. Each key goes by the key code
# that carries its name unshifted on the server's keyboard map. xdotool's
# own key command adds whatever modifiers it takes a name to need on that
# map: on some maps Alt with F10, whose key there reaches more names with
# Ctrl+Alt. MS: the pause between chords.
declare -A KEY_CODES=()
read_key_codes() {
    local code name
    KEY_CODES=()
    while read -r code name; do
        [[ -n $name && -z ${KEY_CODES[$name]:-} ]] && KEY_CODES[$name]=$code
    done < <(xmodmap -pke | awk '$1 == "keycode" && $3 == "=" && NF >= 4 { print $2, $4 }')
}
press() {
    local pause=0 chord name code i
    local -a names codes run
    if [[ $1 == --delay ]]; then
        pause=$(awk -v ms="$2" 'BEGIN { print ms / 1000 }')
        shift 2
    fi
    ((${#KEY_CODES[@]})) || read_key_codes
    for chord in "$@"; do
        IFS=+ read -ra names <<<"$chord"
        codes=()
        for name in "${names[@]}"; do
            case ${name,,} in
            ctrl | control) name=Control_L ;;
            shift) name=Shift_L ;;
            alt) name=Alt_L ;;
            super) name=Super_L ;;
            esac
            code=${KEY_CODES[$name]:-}
            if [[ -z $code ]]; then
                fail "no key of the keyboard map carries $name (for $chord)"
                return 1
            fi
            codes+=("$code")
        done
        run=()
        for ((i = 0; i < ${#codes[@]} - 1; i++)); do run+=(keydown "${codes[i]}"); done
        run+=(key "${codes[-1]}")
        for ((i = ${#codes[@]} - 2; i >= 0; i--)); do run+=(keyup "${codes[i]}"); done
        xdotool "${run[@]}" || return 1
        sleep "$pause"
    done
}

# Clicks into an edit field, selects its whole text and types over it.
type_into() {
    click "$1" "$2"
    press ctrl+a
    xdotool type --delay 20 "$3"
}

# shot NAME: a screenshot of the whole screen into the shots folder.
shot() {
    SHOT="$SHOTS/$SCENARIO-$1.png"
    import -window root "$SHOT"
}

# differing_pixels A B [FUZZ]: how many pixels of two pictures of one size
# differ: those where a channel differs by more than FUZZ (a percentage of
# the channel's range; 0 unless given). Counted here, not read from
# compare's absolute error, whose meaning ImageMagick 7 changed (7.1.2 sums
# how far each pixel differs instead of counting them, and looks for the
# smaller of two pictures inside the larger).
# Where the pictures cannot be read or differ in size, that is said instead
# of a count, with status 2.
differing_pixels() {
    local size_a size_b count
    size_a=$(convert "$1" -format '%wx%h' info: 2>&1) || { printf '%s\n' "$size_a"; return 2; }
    size_b=$(convert "$2" -format '%wx%h' info: 2>&1) || { printf '%s\n' "$size_b"; return 2; }
    if [[ $size_a != "$size_b" ]]; then
        printf 'pictures of two sizes, %s and %s\n' "$size_a" "$size_b"
        return 2
    fi
    # Both in RGB (a picture of greys alone is read as one channel), each
    # pixel's largest channel difference, white where it exceeds FUZZ.
    count=$(convert "$1" "$2" -colorspace sRGB -alpha off -compose Difference -composite \
        -separate -evaluate-sequence Max -threshold "${3:-0}" -precision 16 -format '%[fx:mean*w*h]' info: 2>&1) ||
        { printf '%s\n' "$count"; return 2; }
    awk -v n="$count" 'BEGIN { printf "%d\n", n + 0.5 }'
}
# same_pixels A B: whether two pictures agree in every pixel.
same_pixels() { [[ $(differing_pixels "$1" "$2") == 0 ]]; }

# steady_shot NAME: a screenshot once the window has stopped changing: two
# shots half a second apart (times E2E_TIMEOUT_SCALE) whose window pixels
# agree. A window just moved or resized may show its old or a blank backing
# store for a moment before it has painted itself anew. Fails after 20 tries,
# the last shot kept.
steady_shot() {
    local previous=$TMP_DIR/steady-previous.png now=$TMP_DIR/steady-now.png tries
    shot "$1"
    convert "$SHOT" -crop "${WIN_W}x$WIN_H+$WIN_X+$WIN_Y" +repage "$previous"
    for ((tries = 0; tries < 20; tries++)); do
        sleep "$(seconds 0.5)"
        shot "$1"
        convert "$SHOT" -crop "${WIN_W}x$WIN_H+$WIN_X+$WIN_Y" +repage "$now"
        same_pixels "$previous" "$now" && return 0
        mv "$now" "$previous"
    done
    return 1
}

# pixel SHOT X Y: "r g b" of a client pixel.
pixel() {
    convert "$1" -crop "1x1+$((WIN_X + $2))+$((WIN_Y + $3))" +repage -depth 8 -compress none ppm:- |
        awk 'NR > 3 { for (i = 1; i <= NF; i++) printf "%s%s", (k++ ? " " : ""), $i } END { print "" }'
}

# patch SHOT X Y W H: counts of a client rectangle's pixels, as
# "white=N grey=N dark=N total=N" (grey: exactly the window's grey; dark:
# every channel below 128) followed by the first pixel's value.
patch() {
    convert "$1" -crop "${4}x${5}+$((WIN_X + $2))+$((WIN_Y + $3))" +repage -depth 8 -compress none ppm:- |
        awk -v grey="$GREY" '
            NR <= 3 { next }
            { for (i = 1; i <= NF; i++) v[n++] = $i }
            END {
                split(grey, g, " ")
                for (p = 0; p + 2 < n; p += 3) {
                    r = v[p]; gr = v[p + 1]; b = v[p + 2]
                    if (r == 255 && gr == 255 && b == 255) white++
                    if (r == g[1] && gr == g[2] && b == g[3]) greys++
                    if (r < 128 && gr < 128 && b < 128) dark++
                }
                printf "white=%d grey=%d dark=%d total=%d first=%s,%s,%s\n", white, greys, dark, n / 3, v[0], v[1], v[2]
            }'
}

# kind SHOT X Y W H EXPECTED: whether a rectangle looks as expected, one of
#   white  - every pixel white
#   paper  - some pixels white (a picture with text on white)
#   grey   - every pixel the window's grey
#   other  - no pixel the window's grey (something is drawn there)
# Leaves the counts in PATCH for the report.
kind() {
    PATCH=$(patch "$1" "$2" "$3" "$4" "$5")
    local white grey total
    white=$(sed -n 's/.*white=\([0-9]*\).*/\1/p' <<<"$PATCH")
    grey=$(sed -n 's/.*grey=\([0-9]*\).*/\1/p' <<<"$PATCH")
    total=$(sed -n 's/.*total=\([0-9]*\).*/\1/p' <<<"$PATCH")
    case $6 in
    white) [[ $white -eq $total ]] ;;
    paper) [[ $white -gt 0 && $grey -eq 0 ]] ;;
    grey) [[ $grey -eq $total ]] ;;
    other) [[ $grey -eq 0 ]] ;;
    *) return 2 ;;
    esac
}

# formula_map SHOT: the formula area Image3 (369 x 89 at 272,72) as MAP[row],
# one character a layout pixel: "." white, "#" dark, "+" anything else (at a
# RATIO above 1, the first device pixel of each layout pixel).
FORMULA_X=272
FORMULA_Y=72
FORMULA_W=369
FORMULA_H=89
formula_map() {
    formula_area "$1" "$TMP_DIR/formula-area.png"
    mapfile -t MAP < <(
        convert "$TMP_DIR/formula-area.png" -sample "${FORMULA_W}x$FORMULA_H!" -depth 8 -compress none ppm:- |
            awk -v w=$FORMULA_W '
                NR <= 3 { next }
                { for (i = 1; i <= NF; i++) v[n++] = $i }
                END {
                    for (p = 0; p + 2 < n; p += 3) {
                        r = v[p]; g = v[p + 1]; b = v[p + 2]
                        c = (r == 255 && g == 255 && b == 255) ? "." : (r < 128 && g < 128 && b < 128) ? "#" : "+"
                        line = line c
                        if (length(line) == w) { print line; line = "" }
                    }
                }')
}

# formula_area SHOT FILE: the formula area's device pixels, into FILE.
formula_area() {
    local x y w h
    read -r x y <<<"$(at $FORMULA_X $FORMULA_Y)"
    read -r w h <<<"$(at $FORMULA_W $FORMULA_H)"
    convert "$1" -crop "${w}x$h+$((WIN_X + x))+$((WIN_Y + y))" +repage "$2"
}

# Columns FROM..TO (inclusive) of rows R1..R2 of MAP, concatenated.
map_cells() {
    local r out=""
    for ((r = $3; r <= $4; r++)); do out+=${MAP[r]:$1:$(($2 - $1 + 1))}; done
    printf '%s' "$out"
}
all_white() { [[ ! $1 =~ [^.] ]]; }
all_dark() { [[ -n $1 && ! $1 =~ [^#] ]]; }
any_dark() { [[ $1 == *"#"* ]]; }

# The solver view as a person fills it in (places from places.sh).
field_shown() { # X Y: an edit field's inside, white once it shows
    shot fields
    kind "$SHOT" $(at "$1" "$2") $(at 6 10) white
}
formula_drawn() { # the note hidden, and the fraction bar on row 34
    shot solved
    kind "$SHOT" $(at "${NOTE_PROBE[0]}" "${NOTE_PROBE[1]}") $(at "${NOTE_PROBE[2]}" "${NOTE_PROBE[3]}") grey || return 1
    formula_map "$SHOT"
    any_dark "${MAP[34]}"
}
# solve ORDER SUM...: opens the solver view with Button3, types the order and
# the partial sums into their fields, clicks «пуск» and moves the pointer
# off onto bare background, so that the note the way over Button3 showed
# hides; then waits for the formula.
solve() {
    local order=$1 sum y=${EDIT1[1]}
    shift
    click $(at "${BUTTON3[@]}")
    poll 5 field_shown 256 92 || abort "the solver view did not open (see $SHOT)"
    type_into $(at "${EDIT21[@]}") "$order"
    # The last field, that of S(order + 1), shows.
    poll 5 field_shown 256 $((68 + 24 * order)) || abort "order $order did not bring up its fields (see $SHOT)"
    for sum in "$@"; do
        type_into $(at "${EDIT1[0]}" "$y") "$sum"
        y=$((y + 24))
    done
    click $(at "${BUTTON4[@]}")
    move $(at $BARE_X $BARE_Y)
    poll 5 formula_drawn || abort "no formula after \"пуск\" (see $SHOT)"
}

window_title() { xdotool getwindowname "$WINDOW"; }
title_is() { [[ "$(window_title)" == "$1" ]]; }
