# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the package tests: lintian_check CHANGES LOG [OVERRIDE...] runs
# lintian on CHANGES at every level it has (errors to pedantic hints, info and
# experimental ones, and what is overridden), keeps its output in LOG, prints
# it, and fails (through the caller's fail) on any hint but these:
#
# - an override (O:) whose tag is one of the OVERRIDE tags given, each
#   answered by its reason where the package writes it;
# - the hints that the one source package cannot avoid on every release at
#   once. Each is a field or level that an older release's tools need, which
#   newer lintian (2.122 on Debian 13, 2.14x on Debian testing) calls
#   out of date, redundant or old:
#   - out-of-date-standards-version 4.6.2: the newest policy that Debian 12's
#     lintian knows, which warns of any newer one (newer-standards-version);
#   - package-uses-old-debhelper-compat-version 13: debhelper-compat (= 14)
#     is provided by no debhelper of Debian 12 or 13, and newer debhelper no
#     longer reads a level from debian/compat;
#   - redundant-priority-optional-field: lintian of Debian 12 and 13 wants the
#     source's Priority (recommended-field, a warning), which dpkg from 1.22.13
#     takes as optional when it is missing;
#   - redundant-rules-requires-root-no-field: Debian 12's dpkg (before
#     1.22.13) runs the binary targets as root, under fakeroot, unless the
#     field says no.
#   An override cannot answer them: an older lintian takes an override of a
#   tag it does not know for an error (alien-tag), and one it never uses for a
#   hint of its own (unused-override).
lintian_check() {
    local changes=$1 log=$2
    shift 2
    local overrides=("$@") status report line tag allowed
    lintian --display-info --display-experimental --pedantic --show-overrides "$changes" >"$log" 2>&1
    status=$?
    report=$(grep -v 'running with root privileges is not recommended' "$log")
    echo "${report:-(nothing to report)}"
    [[ $status -eq 0 ]] || fail "lintian ends with status $status"
    while IFS= read -r line; do
        # A hint: "X: package[ type]: tag [context]".
        [[ $line =~ ^([EWIPXOC]):\ [^:]+:\ ([^ ]+) ]] || continue
        tag=${BASH_REMATCH[2]}
        allowed=false
        case ${BASH_REMATCH[1]}:$tag in
            P:redundant-priority-optional-field | P:redundant-rules-requires-root-no-field) allowed=true ;;
            P:package-uses-old-debhelper-compat-version) [[ $line == *" 13" ]] && allowed=true ;;
            I:out-of-date-standards-version) [[ $line == *": out-of-date-standards-version 4.6.2 "* ]] && allowed=true ;;
            O:*)
                for override in "${overrides[@]}"; do
                    [[ $tag == "$override" ]] && allowed=true
                done
                ;;
        esac
        $allowed || fail "lintian reports: $line"
    done <<<"$report"
}
