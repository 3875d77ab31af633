#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window as a screen reader reads it: the built program on a D-Bus session
# bus and an AT-SPI registry of its own, in a private X server, its accessible
# tree read with pyatspi at start, after a topic button, after a solve and
# after "En".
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
trap 'cleanup; cleanup_bus' EXIT

# As a screen reader does on start: tell the desktop one is running, which
# toolkits read to decide whether to serve the accessibility bus.
announce_screen_reader() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
        abort "no AT-SPI bus launcher answered on the session bus (is at-spi2-core installed?)"
    LAUNCHER_PID=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus | awk '/uint32/ { print $2 }')
}

# TREE: one line for each accessible object, role|name|showing or hidden|description.
read_tree() {
    TREE=$(timeout "$(seconds 20)" /usr/bin/python3 "$READER" zelvar 2>>"$SHOTS/$SCENARIO.reader.log")
}
tree_has() {
    awk -F'|' -v want="$1" '
        BEGIN { n = split(want, w, "|") }
        { hit = 1; for (i = 1; i <= n; i++) if ($i != w[i]) hit = 0; if (hit) found = 1 }
        END { exit !found }' <<<"$TREE"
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
# expected line (role|name|state, or role|name|state|description), then
# reports each one.
await_and_check() {
    local state=$1 timeout=$2 line
    shift 2
    poll "$timeout" read_tree_until "$@"
    printf '%s\n' "$TREE" >"$SHOTS/$SCENARIO-$state.tree"
    for line in "$@"; do
        check "$state: $line" "not in the tree (see $SHOTS/$SCENARIO-$state.tree)" tree_has "$line"
    done
}

AT_START=(
    "frame|$TITLE_RU|showing"
    "label|Арифметическая прогрессия.|showing"
    "label|порядок последовательности|hidden"
    "label|введите первые члены ряда (конечные суммы):|hidden"
    "label|1|hidden"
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
    "label|1|showing"
    "label|2|showing"
    "label|3|hidden"
    "text|порядок последовательности|showing"
    "text|S(1)|showing"
    "text|S(2)|showing"
    "text|S(3)|hidden"
    "push button|пуск|showing"
    "image|Определение|hidden"
    "image|Формула частичной суммы|hidden"
    "scroll bar|Сдвиг числителя|hidden"
)
SOLVED=(
    "image|Формула частичной суммы|showing|(4 - 7n + 5n^2) / 2"
    "scroll bar|Сдвиг числителя|showing"
    "text|S(3)|showing"
    "label|3|showing"
)
IN_ENGLISH=(
    "frame|$TITLE_EN|showing"
    "label|Arithmetical progression|showing"
    "push button|For specialist|showing"
    "push button|start|showing"
    "image|Partial-sum formula|showing|(4 - 7n + 5n^2) / 2"
    "scroll bar|Numerator shift|showing"
)

start_server
announce_screen_reader
start_program

await_and_check start 15 "${AT_START[@]}"
check "13 labels, each a label" "$(count_role label) labels" test "$(count_role label)" -eq 13
check "4 pictures, each an image" "$(count_role image) images" test "$(count_role image)" -eq 4
check "no named control is a filler" "$(named_fillers)" test -z "$(named_fillers)"

click "${BUTTON3[@]}"
await_and_check solver_view 5 "${SOLVER_VIEW[@]}"

type_into "${EDIT21[@]}" 2
type_into "${EDIT1[@]}" 1
type_into "${EDIT2[@]}" 5
type_into "${EDIT3[@]}" 14
click "${BUTTON4[@]}"
await_and_check solved 5 "${SOLVED[@]}"

click "${RADIO_EN[@]}"
await_and_check english 5 "${IN_ENGLISH[@]}"

close_window_and_expect_exit

if [[ $FAILURES -gt 0 ]]; then
    log "$FAILURES check(s) failed in $SCENARIO; trees and screenshots in $SHOTS"
    exit 1
fi
log "all checks of $SCENARIO passed"
