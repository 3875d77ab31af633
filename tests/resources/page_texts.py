# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The text pages' text, as a screen reader reads it, against their sources.

    page_texts.py SOURCE-ROOT

For each page: the committed text is what tools/page-text makes of the source
now; every run of prose between the source's formulas is in the text, word
for word; and it holds as many fractions, sums and numbered lines as the
source. The source is read here on its own, not by the converter's rules.
"""

import re
import subprocess
import sys
from pathlib import Path

PAGES = ("definition", "finite_sums")
MATH = re.compile(
    r"\$[^$]*\$|\\\[.*?\\\]|\\begin\{gather\*\}.*?\\end\{gather\*\}|\\sumline\{[^{}]*\}\{(?:[^{}]|\{[^{}]*\}|\{[^{}]*\{[^{}]*\}[^{}]*\})*\}",
    re.S,
)


def body_of(source):
    source = re.sub(r"(?<!\\)%.*", "", source)
    return source.split("\\begin{document}", 1)[1].split("\\end{document}", 1)[0]


def prose_runs(body):
    """The runs of prose between formulas, with markup taken away."""
    runs = []
    for piece in MATH.split(body):
        for paragraph in re.split(r"\n\s*\n", piece):
            # Arguments that are not shown: lengths, colours, column layouts.
            text = re.sub(r"\\setlength\{[^}]*\}\{[^}]*\}", "", paragraph)
            text = re.sub(r"\\textcolor\{[^}]*\}|\\multicolumn\{[^}]*\}\{[^}]*\}", "", text)
            text = re.sub(r"\\begin\{tabular\}\{(?:[^{}]|\{[^{}]*\})*\}|\\end\{tabular\}", "", text)
            text = text.replace("\\,", " ").replace("~", " ").replace("---", "—")
            text = re.sub(r"\\[A-Za-z]+|[{}&]|\\\\(\[[^]]*\])?", " ", text)
            text = " ".join(text.split())
            if re.search("[А-Яа-яЁё]", text):
                runs.append(text)
    return runs


def main():
    root = Path(sys.argv[1])
    failures = []
    for page in PAGES:
        source = (root / "resources/src" / f"{page}.tex").read_text(encoding="utf-8")
        committed = (root / "resources" / f"{page}.txt").read_text(encoding="utf-8")
        made = subprocess.run(
            [sys.executable, str(root / "tools/page-text"), str(root / "resources/src" / f"{page}.tex")],
            check=True, capture_output=True, text=True).stdout
        if made != committed:
            failures.append(f"{page}: resources/{page}.txt is not what tools/page-text makes of the source now")
        flat = " ".join(committed.split())
        runs = prose_runs(body_of(source))
        if not runs:
            failures.append(f"{page}: no prose found in the source")
        for run in runs:
            if run not in flat:
                failures.append(f"{page}: the text lacks {run!r}")
        body = body_of(source)
        fractions = len(re.findall(r"\\frac", body))
        # A fraction is read «A делить на B», or as a number where it is one («одна третья»).
        read_fractions = flat.count(" делить на ") + len(re.findall(r"\bодна \w+[аь]я\b", flat))
        if read_fractions != fractions:
            failures.append(f"{page}: {fractions} fractions in the source, {read_fractions} in the text")
        sums = len(re.findall(r"\\sum(?![A-Za-z])", body))
        if flat.count("сумма по ") != sums:
            failures.append(f"{page}: {sums} sums in the source, {flat.count('сумма по ')} in the text")
        for number in re.findall(r"\\sumline\{(\d+)\}", body):
            if not re.search(rf"^{number}\) ", committed, re.M):
                failures.append(f"{page}: no line numbered {number})")
        for line in committed.splitlines():
            if re.search(r"[\\$^_{}]", line):
                failures.append(f"{page}: LaTeX left in {line!r}")
    for failure in failures:
        print(failure)
    print(f"{len(PAGES)} pages checked, {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
