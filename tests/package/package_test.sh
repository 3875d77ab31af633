#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package from an export of the source tree with
# dpkg-source, and the source and binary packages from that source package,
# as a Debian reviewer would, and checks them without installing them:
# lintian, at every level, finds nothing in either but what lintian_check.sh
# names, the binary package's control fields and files are those of the
# program alone, and the program unpacked from it opens its window. The
# packages stay in OUTPUT-DIR for the tests that reproduce and install them.
#
#   package_test.sh SOURCE-DIR CLOSER OUTPUT-DIR DESKTOP-ID
set -uo pipefail
source_dir=$1
closer=$2
out=$3
id=$4
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zelvar-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
rm -rf "$out"
mkdir -p "$out"
fail() { echo "FAIL: $*"; exit 1; }
. "$here/lintian_check.sh"

# The export: what the work tree holds, without its build trees, so that
# nothing is written into the work tree itself.
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
export_dir=$scratch/export/zelvar-$version
mkdir -p "$export_dir"
"$here/export_tree.sh" "$source_dir" "$export_dir" || fail "the work tree cannot be exported"
[[ -f $export_dir/debian/control ]] || fail "no debian/control in the exported tree"

echo "== dpkg-source -b of the export"
(cd "$scratch/export" && dpkg-source -b "zelvar-$version") >"$out/source.log" 2>&1 ||
    { cat "$out/source.log"; fail "dpkg-source does not build the source package"; }
dsc=$scratch/export/zelvar_$version.dsc
[[ -f $dsc ]] || fail "no $(basename "$dsc"); got: $(ls "$scratch/export")"

# Built from the source package alone, so that it holds all the build needs.
echo "== dpkg-buildpackage -us -uc from the source package (log: $out/build.log)"
mkdir "$scratch/build"
dpkg-source -x "$dsc" "$scratch/build/zelvar-$version" >>"$out/source.log" 2>&1 ||
    fail "the source package does not unpack"
(cd "$scratch/build/zelvar-$version" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc) \
    >"$out/build.log" 2>&1 || { tail -n 40 "$out/build.log"; fail "the package does not build"; }

arch=$(dpkg --print-architecture)
deb=$scratch/build/zelvar_${version}_$arch.deb
changes=$scratch/build/zelvar_${version}_$arch.changes
[[ -f $deb && -f $changes ]] || fail "no $(basename "$deb") and $(basename "$changes"); got: $(ls "$scratch/build")"
cp "$deb" "$changes" "$scratch/build/zelvar_$version.dsc" "$scratch/build"/zelvar_"$version".tar.* "$out/"
# Every binary package of the build, the debug symbols' included, as the
# reproducibility test's first build: laid out as reprotest stores a build's
# artifacts, under the name it gives the unpacked source.
mkdir -p "$out/first-build/source-root"
cp "$scratch/build"/*.deb "$out/first-build/source-root/"

# The program and the tests that need no display server are built, and
# those tests ran and passed; the benchmarks and fuzzers stay out.
objdir=$(ls -d "$scratch/build/zelvar-$version"/obj-* 2>/dev/null | head -n 1)
[[ -n $objdir ]] || fail "no build tree obj-* in the unpacked source"
for dir in bench fuzz; do
    [[ ! -e $objdir/$dir ]] || fail "the package build built $dir/"
done
# ctest's closing line of the build's tests: all passed, none failed.
summary=$(grep -E '^100% tests passed, 0 tests failed out of [1-9][0-9]*$' "$out/build.log" | tail -n 1)
[[ -n $summary ]] || fail "the package build did not run its tests, or not all passed"
ran=${summary##* }
echo "the package build ran $ran tests and all passed"

echo "== lintian on the source and binary packages"
# The one override the package carries, where the release's AppStream asks
# for a homepage (debian/zelvar.lintian-overrides), and no other.
lintian_check "$changes" "$out/lintian.txt" appstream-metadata-validation-failed

echo "== control fields"
field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
# Each library the program links, by the name of the package that holds it on
# this release (libqt6core6 became libqt6core6t64 in Debian 13).
for soname in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libjpeg.so.62 libgmp.so.10 libxcb.so.1 \
    libfontconfig.so.1; do
    lib=$(dpkg-query -S "*/$soname" 2>/dev/null | sed -n '1s/:.*//p')
    [[ -n $lib ]] || fail "no installed package holds $soname"
    [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends lacks $lib ($soname): $depends"
done
recommends=$(field Recommends)
for pkg in qt6-wayland qt6-translations-l10n; do
    [[ ", $recommends," == *", $pkg,"* ]] || fail "Recommends lacks $pkg: $recommends"
done
# The faces the layout is measured in.
[[ ", $depends," == *", fonts-liberation2 | fonts-liberation,"* ]] ||
    fail "Depends lacks fonts-liberation2 | fonts-liberation: $depends"
# The manual and the program's own message send a user without a display to
# xvfb-run.
[[ ", $(field Suggests)," == *", xvfb,"* ]] || fail "Suggests lacks xvfb: $(field Suggests)"
echo "Depends: $depends"
echo "Recommends: $recommends"
echo "Suggests: $(field Suggests)"

# Nothing runs at install or removal, so removing the package leaves nothing
# behind: dpkg takes away exactly the files it listed.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[[ $control == 'control md5sums ' ]] || fail "control archive holds more than control and md5sums: $control"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
stray=$(cd "$root" && find . -type f | grep -v -E '^\./usr/(bin/zelvar|share/(applications|icons/hicolor|man|metainfo|doc/zelvar)/)' |
    grep -v -x '\./usr/share/lintian/overrides/zelvar')
[[ -z $stray ]] || fail "files outside the program's places: $stray"

echo "== the unpacked files"
"$here/../install/check_installed.sh" "$root" "$id" || fail "the unpacked tree is not as installed"
# One version throughout: the package's, the software centre's newest release
# and the manual page's.
newest=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$root/usr/share/metainfo/$id.metainfo.xml")
[[ $newest == "$version" ]] || fail "the metainfo's newest release is $newest, the package's version $version"
released=$(xmllint --xpath 'string(/component/releases/release[1]/@date)' "$root/usr/share/metainfo/$id.metainfo.xml")
dated=$(date -u -d "$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Date)" +%F)
[[ $released == "$dated" ]] || fail "the metainfo's newest release is of $released, the changelog's entry of $dated"
zcat "$root/usr/share/man/man1/zelvar.1.gz" | grep -q "^\.TH ZELVAR 1 .* \"zelvar $version\"" ||
    fail "the manual page does not name version $version"

echo "== the unpacked program in a window"
DESKTOP_ENTRY="$root/usr/share/applications/$id.desktop" \
    bash "$here/../e2e/e2e.sh" "$root/usr/bin/zelvar" "$closer" "$out/shots" window ||
    fail "the packaged program does not open its window as it should"
echo "package $(basename "$deb") built and checked"
