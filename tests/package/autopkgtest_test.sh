#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's own tests (debian/tests), run by autopkgtest on this machine
# as Debian's CI runs them: the built package is installed, its tests run
# against the installed program, and then it is installed once more over
# itself and removed, leaving none of its files behind. Installing needs
# root; the test is skipped (status 77) without it, and where a zelvar
# package is installed already, since it would be replaced.
#
#   autopkgtest_test.sh PACKAGE-DIR OUTPUT-DIR
set -uo pipefail
packages=$1
out=$2
fail() { echo "FAIL: $*"; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
[[ $(id -u) -eq 0 ]] || skip "installing the package needs root"
if dpkg-query -W -f='${Status}' zelvar 2>/dev/null | grep -q 'install ok installed'; then
    skip "a zelvar package is installed on this machine already"
fi
deb=$(ls "$packages"/zelvar_*.deb 2>/dev/null | head -n 1)
dsc=$(ls "$packages"/zelvar_*.dsc 2>/dev/null | head -n 1)
[[ -f $deb && -f $dsc ]] || fail "no binary and source package in $packages (the test package makes them)"
rm -rf "$out"
mkdir -p "$out"

# Whatever happens, the package goes again.
remove() { dpkg --purge zelvar >>"$out/remove.log" 2>&1; }
trap remove EXIT

echo "== autopkgtest $(basename "$deb") $(basename "$dsc") -- null (log: $out/results/log)"
# Ended well before ctest's own time limit, which would kill this script
# before it removes the package.
timeout 600 autopkgtest --output-dir "$out/results" "$deb" "$dsc" -- null >"$out/autopkgtest.log" 2>&1
status=$?
cat "$out/results/summary" 2>/dev/null
[[ $status -eq 0 ]] || { tail -n 60 "$out/results/log"; fail "autopkgtest ends with status $status"; }
for test in window metadata; do
    grep -qE "^$test +PASS" "$out/results/summary" || fail "the package test $test did not pass"
done

echo "== installed again over itself, then removed"
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e '/\/$/d')
dpkg -i "$deb" >"$out/reinstall.log" 2>&1 || { cat "$out/reinstall.log"; fail "the package does not install over itself"; }
for file in $files; do
    [[ -e $file ]] || fail "after the second install $file is missing"
done
dpkg --purge zelvar >"$out/remove.log" 2>&1 || { cat "$out/remove.log"; fail "the package does not remove"; }
trap - EXIT
left=""
for file in $files; do
    [[ ! -e $file && ! -L $file ]] || left+=" $file"
done
[[ -z $left ]] || fail "removing the package left behind:$left"
[[ -z $(dpkg-query -W -f='${Status}' zelvar 2>/dev/null | grep -v 'not-installed') ]] ||
    fail "dpkg still knows the package: $(dpkg-query -W -f='${Status}' zelvar)"
echo "installed, tested, reinstalled and removed: $(wc -w <<<"$files") files, none left"
