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
icons=$prefix/share/icons/hicolor

desktop-file-validate "$entry" || fail "desktop entry does not validate"
grep -qx 'Exec=zelvar' "$entry" || fail "entry does not start the installed program"
grep -qx 'Icon=zelvar' "$entry" || fail "entry does not name the installed icon"
grep -q '^Categories=.*Education;.*Math;' "$entry" || fail "entry is not under Education and Math"
grep -q '^Name\[ru\]=Арифметическая прогрессия$' "$entry" || fail "no Russian name"
grep -q '^Comment\[ru\]=' "$entry" || fail "no Russian comment"
# Every size a desktop asks for, each a PNG of its own size, and the drawing.
for want in 16 24 32 48 64 128 256; do
  icon=$icons/${want}x$want/apps/zelvar.png
  [[ -f $icon ]] || fail "no icon in share/icons/hicolor/${want}x$want/apps/"
  [[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] || fail "$icon is not a PNG"
  size=$(head -c 24 "$icon" | tail -c 8 | od -An -tu1 | awk '{print ($1*2^24+$2*2^16+$3*2^8+$4) "x" ($5*2^24+$6*2^16+$7*2^8+$8)}')
  [[ $size == "${want}x$want" ]] || fail "icon for ${want}x$want is $size"
done
svg=$icons/scalable/apps/zelvar.svg
[[ -f $svg ]] || fail "no icon in share/icons/hicolor/scalable/apps/"
grep -q '<svg[^>]* viewBox="0 0 32 32"' "$svg" || fail "scalable icon is not the 32-pixel drawing"
echo "installed and valid: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
