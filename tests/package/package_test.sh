#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a copy of the source tree, as a user would
# with dpkg-buildpackage, and checks it without installing it: lintian finds
# nothing to warn about, its control fields and files are those of the
# program alone, and the program unpacked from it opens its window.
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

# The package is built from what the work tree holds, without its build trees,
# so that nothing is written into the work tree itself.
mkdir "$scratch/src"
if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        xargs -0 cp --parents -t "$scratch/src" 2>/dev/null)
else
    tar -C "$source_dir" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$scratch/src" -xf -
fi
[[ -f $scratch/src/debian/control ]] || fail "no debian/control in the copied tree"

echo "== dpkg-buildpackage -us -uc -b (log: $out/build.log)"
(cd "$scratch/src" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b) \
    >"$out/build.log" 2>&1 || { tail -n 40 "$out/build.log"; fail "the package does not build"; }

version=$(cd "$scratch/src" && dpkg-parsechangelog -S Version)
deb=$scratch/zelvar_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $(basename "$deb") was built; got: $(ls "$scratch")"
cp "$deb" "$out/"

# Only the program is built: its tests, benchmarks and fuzzers stay out.
objdir=$(ls -d "$scratch"/src/obj-* 2>/dev/null | head -n 1)
[[ -n $objdir ]] || fail "no build tree obj-* in the copied tree"
for dir in tests bench fuzz; do
    [[ ! -e $objdir/$dir ]] || fail "the package build built $dir/"
done

echo "== lintian"
lintian --info --display-experimental --pedantic --show-overrides --fail-on error,warning "$deb" \
    >"$out/lintian.txt" 2>&1
status=$?
report=$(grep -v 'running with root privileges is not recommended' "$out/lintian.txt")
echo "${report:-(nothing to report)}"
[[ $status -eq 0 ]] || fail "lintian ends with status $status"
! grep -q '^[EW]: ' <<<"$report" || fail "lintian reports errors or warnings"

echo "== control fields"
field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libgmp10 libxcb1 libfontconfig1; do
    [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends lacks $lib: $depends"
done
recommends=$(field Recommends)
for pkg in qt6-wayland qt6-translations-l10n; do
    [[ ", $recommends," == *", $pkg,"* ]] || fail "Recommends lacks $pkg: $recommends"
done
echo "Depends: $depends"
echo "Recommends: $recommends"

# Nothing runs at install or removal, so removing the package leaves nothing
# behind: dpkg takes away exactly the files it listed.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[[ $control == 'control md5sums ' ]] || fail "control archive holds more than control and md5sums: $control"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
stray=$(cd "$root" && find . -type f | grep -v -E '^\./usr/(bin/zelvar|share/(applications|icons/hicolor|man|metainfo|doc/zelvar)/)')
[[ -z $stray ]] || fail "files outside the program's places: $stray"

echo "== the unpacked files"
"$here/../install/check_installed.sh" "$root" "$id" || fail "the unpacked tree is not as installed"
# One version throughout: the package's, the software centre's newest release
# and the manual page's.
newest=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$root/usr/share/metainfo/$id.metainfo.xml")
[[ $newest == "$version" ]] || fail "the metainfo's newest release is $newest, the package's version $version"
zcat "$root/usr/share/man/man1/zelvar.1.gz" | grep -q "^\.TH ZELVAR 1 .* \"zelvar $version\"" ||
    fail "the manual page does not name version $version"

echo "== the unpacked program in a window"
DESKTOP_ENTRY="$root/usr/share/applications/$id.desktop" \
    bash "$here/../e2e/e2e.sh" "$root/usr/bin/zelvar" "$closer" "$out/shots" window ||
    fail "the packaged program does not open its window as it should"
echo "package $(basename "$deb") built and checked"
