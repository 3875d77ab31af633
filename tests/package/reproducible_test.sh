#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of the source package that differ in build path, time, locale,
# time zone, umask, home and environment give the same binary packages, bit
# for bit, as Debian's reprotest judges them. The dates in debian/changelog
# are what makes that possible: the newest is SOURCE_DATE_EPOCH, to which
# the package clamps every file's time, so none may lie after the commit that
# wrote it.
#
#   reproducible_test.sh SOURCE-DIR PACKAGE-DIR OUTPUT-DIR
set -uo pipefail
source_dir=$1
packages=$2
out=$3
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$out"
mkdir -p "$out"

echo "== each changelog entry dated at or before its commit"
changelog=$source_dir/debian/changelog
now=$(date +%s)
entries=$(dpkg-parsechangelog -l "$changelog" --all --format rfc822 | awk -F': ' '/^Version:/ { v = $2 } /^Timestamp:/ { print v, $2 }')
[[ -n $entries ]] || fail "no entries read from $changelog"
while read -r version stamp; do
    # The commit that added the entry's first line; none yet: it is about to be.
    committed=$(git -C "$source_dir" log --reverse --format=%ct -S"zelvar ($version)" -- debian/changelog 2>/dev/null | head -n 1)
    limit=${committed:-$now}
    echo "$version: dated $(date -u -d "@$stamp" +%FT%TZ), committed $(date -u -d "@$limit" +%FT%TZ)"
    ((stamp <= limit)) || fail "the entry of $version is dated after its commit"
done <<<"$entries"

dsc=$(ls "$packages"/zelvar_*.dsc 2>/dev/null | head -n 1)
[[ -f $dsc ]] || fail "no source package in $packages (the test package makes it)"

echo "== reprotest of $(basename "$dsc") (log: $out/reprotest.log)"
# Variations that need no privileges or file system of their own: the file
# order (disorderfs, FUSE), the user and the host name stay as they are.
# The package test's build is the first, which ran the package's tests;
# reprotest makes the second, varied, under the nocheck profile, which builds
# no test: leaving the tests out must not change the package either.
reprotest --variations=-all,+build_path,+time,+locales,+timezone,+umask,+home,+environment \
    --control-build "$packages/first-build" --append-build-command=-Pnocheck \
    --min-cpus "$(nproc)" --store-dir "$out/artifacts" "$dsc" '*.deb' -- null \
    >"$out/reprotest.log" 2>&1
status=$?
sed -n '/^=====/,$p' "$out/reprotest.log"
[[ $status -eq 0 ]] || { tail -n 60 "$out/reprotest.log"; fail "reprotest ends with status $status: the builds differ"; }
grep -q '^Reproduction successful' "$out/reprotest.log" || fail "reprotest did not say the builds agree"
