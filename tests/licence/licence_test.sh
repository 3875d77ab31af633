#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the source tree says under which licence it stands, and the
# package's debian/copyright says the same of it.
#
#   licence_test.sh SOURCE-DIR
set -uo pipefail
source_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; exit 1; }

echo "== reuse lint"
reuse --root "$source_dir" lint || fail "reuse lint finds files without licence or copyright"

echo "== debian/copyright against each file's own licence"
reuse --root "$source_dir" spdx >"${TMPDIR:-/tmp}/zelvar-licence.$$.spdx" || fail "reuse spdx fails"
/usr/bin/python3 "$here/copyright_agrees.py" "$source_dir/debian/copyright" <"${TMPDIR:-/tmp}/zelvar-licence.$$.spdx"
status=$?
rm -f "${TMPDIR:-/tmp}/zelvar-licence.$$.spdx"
[[ $status -eq 0 ]] || fail "debian/copyright does not name each file's licence"
