#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program used as a person uses it: in its own X server, clicked and
# typed into with xdotool, checked on screenshots at known pixels.
#
#   e2e.sh PROGRAM CLOSER SHOTS-DIR SCENARIO
#
# SCENARIO is one of: window topics solver keys dark marks high_contrast
# high_contrast_inverse high_contrast_settings note language arguments
# no_display unreachable_display lone_server dense. DESKTOP_ENTRY in the environment names
# the program's desktop entry; QT_PLATFORMS_DIR, the folder of Qt's platform
# plugins, and QT_WAYLAND_PLUGINS the files there that serve Wayland (":");
# XSETTINGS_MANAGER, the stand-in for a desktop's settings manager.
# Screenshots and the program's output stay in SHOTS-DIR. With ZELVAR_SCREENSHOT
# set, the solver scenario also writes the window with its drawn formula there;
# with ZELVAR_DENSE_SCREENSHOT, the dense one writes its definition view.
set -uo pipefail

PROGRAM=$1
CLOSER=$2
SHOTS=$3
SCENARIO=$4
mkdir -p "$SHOTS"
rm -f "$SHOTS/$SCENARIO"-*.png
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/places.sh"

# ---------------------------------------------------------------- window
scenario_window() {
    start_server
    start_program
    check "title as read by xdotool" "got \"$(window_title)\"" title_is "$TITLE_RU"
    local netname
    netname=$(xprop -id "$WINDOW" _NET_WM_NAME)
    check "_NET_WM_NAME is the title" "got: $netname" \
        test "$netname" = "_NET_WM_NAME(UTF8_STRING) = \"$TITLE_RU\""
    local class want
    class=$(xprop -id "$WINDOW" WM_CLASS)
    want=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP_ENTRY")
    check "WM_CLASS names the desktop entry's StartupWMClass" "got: $class; entry: \"$want\"" \
        test "$class" = "WM_CLASS(STRING) = \"zelvar\", \"$want\""
    check "window at 217,126" "at $WIN_X,$WIN_Y" test "$WIN_X,$WIN_Y" = "217,126"
    check "window 702 x 498" "size ${WIN_W}x$WIN_H" test "${WIN_W}x$WIN_H" = "702x498"
    local icons
    icons=$(xprop -id "$WINDOW" _NET_WM_ICON | grep -ao 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
    check "the window icon is the 150 x 113 picture" "icons: ${icons:-none}" grep -q 'Icon (150 x 113)' <<<"$icons"
    close_window_and_expect_exit
}

# ---------------------------------------------------------------- topics
# Rectangles (client x y w h) that tell the views apart, and how each looks in
# the view at start and after each topic button.
#                 name                               x   y   w  h  start  definition finite_sums solver
TOPIC_PROBES=(
    "right_of_the_cut_definition_picture             660 195 15 10 grey   paper      grey        grey"
    "below_the_cut_definition_picture                400 420 10  6 grey   paper      paper       grey"
    "inside_the_finite_sums_right_edge               596 296  6  8 paper  paper      paper       grey"
    "right_of_the_finite_sums                        618 296  6  8 paper  paper      grey        grey"
    "inside_Edit1_above_the_pictures                 256  66  6  4 grey   grey       grey        white"
    "inside_Edit2                                    256  92  6 10 paper  paper      paper       white"
    "vertical_scroll_bar_of_the_client_area          692 250  6 10 grey   other      grey        grey"
    "horizontal_scroll_bar_of_the_client_area        300 488 10  4 grey   other      grey        grey"
)

view_is() {
    local column=$1 probe name x y w h
    local -a f
    for probe in "${TOPIC_PROBES[@]}"; do
        read -ra f <<<"$probe"
        kind "$SHOT" "${f[1]}" "${f[2]}" "${f[3]}" "${f[4]}" "${f[column]}" || return 1
    done
}

check_view() {
    local view=$1 column=$2 probe
    local -a f
    for probe in "${TOPIC_PROBES[@]}"; do
        read -ra f <<<"$probe"
        if kind "$SHOT" "${f[1]}" "${f[2]}" "${f[3]}" "${f[4]}" "${f[column]}"; then
            pass "$view view: ${f[0]} is ${f[column]}"
        else
            fail "$view view: ${f[0]} (${f[1]},${f[2]} ${f[3]}x${f[4]}) should be ${f[column]}: $PATCH, grey is ($GREY); see $SHOT"
        fi
    done
}

await_view() {
    local name=$1 column=$2
    shot "$name"
    view_is "$column"
}

scenario_topics() {
    start_server
    start_program
    poll 5 await_view start 5
    check_view start 5
    local -a views=("definition ${BUTTON1[*]} 6" "finite_sums ${BUTTON2[*]} 7" "solver ${BUTTON3[*]} 8")
    local v
    for v in "${views[@]}"; do
        read -r name x y column <<<"$v"
        click "$x" "$y"
        poll 5 await_view "$name" "$column"
        check_view "$name" "$column"
    done
    close_window_and_expect_exit
}

# ---------------------------------------------------------------- solver
numerator_moved() {
    shot panned
    local before=$1
    formula_map "$SHOT"
    [[ "$(map_cells 0 368 0 32)" != "$before" ]]
}

check_bar() {
    local row=${MAP[34]} last
    last=$(awk -v s="$row" 'BEGIN { for (i = length(s); i > 0; i--) if (substr(s, i, 1) == "#") { print i - 1; exit } print -1 }')
    BAR_END=$last
    FORMULA_X_END=$((last - 5))
    log "     [$SCENARIO] bar row 34: ${row:0:12}... last dark column $last"
    check "the bar is long enough to stand under a numerator" "last dark column $last" test "$last" -ge 30
    check "the bar leaves out its end point, column 5, and everything left of it" \
        "columns 0-5 of row 34: '${row:0:6}'" all_white "${row:0:6}"
    local body=${row:6:$((last - 5))}
    check "the bar is black from column 6 to column $last" "row 34 columns 6-$last: '$body'" \
        all_dark "$body"
    check "nothing on row 34 right of the bar" "" all_white "${row:$((last + 1))}"
    check "row 33 is white" "row 33: '${MAP[33]}'" all_white "${MAP[33]}"
    check "row 35 is white" "row 35: '${MAP[35]}'" all_white "${MAP[35]}"
}

check_numerator() {
    local left
    left=$(map_cells 0 9 20 32)
    check "no ink left of column 10 on the numerator's main line (rows 20-32)" "cells: $left" all_white "$left"
    left=$(map_cells 10 12 20 32)
    check "the numerator's first text starts at column 10" "columns 10-12, rows 20-32: $left" any_dark "$left"
    local raised
    raised=$(map_cells 10 368 10 19)
    check "a raised power stands above the main line (rows 10-19)" "" any_dark "$raised"
    check "nothing above row 10" "" all_white "$(map_cells 0 368 0 9)"
}

check_denominator() {
    local r first=999 last=-1 i row
    for ((r = 37; r <= 49; r++)); do
        row=${MAP[r]}
        for ((i = 0; i < ${#row}; i++)); do
            [[ ${row:i:1} == "#" ]] || continue
            ((i < first)) && first=$i
            ((i > last)) && last=$i
        done
    done
    local centre=$(((first + last) / 2)) aim=$((FORMULA_X_END / 2))
    check "a denominator below the bar (rows 37-49)" "" test "$last" -ge 0
    check "the denominator is centred under the numerator" \
        "its ink spans columns $first-$last (centre $centre), numerator ends at $FORMULA_X_END (centre $aim)" \
        test $((centre - aim)) -le 8 -a $((aim - centre)) -le 8
    check "nothing below the denominator (rows 50-87)" "" all_white "$(map_cells 0 368 50 87)"
}

check_panned() {
    local -a before=("$@")
    local r shifted=0 same=0 bad=""
    for ((r = 0; r <= 32; r++)); do
        if [[ "${MAP[r]:0:368}" == "${before[r]:1:368}" && "${MAP[r]:368:1}" == "." ]]; then
            shifted=$((shifted + 1))
        else
            bad+=" $r"
        fi
    done
    check "every row of the numerator band moved one pixel left" "rows not shifted:$bad" test "$shifted" -eq 33
    bad=""
    for ((r = 33; r <= 87; r++)); do
        if [[ "${MAP[r]}" == "${before[r]}" ]]; then same=$((same + 1)); else bad+=" $r"; fi
    done
    check "the bar and the denominator did not move" "rows changed:$bad" test "$same" -eq 55
}

scenario_solver() {
    start_server
    start_program
    solve 2 1 5 14
    local solved=$SHOT
    if [[ -n "${ZELVAR_SCREENSHOT:-}" ]]; then
        convert "$solved" -crop "${WIN_W}x$WIN_H+$WIN_X+$WIN_Y" +repage "$ZELVAR_SCREENSHOT" &&
            log "     [$SCENARIO] window with its formula written to $ZELVAR_SCREENSHOT"
    fi
    formula_map "$solved"
    check_bar
    check_numerator
    check_denominator
    local -a before=("${MAP[@]}")
    click "${SCROLL_RIGHT_ARROW[@]}"
    if poll 5 numerator_moved "$(map_cells 0 368 0 32)"; then
        check_panned "${before[@]}"
    else
        fail "the numerator did not move after a click on the scroll bar's right arrow (see $SHOT)"
    fi
    close_window_and_expect_exit
}

# ---------------------------------------------------------------- keys
# Every copy of the formula from the keyboard alone: the key of each copy, and
# the copy menu that Shift+F10 and the Menu key open at the formula area on a
# focused button, chosen with the arrow keys and Enter; and the same menu
# opened by a right click on the formula area, its entry clicked. Needs
# xclip.
CUBES_TEXT="(72n^2 + 144n^3 + 72n^4) / 288"
CUBES_LATEX='\frac{72n^{2} + 144n^{3} + 72n^{4}}{288}'
CUBES_REDUCED="(n^2 + 2n^3 + n^4) / 4"
# The menu's first entry, right of and below the formula area's centre, where
# the area itself is blank.
MENU_PROBE=($((FORMULA_X + 204)) $((FORMULA_Y + 46)) 100 16)
clipboard_is() { [[ "$(xclip -o -selection clipboard 2>/dev/null)" == "$1" ]]; }
set_clipboard() { printf '%s' "$1" | xclip -i -selection clipboard; }
# check_clipboard DESCRIPTION WANT: waits for the clipboard to hold WANT and
# reports, with what it holds in the end where it does not.
check_clipboard() {
    if poll 5 clipboard_is "$2"; then
        pass "$1"
    else
        fail "$1: the clipboard holds \"$(xclip -o -selection clipboard 2>/dev/null)\""
    fi
}
# The dark pixels where the menu's first entry would be, in MENU_DARK; the
# shot and the patch stay in SHOT and PATCH for the report.
measure_menu() {
    shot menu
    PATCH=$(patch "$SHOT" "${MENU_PROBE[@]}")
    local dark=${PATCH#*dark=}
    MENU_DARK=${dark%% *}
}
menu_open() { measure_menu && ((MENU_DARK > 20)); }
menu_closed() { measure_menu && ((MENU_DARK == 0)); }

scenario_keys() {
    start_server
    start_program
    solve 4 1 9 36 100 225 # «пуск», clicked, keeps the focus
    if menu_closed; then
        pass "the formula area is blank where the menu will open"
    else
        fail "the formula area is blank where the menu will open: $PATCH (see $SHOT)"
    fi

    local keys want
    for keys in "ctrl+shift+c|$CUBES_TEXT" "ctrl+shift+l|$CUBES_LATEX" "ctrl+shift+r|$CUBES_REDUCED"; do
        want=${keys#*|}
        set_clipboard before
        press "${keys%%|*}"
        check_clipboard "${keys%%|*} copies $want" "$want"
    done

    # The second entry by Shift+F10, the third by the Menu key.
    local open entry=2
    for open in shift+F10 Menu; do
        set_clipboard before
        press "$open"
        if poll 5 menu_open; then
            pass "$open opens the copy menu at the formula area"
            press $(printf 'Down %.0s' $(seq "$entry")) Return
            want=$([[ $entry == 2 ]] && echo "$CUBES_LATEX" || echo "$CUBES_REDUCED")
            check_clipboard "entry $entry of the menu, chosen by keys, copies $want" "$want"
            poll 5 menu_closed || fail "the menu stayed open after Enter (see $SHOT)"
        else
            fail "$open opened no menu at the formula area (see $SHOT, $PATCH)"
        fi
        entry=3
    done

    # A right click at the area's centre opens the menu there, at the
    # pointer; a click on the first entry copies the formula.
    set_clipboard before
    right_click $((FORMULA_X + FORMULA_W / 2)) $((FORMULA_Y + FORMULA_H / 2))
    if poll 5 menu_open; then
        pass "a right click on the formula area opens the copy menu at the pointer"
        click $((MENU_PROBE[0] + MENU_PROBE[2] / 2)) $((MENU_PROBE[1] + MENU_PROBE[3] / 2))
        check_clipboard "the menu's first entry, clicked, copies $CUBES_TEXT" "$CUBES_TEXT"
        poll 5 menu_closed || fail "the menu stayed open after its entry was clicked (see $SHOT)"
    else
        fail "a right click on the formula area opened no menu at the pointer (see $SHOT, $PATCH)"
    fi
    close_window_and_expect_exit
}

# ---------------------------------------------------------------- dark
# A dark desktop: Qt's gtk3 platform theme with Adwaita:dark, whose palette
# keeps the tooltip's light ground but makes the window text light and its
# fields a shade off the window. The note's text, an unselected radio
# button's circle, the fields' edges and the focus rings are measured on the
# screen against their grounds, as legibility guidelines measure contrast.
# Needs qt6-gtk-platformtheme and gnome-themes-extra.
contrasts() {
    convert "$1" -depth 8 "$TMP_DIR/contrast.ppm"
    # -B: importing contrast.py leaves no compiled copy in the source tree.
    PYTHONPATH="$(dirname "$0")" python3 -B - "$TMP_DIR/contrast.ppm" "$WIN_X" "$WIN_Y" <<'PY'
import sys
from contrast import contrast, read_ppm
pixel = read_ppm(sys.argv[1])
left, top = int(sys.argv[2]), int(sys.argv[3])
def at(x, y):
    return pixel(left + x, top + y)
window = at(150, 450)
note = at(194, 274)
text = max(contrast(at(x, y), note) for x in range(26, 207) for y in range(202, 279))
circle = [contrast(at(x, y), window) for x in range(40, 56) for y in range(400, 417)]
print("window=#%02x%02x%02x note=#%02x%02x%02x text=%.2f circle=%.2f circle_pixels=%d"
      % (window + note + (text, max(circle), sum(c >= 3 for c in circle))))
PY
}
figure() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p" <<<" $CONTRASTS"; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }
note_ground_shown() { shot dark; kind "$SHOT" "${NOTE_INSIDE[@]}" other; }

scenario_dark() {
    start_server
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
    GREY_MIN=1
    start_program
    check "the window takes the dark theme's colour" "grey $GREY" test "${GREY%% *}" -lt 100
    move $BARE_X $BARE_Y
    move "${BUTTON3[@]}"
    poll 5 note_ground_shown || abort "the note did not show (see $SHOT)"
    CONTRASTS=$(contrasts "$SHOT")
    log "     [$SCENARIO] $CONTRASTS"
    check "the note's text reads on its ground at 4.5:1 or more" "$CONTRASTS" at_least "$(figure text)" 4.5
    check "an unselected radio button's circle stands out from the window at 3:1 or more" "$CONTRASTS" \
        at_least "$(figure circle)" 3
    check "a ring's worth of the circle's pixels stand out at 3:1" "$CONTRASTS" at_least "$(figure circle_pixels)" 20
    marks_stand_out
    close_window_and_expect_exit
}

# Edges and focus rings on the screen, in the solver view: an edit field's
# edge against the window just outside it, and the rings of a field and of a
# button focused by a click, against the same pixels unfocused and against
# their neighbours (contrast.py).
CONTRAST="python3 $(dirname "$0")/contrast.py"
ppm() { convert "$1" -depth 8 "${1%.png}.ppm" && printf '%s' "${1%.png}.ppm"; }
measure() { # KIND NAME X Y W H: contrast.py's figures for a client rectangle
    local kind=$1 name=$2
    shift 2
    local -a place=($((WIN_X + $1)) $((WIN_Y + $2)) "$3" "$4")
    if [[ $kind == edge ]]; then
        $CONTRAST edge "$(ppm "$SHOT")" "${place[@]}"
    else
        $CONTRAST ring "$(ppm "$SHOT")" "$PLAIN" "${place[@]}"
    fi
}
FIGURES=""
ring_shown() { # NAME X Y W H PIXELS: a ring of PIXELS or more on a fresh shot
    shot "ring-$1"
    FIGURES=$(measure ring "$@")
    at_least "$(sed -n 's/.*ring=\([0-9]*\).*/\1/p' <<<"$FIGURES")" "$6"
}
mark_figure() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" <<<"$FIGURES"; }
check_ring() { # NAME X Y W H PIXELS
    local name=$1 pixels=$6
    poll 5 ring_shown "$@" || fail "no ring of $pixels pixels round the focused $name (see $SHOT): $FIGURES"
    log "     [$SCENARIO] $name focused: $FIGURES"
    check "the focused $name's ring stands out by 3:1 from its unfocused pixels" "$FIGURES" \
        at_least "$(mark_figure ring)" "$pixels"
    check "the focused $name's ring stands out by 3:1 from what lies next to it" "$FIGURES" \
        at_least "$(mark_figure ring_around)" "$pixels"
}
# «пуск» once it shows, in any palette: its caption and edge are not all of
# the window's colour.
start_button_shown() {
    shot fields
    kind "$SHOT" 32 336 161 25 grey
    (($? == 1))
}
# The pixels of a ring two pixels wide along the inside of a W x H rectangle
# (a button's inside its frame, a radio button's round its caption).
two_pixel_ring() { echo $((4 * ($1 + $2) - 16)); }
marks_stand_out() {
    click "${BUTTON3[@]}"
    poll 5 start_button_shown || abort "the solver view did not open (see $SHOT)"
    move $BARE_X $BARE_Y
    shot marks-plain
    PLAIN=$(ppm "$SHOT")
    local field
    for field in "Edit2 240 88" "Edit21 192 312"; do
        read -r name x y <<<"$field"
        FIGURES=$(measure edge "$name" "$x" "$y" 25 21)
        log "     [$SCENARIO] $name's edge: $FIGURES"
        check "$name's edge stands out by 3:1 from the window all round" "$FIGURES" \
            test "$(mark_figure edge_standing_out)" = "$(mark_figure edge_pixels)"
    done
    click "${EDIT2[@]}"
    move $BARE_X $BARE_Y
    check_ring Edit2 240 88 25 21 "$(two_pixel_ring 25 21)"
    click "${BUTTON4[@]}"
    move $BARE_X $BARE_Y
    check_ring Button4 32 336 161 25 "$(two_pixel_ring 155 19)"
    # A click on the selected radio button only focuses it.
    click "${RADIO_RU[@]}"
    move $BARE_X $BARE_Y
    check_ring RadioButton2 40 376 41 17 "$(two_pixel_ring 23 17)"
}

# ---------------------------------------------------------------- marks
# The same edges and rings in the desktop's usual light palette.
scenario_marks() {
    start_server
    start_program
    marks_stand_out
    close_window_and_expect_exit
}

# ---------------------------------------------------------------- high contrast
# GTK's HighContrast and HighContrastInverse through Qt's gtk3 theme, which
# gives its default palette under both: the window takes a high-contrast
# palette of its own, black on white or white on black. Its captions read
# at 7:1 or more on their grounds, its edges and focus rings stand out at
# 3:1 or more; the pictures of the pages stay as they are.
high_contrast() { # THEME GROUND [settings]: the window's colour, one channel's value
    local theme=$1 ground=$2
    start_server
    export QT_QPA_PLATFORMTHEME=gtk3
    if [[ ${3:-} == settings ]]; then
        # Named by the desktop's settings manager, as GNOME's or Xfce's names it.
        unset GTK_THEME
        "$XSETTINGS_MANAGER" "$theme" >"$TMP_DIR/xsettings" 2>&1 &
        poll 10 grep -q ready "$TMP_DIR/xsettings" || abort "the settings manager did not start: $(cat "$TMP_DIR/xsettings")"
    else
        export GTK_THEME=$theme
    fi
    # The window's ground, all channels GROUND.
    painted() { shot started; [[ "$(pixel "$SHOT" $BARE_X $BARE_Y)" == "$ground $ground $ground" ]] && GREY="$ground $ground $ground"; }
    poll_painted_or_say() { poll 10 painted || abort "the window's ground never became ($ground $ground $ground) under $theme (see $SHOT: $(pixel "$SHOT" $BARE_X $BARE_Y))"; }
    "$PROGRAM" >"$SHOTS/$SCENARIO.program.log" 2>&1 &
    PROGRAM_PID=$!
    poll 20 find_window || abort "no visible window of the program appeared"
    read_window_place
    poll_painted_or_say
    pass "under $theme the window stands on ($GREY)"
    # Each caption's rectangle, and a ground pixel above its letters.
    local texts="Button1 32 80 161 25 112 84" text figures
    texts+=";Button2 32 120 161 25 112 124;Ru 56 376 20 17 78 376"
    IFS=';' read -ra texts <<<"$texts"
    for text in "${texts[@]}"; do
        read -r name x y w h gx gy <<<"$text"
        figures=$($CONTRAST text "$(ppm "$SHOT")" $((WIN_X + x)) $((WIN_Y + y)) "$w" "$h" $((WIN_X + gx)) $((WIN_Y + gy)))
        log "     [$SCENARIO] $name: $figures"
        check "$name's caption reads at 7:1 or more" "$figures" at_least "$(sed -n 's/.*text=\([0-9.]*\).*/\1/p' <<<"$figures")" 7
    done
    check "the definition page stays as it is: white paper" "$(pixel "$SHOT" 630 80)" test "$(pixel "$SHOT" 630 80)" = "255 255 255"
    marks_stand_out
    close_window_and_expect_exit
}
scenario_high_contrast() { high_contrast HighContrast 255; }
scenario_high_contrast_inverse() { high_contrast HighContrastInverse 0; }
scenario_high_contrast_settings() { high_contrast HighContrast 255 settings; }

# ---------------------------------------------------------------- note
# The note's own colour, sampled where no text of it stands.
NOTE_INSIDE=(150 268 55 10)
note_colour() { patch "$1" "${NOTE_INSIDE[@]}"; }
note_shown() {
    local p
    p=$(note_colour "$SHOT")
    local total white grey first
    total=$(sed -n 's/.*total=\([0-9]*\).*/\1/p' <<<"$p")
    grey=$(sed -n 's/.*grey=\([0-9]*\).*/\1/p' <<<"$p")
    white=$(sed -n 's/.*white=\([0-9]*\).*/\1/p' <<<"$p")
    NOTE_SEEN="$p"
    # One flat colour that is neither the window's grey nor white.
    [[ $grey -eq 0 && $white -eq 0 ]] || return 1
    [[ "$(convert "$SHOT" -crop "${NOTE_INSIDE[2]}x${NOTE_INSIDE[3]}+$((WIN_X + NOTE_INSIDE[0]))+$((WIN_Y + NOTE_INSIDE[1]))" \
        +repage -format %k info:)" == 1 ]]
}
note_hidden() { kind "$SHOT" "${NOTE_PROBE[@]}" grey && kind "$SHOT" "${NOTE_INSIDE[@]}" grey; }

now() { date +%s.%N; }
# await_note shown|hidden TIMEOUT NAME: screenshots until the note is in that
# state. The change happened between AWAIT_LO (the start of the screenshot
# before, which still saw the other state) and AWAIT_HI (the end of this one).
await_note() {
    local want=$1 name=$3 start a b deadline
    start=$(now)
    AWAIT_LO=$start
    deadline=$(awk -v s="$start" -v t="$(seconds "$2")" 'BEGIN { printf "%.3f", s + t }')
    while true; do
        a=$(now)
        shot "$name"
        b=$(now)
        if "note_$want"; then
            AWAIT_HI=$b
            return 0
        fi
        AWAIT_LO=$a
        awk -v n="$b" -v d="$deadline" 'BEGIN { exit !(n > d) }' && return 1
        sleep 0.05
    done
}
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
less() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

scenario_note() {
    start_server
    start_program
    move $BARE_X $BARE_Y
    shot start
    check "the note is hidden at start" "note area: $(patch "$SHOT" "${NOTE_PROBE[@]}")" note_hidden

    move "${BUTTON3[@]}"
    local moved
    moved=$(now)
    if await_note shown 3 shown; then
        pass "the note shows when the pointer is on \"Для продвинутых\" (colour: ${NOTE_SEEN#*first=})"
        local box
        box=$(patch "$SHOT" 26 202 181 77)
        check "the note's box fills its place, 185 x 81 at 24,200" "$box" \
            test "$(sed -n 's/.*grey=\([0-9]*\).*/\1/p' <<<"$box")" -eq 0
    else
        abort "the note did not show within 3 s of the pointer reaching Button3: ${NOTE_SEEN:-} (see $SHOT)"
    fi

    move $BARE_X $BARE_Y
    moved=$(now)
    if await_note hidden 3 left; then
        check "the note hides at the next tick after the pointer left onto bare background" \
            "hidden at the earliest $(elapsed "$moved" "$AWAIT_LO") s after the move" \
            less "$(elapsed "$moved" "$AWAIT_LO")" "$(seconds 1.2)"
    else
        fail "the note still shows 3 s after the pointer left onto bare background (see $SHOT)"
    fi

    move "${BUTTON3[@]}"
    if ! await_note shown 3 again; then
        abort "the note did not show again after the pointer passed over bare background (see $SHOT)"
    fi
    pass "the note shows again after the pointer passed over bare background"
    local shown_lo=$AWAIT_LO shown_hi=$AWAIT_HI
    if await_note hidden 7 rested; then
        local shortest longest
        shortest=$(elapsed "$shown_hi" "$AWAIT_LO")
        longest=$(elapsed "$shown_lo" "$AWAIT_HI")
        log "     [$SCENARIO] with the pointer resting, the note was shown between $shortest and $longest s"
        check "resting on the button, the note is gone at most 5 s after showing" \
            "shown at least $shortest s" less "$shortest" "$(seconds 5)"
        check "resting on the button, the note stays for more than 3 s" \
            "shown at most $longest s" less 3 "$longest"
    else
        fail "with the pointer resting on the button, the note still shows 7 s after showing (see $SHOT)"
    fi

    # Spent: moves on the button alone do not bring it back. A note they
    # showed would still stand once the program has handled a later click
    # (the language switch, whose title shows that it has), for it stays
    # more than two ticks.
    move $((BUTTON3[0] + 10)) "${BUTTON3[1]}"
    move "${BUTTON3[@]}"
    click "${RADIO_EN[@]}"
    poll 3 title_is "$TITLE_EN" || abort "the title did not follow \"En\" (see $SHOT)"
    shot spent
    check "the spent note stays hidden while the pointer moves on the button" \
        "note area: $(patch "$SHOT" "${NOTE_PROBE[@]}") (see $SHOT)" note_hidden
    close_window_and_expect_exit
}

# ---------------------------------------------------------------- language
differs() { [[ "$(differing_pixels "$1" "$2")" =~ ^[1-9][0-9]*$ ]]; }
button1_crop() { convert "$1" -crop "161x25+$((WIN_X + 32))+$((WIN_Y + 80))" +repage "$2"; }

scenario_language() {
    start_server
    start_program
    shot ru
    button1_crop "$SHOT" "$TMP_DIR/button1-ru.png"
    click "${RADIO_EN[@]}"
    poll 3 title_is "$TITLE_EN"
    check "after \"En\" the title is \"$TITLE_EN\"" "got \"$(window_title)\"" title_is "$TITLE_EN"
    local netname
    netname=$(xprop -id "$WINDOW" _NET_WM_NAME)
    check "_NET_WM_NAME follows" "got: $netname" test "$netname" = "_NET_WM_NAME(UTF8_STRING) = \"$TITLE_EN\""
    shot en
    button1_crop "$SHOT" "$TMP_DIR/button1-en.png"
    check "Button1's caption is redrawn" "Button1 looks the same (see $SHOT)" \
        differs "$TMP_DIR/button1-ru.png" "$TMP_DIR/button1-en.png"
    click "${RADIO_RU[@]}"
    poll 3 title_is "$TITLE_RU"
    check "after \"Ru\" the title is Russian again" "got \"$(window_title)\"" title_is "$TITLE_RU"
    close_window_and_expect_exit
}

# ---------------------------------------------------------------- arguments
# The program takes no command line: Qt's own options change nothing.
scenario_arguments() {
    start_server
    start_program
    shot plain
    convert "$SHOT" -crop "${WIN_W}x${WIN_H}+$WIN_X+$WIN_Y" +repage "$TMP_DIR/plain.png"
    close_window_and_expect_exit

    # -platform offscreen would take the window off the screen.
    start_program -reverse -qwindowtitle X --help -platform offscreen
    check "with arguments the title is still the stored one" "got \"$(window_title)\"" title_is "$TITLE_RU"
    check "with arguments the window is at 217,126, 702 x 498" "at $WIN_X,$WIN_Y size ${WIN_W}x$WIN_H" \
        test "$WIN_X,$WIN_Y ${WIN_W}x$WIN_H" = "217,126 702x498"
    shot arguments
    convert "$SHOT" -crop "${WIN_W}x${WIN_H}+$WIN_X+$WIN_Y" +repage "$TMP_DIR/arguments.png"
    check "with arguments the window looks as without them, not mirrored" \
        "$(differing_pixels "$TMP_DIR/plain.png" "$TMP_DIR/arguments.png") pixels differ (see $SHOT)" \
        same_pixels "$TMP_DIR/plain.png" "$TMP_DIR/arguments.png"
    close_window_and_expect_exit
}

# ---------------------------------------------------------------- no display
scenario_no_display() {
    local status
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= timeout 20 "$PROGRAM" \
        >"$SHOTS/$SCENARIO.stdout" 2>"$SHOTS/$SCENARIO.stderr"
    status=$?
    local err
    err=$(cat "$SHOTS/$SCENARIO.stderr")
    check "without a display the program fails" "status $status" test "$status" -ne 0
    check "without a display the program ends by itself, not by a signal" "status $status" test "$status" -lt 124
    check "it says so in one line" "stderr: $err" test "$(wc -l <"$SHOTS/$SCENARIO.stderr")" -eq 1
    check "the line names xvfb-run" "stderr: $err" grep -q xvfb-run "$SHOTS/$SCENARIO.stderr"
}

# ---------------------------------------------------------------- unreachable display
# WITHOUT_WAYLAND_PLUGIN COMMAND...: runs the command where Qt's platform
# plugins are those installed but for the Wayland ones (QT_WAYLAND_PLUGINS,
# the files of those that serve Wayland, as Qt finds them), as on a machine
# without qt6-wayland: a private mount namespace shows a copy of the folder
# over the folder itself, wherever Qt looks for it. Each step execs the next,
# so the command keeps the process id it was started with.
hide_wayland_plugin() {
    local copy=$TMP_DIR/platforms-without-wayland plugin
    local -a plugins
    mkdir -p "$copy"
    cp -a "$QT_PLATFORMS_DIR"/. "$copy"/
    IFS=: read -ra plugins <<<"${QT_WAYLAND_PLUGINS:-}"
    for plugin in "${plugins[@]}"; do rm -f "$copy/${plugin##*/}"; done
    WITHOUT_WAYLAND_PLUGIN=(unshare --mount)
    [[ $(id -u) -eq 0 ]] || WITHOUT_WAYLAND_PLUGIN+=(--map-root-user)
    WITHOUT_WAYLAND_PLUGIN+=(sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh "$copy" "$QT_PLATFORMS_DIR")
}

# The displays that Qt cannot open: each gives one line naming what is
# missing and status 2, not Qt's abort.
#            name                 | environment (beside no DISPLAY)         | the line names
UNREACHABLE=(
    "wayland_display_not_there|WAYLAND_DISPLAY=wayland-nonexistent|Wayland display \"wayland-nonexistent\""
    "wayland_platform_no_compositor|QT_QPA_PLATFORM=wayland|Wayland display \"wayland-0\""
    "wayland_session_no_runtime_dir|QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=|XDG_RUNTIME_DIR is not set"
    "wayland_session_without_plugin|WAYLAND_DISPLAY=wayland-0 plugin=hidden|install qt6-wayland"
)

scenario_unreachable_display() {
    [[ -d ${QT_PLATFORMS_DIR:-} ]] || abort "QT_PLATFORMS_DIR names no folder of Qt's platform plugins"
    # A runtime folder of its own, where no compositor of the machine is found.
    mkdir -m 700 "$TMP_DIR/runtime"
    hide_wayland_plugin
    local row name assignments names status err
    local -a run
    for row in "${UNREACHABLE[@]}"; do
        IFS='|' read -r name assignments names <<<"$row"
        run=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$TMP_DIR/runtime")
        [[ $assignments == *plugin=hidden* ]] && run=("${WITHOUT_WAYLAND_PLUGIN[@]}" "${run[@]}")
        read -ra assignments <<<"${assignments/plugin=hidden/}"
        "${run[@]}" "${assignments[@]}" timeout 20 "$PROGRAM" >"$SHOTS/$SCENARIO.$name.stdout" 2>"$SHOTS/$SCENARIO.$name.stderr"
        status=$?
        err=$(cat "$SHOTS/$SCENARIO.$name.stderr")
        check "$name: status 2" "status $status, stderr: $err" test "$status" -eq 2
        check "$name: one line" "stderr: $err" test "$(wc -l <"$SHOTS/$SCENARIO.$name.stderr")" -eq 1
        check "$name: the line names $names" "stderr: $err" grep -qF "$names" "$SHOTS/$SCENARIO.$name.stderr"
        check "$name: the line names xvfb-run" "stderr: $err" grep -q "xvfb-run" "$SHOTS/$SCENARIO.$name.stderr"
    done

    # A Wayland session without the plugin but with an X display: the window
    # opens there, and Qt has nothing to warn about.
    start_server
    "${WITHOUT_WAYLAND_PLUGIN[@]}" env WAYLAND_DISPLAY=wayland-nonexistent XDG_SESSION_TYPE=wayland \
        XDG_RUNTIME_DIR="$TMP_DIR/runtime" "$PROGRAM" >"$SHOTS/$SCENARIO.program.log" 2>&1 &
    PROGRAM_PID=$!
    poll 20 find_window || abort "without the Wayland plugin the window did not open on X11 (see $SHOTS/$SCENARIO.program.log)"
    check "without the Wayland plugin the window opens on X11 without a word" \
        "output: $(cat "$SHOTS/$SCENARIO.program.log")" test ! -s "$SHOTS/$SCENARIO.program.log"
    close_window_and_expect_exit
}

# ---------------------------------------------------------------- lone server
# An X server with no other client, as xvfb-run gives: the program must start
# every time, although the server resets whenever its last client leaves.
program_connected() { find "/proc/$PROGRAM_PID/fd" -lname 'socket:*' 2>/dev/null | grep -q .; }

scenario_lone_server() {
    start_server lone
    local run started=0
    for run in $(seq 1 12); do
        "$PROGRAM" >"$SHOTS/$SCENARIO.$run.log" 2>&1 &
        PROGRAM_PID=$!
        # Only once the program is connected (its first socket is the X
        # connection) may other clients come and go: before, the last one to
        # leave would reset the server under the program's start.
        if poll 20 program_connected && poll 20 find_window; then
            started=$((started + 1))
            close_window_and_expect_exit
        else
            fail "start $run on a lone server showed no window (see $SHOTS/$SCENARIO.$run.log)"
            kill "$PROGRAM_PID" 2>/dev/null
            wait "$PROGRAM_PID" 2>/dev/null
        fi
        PROGRAM_PID=""
    done
    check "every start showed its window" "$started of 12" test "$started" -eq 12
}

# ---------------------------------------------------------------- dense
# On a screen of twice the density (QT_SCALE_FACTOR=2) the layout doubles as
# one, and the definition picture is shown in its 2x rendering's own pixels,
# not as the 1x picture enlarged. Coordinates here are device pixels.
PICTURES=$(cd "$(dirname "$0")/../../resources" && pwd)
PAGE_PROBE=(416 144 880 720) # the top-left of the shown page, inside the client area
# The page's blank top margin, right of where the picture is cut at start.
definition_opened() { shot definition; kind "$SHOT" 1300 144 60 8 white; }
# differing SHOT PICTURE: how many of the probe's pixels differ from the
# picture's own at the same place, beyond JPEG decoders' rounding.
differing() {
    convert "$1" -crop "${PAGE_PROBE[2]}x${PAGE_PROBE[3]}+$((WIN_X + PAGE_PROBE[0]))+$((WIN_Y + PAGE_PROBE[1]))" \
        +repage "$TMP_DIR/shown.png"
    convert "$2" -crop "${PAGE_PROBE[2]}x${PAGE_PROBE[3]}+0+0" +repage "$TMP_DIR/own.png"
    differing_pixels "$TMP_DIR/shown.png" "$TMP_DIR/own.png" 2%
}
scenario_dense() {
    # The window at twice its size and place reaches to 1838 x 1248.
    XVFB_SCREEN=2000x1400x24 start_server
    export QT_SCALE_FACTOR=2
    BARE_X=$((2 * BARE_X)) BARE_Y=$((2 * BARE_Y))
    start_program
    check "the window is twice its stored size" "${WIN_W}x$WIN_H" test "${WIN_W}x$WIN_H" = 1404x996
    click $((2 * BUTTON1[0])) $((2 * BUTTON1[1]))
    poll 5 definition_opened || abort "the definition picture did not open whole (see $SHOT)"
    if [[ -n "${ZELVAR_DENSE_SCREENSHOT:-}" ]]; then
        convert "$SHOT" -crop "${WIN_W}x$WIN_H+$WIN_X+$WIN_Y" +repage "$ZELVAR_DENSE_SCREENSHOT" &&
            log "     [$SCENARIO] the definition view written to $ZELVAR_DENSE_SCREENSHOT"
    fi
    local own enlarged total=$((PAGE_PROBE[2] * PAGE_PROBE[3]))
    own=$(differing "$SHOT" "$PICTURES/definition@2x.jpg")
    convert "$PICTURES/definition.jpg" -filter point -resize 200% "$TMP_DIR/enlarged.png"
    enlarged=$(differing "$SHOT" "$TMP_DIR/enlarged.png")
    log "     [$SCENARIO] pixels unlike the 2x picture: $own, unlike the 1x enlarged: $enlarged of $total"
    check "the page shows the 2x picture's own pixels" "$own of $total differ" test "$own" -le $((total / 1000))
    check "the page is not the 1x picture enlarged" "$enlarged of $total differ" test "$enlarged" -gt $((total / 20))
    close_window_and_expect_exit
}

case $SCENARIO in
window | topics | solver | keys | dark | marks | high_contrast | high_contrast_inverse | high_contrast_settings | note | language | \
    arguments | no_display | unreachable_display | lone_server | dense) "scenario_$SCENARIO" ;;
*) abort "no scenario \"$SCENARIO\"" ;;
esac

if [[ $FAILURES -gt 0 ]]; then
    log "$FAILURES check(s) failed in $SCENARIO; screenshots in $SHOTS"
    exit 1
fi
log "all checks of $SCENARIO passed"
