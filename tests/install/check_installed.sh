#!/usr/bin/env bash
# Checks an installed tree as a desktop finds it: the program, its menu entry
# and its icon in the standard places under PREFIX.
#
#   check_installed.sh PREFIX DESKTOP-ID
set -euo pipefail
prefix=$1
id=$2
fail() { echo "FAIL: $*"; exit 1; }

[[ -x $prefix/bin/zelvar ]] || fail "no program in bin/"
entry=$prefix/share/applications/$id.desktop
[[ -f $entry ]] || fail "no desktop entry $id.desktop in share/applications/"
icon=$prefix/share/icons/hicolor/32x32/apps/zelvar.png
[[ -f $icon ]] || fail "no icon in share/icons/hicolor/32x32/apps/"

desktop-file-validate "$entry" || fail "desktop entry does not validate"
# key VALUE-PATTERN: the entry's value for one key must match the pattern.
value() { sed -n "s/^$1=//p" "$entry"; }
expect() {
    local got
    got=$(value "$1")
    [[ $got == $2 ]] || fail "entry's $1 is \"$got\", expected \"$2\""
}
expect 'Exec' 'zelvar'
expect 'Icon' 'zelvar'
expect 'Name' 'Zelvar'
expect 'Name\[ru\]' ''
expect 'GenericName' 'Arithmetic progression'
expect 'GenericName\[ru\]' 'Арифметическая прогрессия'
expect 'Comment' 'Arithmetic progression*'
expect 'Comment\[ru\]' 'Арифметическая прогрессия*'
expect 'StartupWMClass' 'zelvar'
expect 'Categories' '*Education;*Math;'
size=$(head -c 24 "$icon" | tail -c 8 | od -An -tu1 | awk '{print ($1*2^24+$2*2^16+$3*2^8+$4) "x" ($5*2^24+$6*2^16+$7*2^8+$8)}')
[[ $size == 32x32 ]] || fail "icon is $size, not 32x32"
echo "installed and valid: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
