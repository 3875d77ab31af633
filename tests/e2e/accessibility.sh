#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window as a screen reader reads it: the built program on a D-Bus session
# bus and an AT-SPI registry of its own, in a private X server, its accessible
# tree read with pyatspi at start, after a topic button, after a solve and
# after "En"; a real screen reader (Orca, its speech logged, not spoken)
# following a user who solves from the keyboard alone, and one who reviews
# the window flat as a page, the solver view and the formula show; and the
# places the bus reports at QT_SCALE_FACTOR 1, 1.25 and 2, against the X
# server's and the stored layout's, a caret's character's too.
#
#   accessibility.sh PROGRAM CLOSER SHOTS-DIR
set -uo pipefail

# The bus, and the AT-SPI launcher and registry it starts on demand, get a
# home of their own, so that nothing of the desktop's settings is read or
# written; dbus-run-session ends the bus with the scenario, and they follow.
if [[ -z "${ZELVAR_E2E_OWN_BUS:-}" ]]; then
    home=$(mktemp -d "${TMPDIR:-/tmp}/zelvar-a11y.XXXXXX")
    mkdir -m 700 "$home/runtime"
    env ZELVAR_E2E_OWN_BUS=1 HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
        XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" GSETTINGS_BACKEND=memory \
        dbus-run-session -- bash "$0" "$@"
    status=$?
    rm -rf "$home"
    exit $status
fi

PROGRAM=$1
CLOSER=$2
SHOTS=$3
SCENARIO=accessibility
mkdir -p "$SHOTS"
rm -f "$SHOTS/$SCENARIO"-*.png
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/places.sh"
READER=$(dirname "$0")/accessible_tree.py

# The launcher of the accessibility bus, started by the first call to it; it
# goes with the session bus, and is ended here too should that fail.
LAUNCHER_PID=""
cleanup_bus() {
    if [[ -n "$LAUNCHER_PID" ]] && kill -0 "$LAUNCHER_PID" 2>/dev/null; then
        kill "$LAUNCHER_PID" 2>/dev/null
    fi
}
trap 'stop_reader; cleanup; cleanup_bus' EXIT

# As a screen reader does on start: tell the desktop one is running, which
# toolkits read to decide whether to serve the accessibility bus. The
# launcher is asked which switch its org.a11y.Status offers: the screen
# reader's own (ScreenReaderEnabled), or else the general one (IsEnabled),
# which is all that later at-spi2-core releases keep.
announce_screen_reader() {
    local description switch answer
    description=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Introspectable.Introspect 2>&1) ||
        abort "no AT-SPI bus launcher answered on the session bus (is at-spi2-core installed?): $description"
    local offered
    offered=$(sed -n '/<interface name="org.a11y.Status">/,/<\/interface>/s/.*<property[^>]* name="\([^"]*\)".*/\1/p' \
        <<<"$description" | paste -sd ' ')
    for switch in ScreenReaderEnabled IsEnabled ""; do
        [[ " $offered " == *" $switch "* ]] && break
    done
    [[ -n $switch ]] ||
        abort "the AT-SPI bus launcher offers no switch in org.a11y.Status (properties: ${offered:-none})"
    answer=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:"$switch" variant:boolean:true 2>&1) ||
        abort "the AT-SPI bus launcher did not take org.a11y.Status.$switch = true: $answer"
    log "     [$SCENARIO] the accessibility bus switched on by org.a11y.Status.$switch"
    LAUNCHER_PID=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus | awk '/uint32/ { print $2 }')
}

# TREE: one line for each accessible object,
# role|name|showing or hidden|description|x,y,width,height|labelled by.
read_tree() {
    TREE=$(timeout "$(seconds 20)" /usr/bin/python3 "$READER" zelvar 2>>"$SHOTS/$SCENARIO.reader.log")
}
# tree_has LINE: whether the tree holds a line of those first fields ("*" for
# any value). A hidden object is either told hidden or left out of the tree:
# "role|name|hidden" holds while no such object is showing.
tree_has() {
    awk -F'|' -v want="$1" '
        BEGIN { n = split(want, w, "|"); hidden = w[3] == "hidden"; if (hidden) w[3] = "showing" }
        { hit = 1; for (i = 1; i <= n; i++) if (w[i] != "*" && $i != w[i]) hit = 0; if (hit) found = 1 }
        END { exit hidden ? found : !found }' <<<"$TREE"
}
tree_has_all() {
    local line
    for line in "$@"; do tree_has "$line" || return 1; done
}
read_tree_until() {
    read_tree && tree_has_all "$@"
}
count_role() { awk -F'|' -v r="$1" '$1 == r { n++ } END { print n + 0 }' <<<"$TREE"; }
named_fillers() { awk -F'|' '$1 == "filler" && $2 != ""' <<<"$TREE"; }

# await_and_check STATE TIMEOUT EXPECTED...: waits until the tree holds every
# expected line (its first fields, "*" for any value), then reports each one.
await_and_check() {
    local state=$1 timeout=$2 line
    shift 2
    poll "$timeout" read_tree_until "$@"
    printf '%s\n' "$TREE" >"$SHOTS/$SCENARIO-$state.tree"
    for line in "$@"; do
        check "$state: $line" "not in the tree (see $SHOTS/$SCENARIO-$state.tree)" tree_has "$line"
    done
}

# The screen reader: Orca with each utterance logged, through a speech system
# that says nothing (silent_speech.py), as flat review is logged only while
# speech is on. It reads its settings from a folder of its own, so the
# defaults hold but for that system. Its log is a terminal (script), to which
# it writes each line as it goes, where a file would keep the last lines of a
# step in its buffer.
ORCA_LOG=$SHOTS/$SCENARIO.orca.log
ORCA_PID=""
SCRIPT_PID=""
start_reader() {
    rm -f "$ORCA_LOG"
    SPEECH_MARK=0
    mkdir -p "$HOME/orca"
    export PYTHONPATH=$(cd "$(dirname "$0")" && pwd)${PYTHONPATH:+:$PYTHONPATH}
    # Orca 48 and later take the system as an option; older ones from their
    # settings.
    local speech="--enable speech"
    if orca --help 2>/dev/null | grep -q -- --speech-system; then
        speech="--enable speech --speech-system silent_speech"
    else
        local settings='"speechServerFactory": "silent_speech", "enableSpeech": true'
        printf '%s\n' "{\"general\": {$settings, \"startingProfile\": [\"Default\", \"default\"]}," \
            "\"profiles\": {\"default\": {\"profile\": [\"Default\", \"default\"], $settings}}," \
            "\"pronunciations\": {}, \"keybindings\": {}}" >"$HOME/orca/user-settings.conf"
    fi
    # Orca will not start while another Orca of the same user runs, and it
    # looks for one among all the user's processes: on a machine that runs
    # two suites at once (one in a system of its own, whose processes the
    # machine's own list shows) the other suite's reader may be running.
    # Then it waits for that one to end, and tries again should yet another
    # have started in between.
    local attempt
    for attempt in 1 2 3; do
        poll 300 no_other_reader || abort "another Orca of this user ran for the whole wait"
        script --quiet --flush --command "exec orca $speech --user-prefs '$HOME/orca' --debug-file /dev/stdout" \
            "$ORCA_LOG" </dev/null >/dev/null 2>"$SHOTS/$SCENARIO.orca.err" &
        SCRIPT_PID=$!
        # It listens once it has asked the registry for the focus events.
        poll 30 reader_listens_or_ended
        reader_listens && break
        wait "$SCRIPT_PID" 2>/dev/null
        SCRIPT_PID=""
        no_other_reader && abort "Orca did not start (see $ORCA_LOG)"
        log "     [$SCENARIO] another Orca of this user started first; waiting for it to end"
    done
    reader_listens || abort "Orca did not start: another of this user's was running each time (see $ORCA_LOG)"
    ORCA_PID=$(pgrep -P "$SCRIPT_PID" | head -n 1)
}
reader_listens() { grep -qa 'object:state-changed:focused' "$ORCA_LOG" 2>/dev/null; }
reader_listens_or_ended() { reader_listens || ! kill -0 "$SCRIPT_PID" 2>/dev/null; }
no_other_reader() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
stop_reader() {
    local pid
    for pid in "$ORCA_PID" "$SCRIPT_PID"; do
        if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null
            poll 5 bash -c "! kill -0 $pid 2>/dev/null" || kill -9 "$pid" 2>/dev/null
        fi
    done
    [[ -n "$SCRIPT_PID" ]] && wait "$SCRIPT_PID" 2>/dev/null
    ORCA_PID=""
    SCRIPT_PID=""
}
# Ends the screen reader and keeps the bus switched on, as the desktop's
# setting stays on after a screen reader quits: from at-spi2-core 2.61 on the
# launcher takes IsEnabled for whether an AT listens for events, and turns it
# off when the last one (Orca here) leaves, so that a program started after
# would find no bus to serve.
end_reader() {
    stop_reader
    announce_screen_reader
}
# What Orca said, one utterance a line.
said() {
    grep -a 'SPEECH OUTPUT:' "$ORCA_LOG" 2>/dev/null | tr -d '\r' |
        sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/' *\(None\|{.*\|\[.*\)\$//" -e "s/'\$//"
}
SPEECH_MARK=0
mark_speech() { SPEECH_MARK=$(said | wc -l); }
said_since_mark() { said | tail -n +$((SPEECH_MARK + 1)); }
# heard TEXT [TIMES]: whether Orca said a text (as part of an utterance) at
# least so many times since the mark.
heard() { [[ $(said_since_mark | grep -cF -- "$1") -ge ${2:-1} ]]; }
heard_all() {
    local text
    for text in "$@"; do heard "$text" || return 1; done
}
# unheard STEP MARK TEXT...: once Orca has fallen quiet, reports that it said
# none of the texts as an utterance of its own (a line of a field) since MARK
# (a count of utterances): what a sighted user cannot see, a hidden
# control's, a blind one does not hear either.
unheard() {
    local step=$1 mark=$2 text
    shift 2
    settle 10
    said | tail -n +$((mark + 1)) >"$SHOTS/$SCENARIO-speech-$step-all.txt"
    for text in "$@"; do
        check "Orca does not say \"$text\" ($step)" "said, though hidden (see $SHOTS/$SCENARIO-speech-$step-all.txt)" \
            not_in "$text" "$SHOTS/$SCENARIO-speech-$step-all.txt"
    done
    mark_speech
}
not_in() { ! sed -e 's/^ *//' -e 's/ *$//' "$2" | grep -qxF -- "$1"; }
# await_speech STEP TIMEOUT TEXT...: waits until Orca has said every text
# since the mark, then reports what it said and each check.
await_speech() {
    local step=$1 timeout=$2 text
    shift 2
    poll "$timeout" heard_all "$@"
    said_since_mark >"$SHOTS/$SCENARIO-speech-$step.txt"
    log "     [$SCENARIO] Orca, $step: $(paste -sd '|' "$SHOTS/$SCENARIO-speech-$step.txt")"
    for text in "$@"; do
        check "Orca says \"$text\" ($step)" "not said (see $SHOTS/$SCENARIO-speech-$step.txt)" heard "$text"
    done
    mark_speech
}
key() { press --delay 150 "$@"; }
# settle TIMEOUT: waits until Orca has said nothing new for a second (at most
# TIMEOUT seconds), so that the next key's focus is announced on its own: a
# loaded Orca 48 that is still speaking for the key before may fold a focus
# it is handed at once into that key's echo and say only the field's text.
settle() {
    local last=-1 now quiet=0 deadline=$((SECONDS + $1))
    while ((SECONDS < deadline && quiet < 4)); do
        now=$(said | wc -l)
        if ((now == last)); then quiet=$((quiet + 1)); else quiet=0; fi
        last=$now
        sleep 0.25
    done
}

AT_START=(
    "frame|$TITLE_RU|showing"
    "label|Арифметическая прогрессия.|showing"
    "label|порядок последовательности|hidden"
    "label|введите первые члены ряда (конечные суммы):|hidden"
    "label|S(1)|hidden"
    "image|Определение|showing"
    "image|Некоторые конечные суммы|hidden"
    "image|Формула частичной суммы|showing"
    "image|www.zelvar.example|showing"
    "push button|Опрделение|showing"
    "push button|Некоторые конечные суммы.|showing"
    "push button|Для продвинутых|showing"
    "push button|пуск|hidden"
    "radio button|Ru|showing"
    "radio button|En|showing"
    "text|порядок последовательности|hidden"
    "text|S(1)|hidden"
    "text|Подсказка|hidden"
    "scroll bar|Сдвиг числителя|hidden"
)
SOLVER_VIEW=(
    "label|порядок последовательности|showing"
    "label|введите первые члены ряда (конечные суммы):|showing"
    "label|S(2)|showing"
    "label|S(3)|hidden"
    "text|порядок последовательности|showing|*|*|порядок последовательности"
    "text|S(1)|showing|*|*|S(1)"
    "text|S(2)|showing|*|*|S(2)"
    "label|S(1)|showing"
    "text|S(3)|hidden"
    "push button|пуск|showing"
    "image|Определение|hidden"
    "image|Формула частичной суммы|hidden"
    "scroll bar|Сдвиг числителя|hidden"
)
SOLVED=(
    "image|Формула частичной суммы|showing|(4 − 7n + 5n в квадрате) делить на 2"
    "scroll bar|Сдвиг числителя|showing"
    "text|S(3)|showing|*|*|S(3)"
    "label|S(3)|showing"
)
IN_ENGLISH=(
    "frame|$TITLE_EN|showing"
    "label|Arithmetical progression|showing"
    "push button|For specialist|showing"
    "push button|start|showing"
    "image|Partial-sum formula|showing|(4 − 7n + 5n squared) divided by 2"
    "scroll bar|Numerator shift|showing"
)

# Room for the window at twice its size.
XVFB_SCREEN=2800x2000x24 start_server
announce_screen_reader
start_reader
start_program
# No window manager activates the window: give it the input focus, as a
# desktop does when a window opens.
xdotool windowfocus --sync "$WINDOW"

await_and_check start 15 "${AT_START[@]}"
# What shows is all a reader meets: the title's label and three pictures at
# start; the solver's five labels and the formula's picture once it shows.
check "the 1 label that shows at start is a label" "$(count_role label) labels" test "$(count_role label)" -eq 1
check "the 3 pictures that show at start are images" "$(count_role image) images" test "$(count_role image)" -eq 3
check "no named control is a filler" "$(named_fillers)" test -z "$(named_fillers)"
# Each text page's picture carries the page's text: its title, its prose and
# its formulas as spoken.
description_of() { awk -F'|' -v name="$1" '$1 == "image" && $2 == name { print $4 }' <<<"$TREE"; }
check "the definition page reads as text" "its description: $(description_of Определение)" \
    grep -qF "Арифметическая прогрессия. Конечная последовательность a с индексом 1, a с индексом 2, …, a с индексом n называется" \
    <<<"$(description_of Определение)"
await_speech start 10 "$TITLE_RU"
# A copy key before any solve says there is nothing to copy.
key ctrl+shift+c
await_speech "Ctrl+Shift+C before a solve" 20 "Нет формулы для копирования"

# The user solves from the keyboard alone: to the solver's button, then in
# tab order past "Ru", «пуск» and the two fields to the order, and back
# through the fields the order shows, typing each sum, to «пуск».
key Tab Tab
await_speech "Tab, Tab" 20 "Для продвинутых" "Если вы смогли определить, что имеете дело с арифметической прогрессией"
key space
await_and_check solver_view 5 "${SOLVER_VIEW[@]}"
key Tab Tab Tab Tab Tab
await_speech "Tab to the order" 20 "порядок последовательности"
xdotool type 2 && key shift+Tab && xdotool type 14 && key shift+Tab && xdotool type 5 &&
    key shift+Tab && xdotool type 1 && key shift+Tab
# Orca may pass over a field the focus leaves at once (it does under the
# sanitizers); each field's name is heard in the steps that stop on it.
await_speech "the sums typed, Shift+Tab to «пуск»" 20 "пуск"
key Tab Tab
settle 10
key Tab
await_speech "Tab to the third sum" 20 "S(3)" "14"
key shift+Tab shift+Tab shift+Tab
await_speech "Shift+Tab to «пуск»" 20 "пуск"
key space
await_speech "Space on «пуск»" 20 "(4 − 7n + 5n в квадрате) делить на 2"
key space
await_speech "Space again" 20 "(4 − 7n + 5n в квадрате) делить на 2"
# Each copy key says what it copied, wherever the focus is.
key ctrl+shift+c
await_speech "Ctrl+Shift+C" 20 "Скопирована формула: (4 − 7n + 5n в квадрате) делить на 2"
key ctrl+shift+l
await_speech "Ctrl+Shift+L" 20 "Скопирована формула в LaTeX: (4 − 7n + 5n в квадрате) делить на 2"
key ctrl+shift+r
await_speech "Ctrl+Shift+R" 20 "Скопирована сокращённая формула: (4 − 7n + 5n в квадрате) делить на 2"
# The copy menu from the keyboard: the Menu key on «пуск», an entry chosen
# with the arrow keys and Enter; each key waits for Orca, which answers the
# menu's keys one at a time.
settle 10
key Menu
settle 10
mark_speech
key Down
await_speech "Down in the copy menu" 20 "Копировать формулу"
key Down
await_speech "Down again" 20 "LaTeX"
key Return
await_speech "Enter in the copy menu" 20 "Скопирована формула в LaTeX: (4 − 7n + 5n в квадрате) делить на 2"
await_and_check solved 5 "${SOLVED[@]}"
check "the 6 labels that show once solved are labels" "$(count_role label) labels" test "$(count_role label)" -eq 6
check "the 2 pictures that show once solved are images" "$(count_role image) images" test "$(count_role image)" -eq 2
check "no named control is a filler once solved" "$(named_fillers)" test -z "$(named_fillers)"
end_reader

click "${RADIO_EN[@]}"
await_and_check english 5 "${IN_ENGLISH[@]}"

close_window_and_expect_exit

# Flat review keeps up with the window: after one review of the window as it
# opens, a page, the solver view and the formula that show later are read
# like what showed at start, the page line by line as its text runs.
mapfile -t FINITE_SUMS <"$(dirname "$0")/../../resources/finite_sums.txt"
review_line() { key KP_Up; }
# Flat review's say-all is KP_Add pressed twice. Orca 49 and later run the
# say-all of a single press at once, and it moves the focus on past an empty
# button before the second press comes, which Orca then counts as a first
# press of its own (a double press must stay on one object): a user gets the
# say-all from the focus again. Those releases offer flat review's say-all on
# their D-Bus service, where it is asked for instead.
ORCA_SERVICE=(--session --print-reply --dest=org.gnome.Orca1.Service /org/gnome/Orca1/Service/FlatReviewPresenter)
flat_review_on_service() {
    dbus-send "${ORCA_SERVICE[@]}" org.freedesktop.DBus.Introspectable.Introspect 2>/dev/null |
        grep -q '<method name="SayAll"'
}
review_all() {
    if flat_review_on_service; then
        local answer
        answer=$(dbus-send "${ORCA_SERVICE[@]}" org.gnome.Orca1.FlatReviewPresenter.SayAll boolean:true 2>&1) ||
            log "     [$SCENARIO] Orca's flat review say-all on D-Bus failed: $answer"
    else
        press --delay 100 KP_Add KP_Add
    fi
}
start_reader
start_program
xdotool windowfocus --sync "$WINDOW"
await_speech "flat review: start" 15 "$TITLE_RU"
settle 5
review_line
await_speech "flat review: the current line" 10 "Опрделение"
key Tab
await_speech "flat review: Tab" 10 "Некоторые конечные суммы."
key space
await_and_check flat_review_page 5 "image|Некоторые конечные суммы|showing"
check "the finite-sums page reads as text" "its description: $(description_of "Некоторые конечные суммы")" \
    grep -qF "Некоторые конечные суммы. 1) 1 + 2 + 3 + … + n = n(n + 1) делить на 2;" \
    <<<"$(description_of "Некоторые конечные суммы")"
settle 5
# The hidden note's lines (the focused button's description says the same
# in one) and the hidden solver view's labels.
NOTE_LINES=("имеете дело с арифметической" "прогрессией определённого" "частичную сумму её членов.")
HIDDEN_HERE=("${NOTE_LINES[@]}" "порядок последовательности" "введите первые члены ряда (конечные суммы):")
before=$SPEECH_MARK
review_all
await_speech "flat review: say-all over the finite-sums page" 30 "${FINITE_SUMS[1]}" "${FINITE_SUMS[5]}" \
    "${FINITE_SUMS[${#FINITE_SUMS[@]} - 1]}"
unheard "flat review: say-all over the finite-sums page" "$before" "${HIDDEN_HERE[@]}"
key Tab
await_speech "flat review: Tab" 10 "Для продвинутых"
key space
await_and_check flat_review_solver_view 5 "push button|пуск|showing"
settle 5
before=$SPEECH_MARK
# The order's label is read on its line; the same releases of Orca leave a
# label out of flat review where what it labels shows too (the field stands
# for it, said by its text), so there the order's label goes unheard.
solver_view_lines=("введите первые члены ряда (конечные суммы):" "пуск")
flat_review_on_service || solver_view_lines+=("порядок последовательности")
review_all
await_speech "flat review: say-all over the solver view" 30 "${solver_view_lines[@]}"
unheard "flat review: say-all over the solver view" "$before" "${NOTE_LINES[@]}"
key Tab Tab Tab Tab Tab
settle 10
xdotool type 2 && key shift+Tab && xdotool type 14 && key shift+Tab && xdotool type 5 &&
    key shift+Tab && xdotool type 1 && key shift+Tab
settle 10
key space
await_and_check flat_review_solved 5 "image|Формула частичной суммы|showing"
formula=$(description_of "Формула частичной суммы")
settle 10
review_all
await_speech "flat review: say-all over the formula" 30 "$formula"
end_reader
close_window_and_expect_exit

# At a ratio the bus reports the screen's pixels, as the X server has them:
# the window where xwininfo finds it, a button and a picture at their stored
# place and size times the ratio (within the pixel that rounding gives or
# takes), a label at its stored place, and an edit field's caret and the
# character there as at ratio 1, times the ratio.
near() { (($1 - $2 <= ${3:-1} && $2 - $1 <= ${3:-1})); }
extents_of() { # ROLE|NAME: x,y,width,height
    awk -F'|' -v want="$1" 'BEGIN { split(want, w, "|") } $1 == w[1] && $2 == w[2] { print $5; exit }' <<<"$TREE"
}
extents_match() { # ROLE|NAME X Y W H
    local x y w h
    IFS=, read -r x y w h <<<"$(extents_of "$1")"
    [[ -n "$h" ]] && near "$x" "$2" && near "$y" "$3" && near "$w" "$4" && near "$h" "$5"
}
caret_of() { # ROLE|NAME: the caret's offset, the character's extents from the field's corner, the field's size
    local line offset box x y w h fx fy fw fh
    line=$(awk -F'|' -v want="$1" 'BEGIN { split(want, w, "|") } $1 == w[1] && $2 == w[2] { print $7; exit }' <<<"$TREE")
    offset=${line%%:*} box=${line#*:}
    IFS=, read -r x y w h <<<"$box"
    IFS=, read -r fx fy fw fh <<<"$(extents_of "$1")"
    [[ -n "$h" && -n "$fh" ]] && echo "$offset $((x - fx)) $((y - fy)) $w $h $fw $fh"
}
caret_after_order() { read_tree && [[ $(caret_of "text|порядок последовательности") == "1 "* ]]; }
caret_scales() { # the order field's caret inside the field, as at ratio 1 times the ratio
    local offset x y w h fw fh
    read -r offset x y w h fw fh <<<"$(caret_of "text|порядок последовательности")"
    [[ -n "$fh" && $offset == "${CARET_AT_1[0]}" ]] && ((w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= fw && y + h <= fh)) &&
        near "$x" "$(scaled "${CARET_AT_1[1]}")" 2 && near "$y" "$(scaled "${CARET_AT_1[2]}")" 2 &&
        near "$w" "$(scaled "${CARET_AT_1[3]}")" 2 && near "$h" "$(scaled "${CARET_AT_1[4]}")" 2
}
label_scales() {
    local x y w h
    IFS=, read -r x y w h <<<"$(extents_of "label|Арифметическая прогрессия.")"
    [[ -n "$h" ]] && near "$x" $((WIN_X + $(scaled 40))) && near "$y" $((WIN_Y + $(scaled 16))) &&
        near "$w" "$(scaled "${LABEL_AT_1[2]}")" 2 && near "$h" "$(scaled 24)"
}
for ratio in 1 1.25 2; do
    QT_SCALE_FACTOR=$ratio BARE_X=$(awk -v r="$ratio" 'BEGIN { print int(150 * r) }') \
        BARE_Y=$(awk -v r="$ratio" 'BEGIN { print int(450 * r) }') start_program
    await_and_check "scale_$ratio" 15 "frame|$TITLE_RU|showing"
    scaled() { awk -v r="$ratio" -v v="$1" 'BEGIN { printf "%d", v * r + 0.5 }'; }
    check "at $ratio the frame lies where the window is, $WIN_X,$WIN_Y ${WIN_W}x$WIN_H" \
        "the bus says $(extents_of "frame|$TITLE_RU")" \
        extents_match "frame|$TITLE_RU" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H"
    check "at $ratio «Опрделение» lies at its stored place times $ratio" \
        "the bus says $(extents_of "push button|Опрделение")" \
        extents_match "push button|Опрделение" $((WIN_X + $(scaled 32))) $((WIN_Y + $(scaled 80))) "$(scaled 161)" "$(scaled 25)"
    check "at $ratio the thumbnail lies at its stored place times $ratio" \
        "the bus says $(extents_of "image|www.zelvar.example")" \
        extents_match "image|www.zelvar.example" $((WIN_X + $(scaled 32))) $((WIN_Y + $(scaled 192))) "$(scaled 113)" "$(scaled 121)"
    [[ $ratio == 1 ]] && IFS=, read -r -a LABEL_AT_1 <<<"$(extents_of "label|Арифметическая прогрессия.")"
    check "at $ratio the title's label lies at its stored place times $ratio, as wide as at 1 times $ratio" \
        "the bus says $(extents_of "label|Арифметическая прогрессия."), at 1 ${LABEL_AT_1[*]}" label_scales
    # The solver view from the keyboard, to the order field, whose text the
    # focus selects: the caret after it, on the character before.
    xdotool windowfocus --sync "$WINDOW"
    key Tab Tab space
    await_and_check "scale_${ratio}_solver_view" 5 "text|порядок последовательности|showing"
    key Tab Tab Tab Tab Tab
    poll 5 caret_after_order
    [[ $ratio == 1 ]] && read -r -a CARET_AT_1 <<<"$(caret_of "text|порядок последовательности")"
    check "at $ratio the order field's caret and its character lie as at 1 times $ratio" \
        "the bus says $(caret_of "text|порядок последовательности") from the field's corner, at 1 ${CARET_AT_1[*]}" \
        caret_scales
    close_window_and_expect_exit
done
if [[ $FAILURES -gt 0 ]]; then
    log "$FAILURES check(s) failed in $SCENARIO; trees and screenshots in $SHOTS"
    exit 1
fi
log "all checks of $SCENARIO passed"
