#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the program into a scratch prefix and checks that a desktop finds
# it there.
#
#   install_test.sh BUILD-DIR DESKTOP-ID
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix/usr" >/dev/null
"$(dirname "$0")/check_installed.sh" "$prefix" "$2"
