# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an SPDX document (reuse spdx) on stdin and checks that the machine-
readable debian/copyright given as argument names, for every file, exactly the
licence the file declares, and gives each licence it names its text."""
import sys

from debian.copyright import Copyright


def files_and_licences(lines):
    """(path, set of licence ids) for every FileName block."""
    path, licences = None, set()
    for line in lines:
        line = line.rstrip("\n")
        if line.startswith("FileName: "):
            if path is not None:
                yield path, licences
            path, licences = line[len("FileName: "):].removeprefix("./"), set()
        elif line.startswith("LicenseInfoInFile: ") and path is not None:
            licences.add(line[len("LicenseInfoInFile: "):])
    if path is not None:
        yield path, licences


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        copyright = Copyright(f, strict=True)
    texts = {p.license.synopsis for p in copyright.all_license_paragraphs()}
    faults, count = [], 0
    for path, declared in files_and_licences(sys.stdin):
        count += 1
        paragraph = copyright.find_files_paragraph(path)
        named = paragraph.license.synopsis if paragraph and paragraph.license else None
        if {named} != declared:
            faults.append(f"{path}: the file says {' and '.join(sorted(declared)) or 'nothing'}, "
                          f"debian/copyright {named}")
        elif not (paragraph.license.text or named in texts):
            faults.append(f"{path}: debian/copyright names {named} without its text")
    for fault in faults:
        print(fault)
    print(f"{count} files, {len(faults)} with a licence other than debian/copyright's")
    if count == 0:
        print("no files read")
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
