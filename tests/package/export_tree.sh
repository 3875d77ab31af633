#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the source tree as a clone holds it (its tracked and new files, none
# that git ignores, so no build tree) into an empty folder.
#
#   export_tree.sh SOURCE-DIR TARGET-DIR
set -euo pipefail
source_dir=$1
target=$2
if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
        xargs -0 cp --parents -t "$target")
else
    tar -C "$source_dir" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$target" -xf -
fi
