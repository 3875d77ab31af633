#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed tree as a desktop and a software centre find it: the
# program, its menu entry, its icon, its AppStream entry and its manual pages
# in the standard places under ROOT/usr.
#
#   check_installed.sh ROOT DESKTOP-ID
set -euo pipefail
root=$1
id=$2
usr=$root/usr
fail() { echo "FAIL: $*"; exit 1; }

[[ -x $usr/bin/zelvar ]] || fail "no program in bin/"
# The program finds its libraries where the system keeps them, never beside it.
runpath=$(readelf -d "$usr/bin/zelvar" | grep -E '\((RPATH|RUNPATH)\)') &&
    fail "the installed program carries a search path: $runpath"
entry=$usr/share/applications/$id.desktop
[[ -f $entry ]] || fail "no desktop entry $id.desktop in share/applications/"
icons=$usr/share/icons/hicolor
metainfo=$usr/share/metainfo/$id.metainfo.xml
[[ -f $metainfo ]] || fail "no AppStream entry $id.metainfo.xml in share/metainfo/"

desktop-file-validate "$entry" || fail "desktop entry does not validate"
# expect KEY PATTERN: the entry's value for one key must match the pattern.
expect() {
    local got
    got=$(sed -n "s/^$1=//p" "$entry")
    [[ $got == $2 ]] || fail "entry's $1 is \"$got\", expected \"$2\""
}
expect 'Exec' 'zelvar'
expect 'Icon' 'zelvar'
expect 'Name' 'Zelvar'
expect 'Name\[ru\]' 'Zelvar'
expect 'GenericName' 'Arithmetic progression'
expect 'GenericName\[ru\]' 'Арифметическая прогрессия'
expect 'Comment' 'Arithmetic progression*'
expect 'Comment\[ru\]' 'Арифметическая прогрессия*'
expect 'StartupWMClass' 'zelvar'
expect 'Categories' '*Education;*Math;'
# Every size a desktop asks for, each a PNG of its own size, and the drawing.
for want in 16 24 32 48 64 128 256 512; do
  icon=$icons/${want}x$want/apps/zelvar.png
  [[ -f $icon ]] || fail "no icon in share/icons/hicolor/${want}x$want/apps/"
  [[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] || fail "$icon is not a PNG"
  size=$(head -c 24 "$icon" | tail -c 8 | od -An -tu1 | awk '{print ($1*2^24+$2*2^16+$3*2^8+$4) "x" ($5*2^24+$6*2^16+$7*2^8+$8)}')
  [[ $size == "${want}x$want" ]] || fail "icon for ${want}x$want is $size"
done
svg=$icons/scalable/apps/zelvar.svg
[[ -f $svg ]] || fail "no icon in share/icons/hicolor/scalable/apps/"
grep -q '<svg[^>]* viewBox="0 0 128 128"' "$svg" || fail "scalable icon is not the 128-pixel drawing"

# The software centre's view: the entry alone, then with the desktop entry it
# launches; any warning or error fails. One alone is accepted, as the
# package's lintian overrides accept it (debian/zelvar.lintian-overrides):
# that the entry names no homepage, since the program has no public address
# yet (AppStream 1.0 and later warn of it, and validation fails on it alone).
findings() { grep -E '^ *[EW]: ' <<<"$1" | grep -v -E '^ *W: [^ ]*: url-homepage-missing$'; }
clean() { ! findings "$1"; }
# validator COMMAND [OPTION...] PATH: appstreamcli's report, in REPORT; fails
# where it fails for anything but the homepage.
validator() {
    REPORT=$(appstreamcli "$@" 2>&1) && return 0
    [[ -z $(findings "$REPORT") ]] && grep -q -E '^ *W: [^ ]*: url-homepage-missing$' <<<"$REPORT"
}
validator validate --no-net "$metainfo" || fail "metainfo does not validate: $REPORT"
report=$REPORT
clean "$report" || fail "metainfo has warnings: $report"
echo "$report"
# With the network allowed the validator fetches every address the entry
# names; one under a name reserved never to resolve would fail there, so none
# may stand in it.
unreachable=$(grep -oE 'https?://[^/"<]*\.(example|invalid|test|localhost)([:/"<]|$)' "$metainfo") &&
    fail "the metainfo names addresses that never resolve: $unreachable"
validator validate "$metainfo" || fail "metainfo does not validate with the network: $REPORT"
clean "$REPORT" || fail "metainfo has warnings with the network: $REPORT"
validator validate-tree --no-net "$root" || fail "installed tree does not validate: $REPORT"
clean "$REPORT" || fail "installed tree has warnings: $REPORT"
xml() { xmllint --xpath "string($1)" "$metainfo"; }
[[ $(xml /component/id) == "$id" ]] || fail "metainfo's id is $(xml /component/id), not $id"
[[ $(xml "/component/launchable[@type='desktop-id']") == "$id.desktop" ]] || fail "metainfo does not launch $id.desktop"
# The software centre shows the icon by its name in the theme, the one the
# menu shows.
[[ $(xml "/component/icon[@type='stock']") == zelvar ]] ||
  fail "metainfo's stock icon is \"$(xml "/component/icon[@type='stock']")\", not the theme's zelvar"

# manual MAN-DIR: the page zelvar(1) there, plain or compressed, must read
# without a warning from man and give a whatis line; leaves its text in PAGE.
manual() {
    local page warnings
    page=$(ls "$1"/zelvar.1 "$1"/zelvar.1.gz 2>/dev/null | head -n 1) || true
    [[ -n $page ]] || fail "no manual page zelvar(1) in ${1#"$root"}"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man warns about ${page#"$root"}: $warnings"
    [[ $(lexgrog "$page") == *'"zelvar - '* ]] || fail "${page#"$root"} has no whatis line"
    PAGE=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
}
manual "$usr/share/man/man1"
[[ $PAGE == *'takes no options'* ]] || fail "the manual page does not say that the program takes no options"
[[ $PAGE == *'xvfb-run zelvar'* ]] || fail "the manual page does not say how to run without a display"
# Each page names every copy key and the keyboard's menu keys.
keys_listed() {
    local key
    for key in Ctrl+Shift+C Ctrl+Shift+L Ctrl+Shift+R Shift+F10 Ctrl+Home Ctrl+End PageUp Tab; do
        [[ $PAGE == *"$key"* ]] || fail "$1 does not list the key $key"
    done
}
keys_listed "the manual page"
[[ $PAGE == *'SCREEN READERS'* ]] || fail "the manual page does not say how the window works with a screen reader"
manual "$usr/share/man/ru/man1"
keys_listed "the Russian page"
[[ $PAGE == *'ЭКРАННЫЕ ЧТЕЦЫ'* ]] || fail "the Russian page does not say how the window works with a screen reader"
[[ $PAGE == *'не принимает ни параметров'* ]] || fail "the Russian page does not say that the program takes no options"
[[ $PAGE == *'xvfb-run zelvar'* ]] || fail "the Russian page does not say how to run without a display"
echo "installed and valid: $(cd "$usr" && find . -type f | sort | tr '\n' ' ')"
