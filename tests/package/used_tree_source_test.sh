#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The source package of a clone that has been built and used: its tarball
# holds the clone's source files, every one and nothing else, whatever build
# trees and package builds' leftovers lie beside them, and lintian finds
# nothing in it but what lintian_check.sh names. Built as a maintainer builds
# it, with dpkg-source -b (which cleans nothing first) and with
# dpkg-buildpackage -S.
#
#   used_tree_source_test.sh SOURCE-DIR WORK-DIR
set -uo pipefail
source_dir=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }
. "$here/lintian_check.sh"
rm -rf "$work"
mkdir -p "$work"

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
# A clone's folder is named as its owner likes; this one ends in "s", as
# "tools" does, whose script tools/build must stay.
tree=$work/used-trees
mkdir -p "$tree"
"$here/export_tree.sh" "$source_dir" "$tree" || fail "the work tree cannot be exported"
[[ -f $tree/tools/build ]] || fail "the export has no tools/build"
# Every file but version control's own, which dpkg-source leaves out.
(cd "$tree" && find . -type f ! -name .gitignore | sed 's|^\./||' | LC_ALL=C sort) >"$work/source.list"

# What use leaves: the build trees of tools/build, tools/test and a manual
# configure, a package build's tree and staging folders, version control and
# an editor's swap file.
for dir in build build-asan build-fuzz build-release obj-x86_64-linux-gnu debian/zelvar/usr/bin \
           debian/.debhelper/zelvar .git/objects; do
    mkdir -p "$tree/$dir"
    head -c 65536 /dev/urandom >"$tree/$dir/left-by-use"
done
for file in build/CMakeCache.txt build/app/zelvar debian/files debian/zelvar.substvars \
            debian/debhelper-build-stamp debian/zelvar.debhelper.log app/.form1.cpp.swp; do
    mkdir -p "$(dirname "$tree/$file")"
    echo "left by use" >"$tree/$file"
done

# holds_the_source TARBALL: the tarball's files are the source's, no more.
holds_the_source() {
    tar -tf "$1" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort >"$work/tarball.list"
    diff -u "$work/source.list" "$work/tarball.list" >"$work/tarball.diff" ||
        fail "$(basename "$1") holds other files than the source (- missing, + stray): $(grep '^[-+][^-+]' "$work/tarball.diff" | head -n 20)"
    local folders
    folders=$(tar -tf "$1" | grep -E '^[^/]*/(build[^/]*|obj-[^/]*|\.git|debian/(zelvar|\.debhelper))/' | head -n 5)
    [[ -z $folders ]] || fail "$(basename "$1") holds folders of use: $folders"
}

echo "== dpkg-source -b of the used tree"
(cd "$work" && dpkg-source -b "$(basename "$tree")") >"$work/source.log" 2>&1 ||
    { cat "$work/source.log"; fail "dpkg-source does not build the source package"; }
tarball=$(ls "$work"/zelvar_"$version".tar.* 2>/dev/null | head -n 1)
[[ -f $tarball ]] || fail "no source tarball; got: $(ls "$work")"
holds_the_source "$tarball"
echo "$(basename "$tarball"): $(stat -c %s "$tarball") bytes, $(wc -l <"$work/tarball.list") files, as the source"
rm -f "$work"/zelvar_"$version".*

echo "== dpkg-buildpackage -S in the used tree"
(cd "$tree" && dpkg-buildpackage -S -us -uc -d) >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log"; fail "dpkg-buildpackage -S fails"; }
tarball=$(ls "$work"/zelvar_"$version".tar.* 2>/dev/null | head -n 1)
[[ -f $tarball ]] || fail "no source tarball; got: $(ls "$work")"
holds_the_source "$tarball"
# Its own build trees are the user's: building the source package leaves them.
[[ -f $tree/build/CMakeCache.txt ]] || fail "dpkg-buildpackage -S removed the user's build tree"
echo "$(basename "$tarball"): $(stat -c %s "$tarball") bytes, as the source"

echo "== lintian on the source package"
changes=$work/zelvar_${version}_source.changes
[[ -f $changes ]] || fail "no $(basename "$changes")"
lintian_check "$changes" "$work/lintian.txt"
echo "the source package of a used tree holds the source alone"
