#!/usr/bin/env bash
# Installs the program into a scratch prefix and checks that a desktop finds
# it there: the program, its menu entry and its icon in the standard places.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*"; exit 1; }

[[ -x $prefix/bin/zelvar ]] || fail "no program in bin/"
entry=$prefix/share/applications/zelvar.desktop
[[ -f $entry ]] || fail "no desktop entry in share/applications/"
icon=$prefix/share/icons/hicolor/32x32/apps/zelvar.png
[[ -f $icon ]] || fail "no icon in share/icons/hicolor/32x32/apps/"

desktop-file-validate "$entry" || fail "desktop entry does not validate"
grep -qx 'Exec=zelvar' "$entry" || fail "entry does not start the installed program"
grep -qx 'Icon=zelvar' "$entry" || fail "entry does not name the installed icon"
grep -q '^Categories=.*Education;.*Math;' "$entry" || fail "entry is not under Education and Math"
grep -q '^Name\[ru\]=Арифметическая прогрессия$' "$entry" || fail "no Russian name"
grep -q '^Comment\[ru\]=' "$entry" || fail "no Russian comment"
size=$(head -c 24 "$icon" | tail -c 8 | od -An -tu1 | awk '{print ($1*2^24+$2*2^16+$3*2^8+$4) "x" ($5*2^24+$6*2^16+$7*2^8+$8)}')
[[ $size == 32x32 ]] || fail "icon is $size, not 32x32"
echo "installed and valid: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
