# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The characters Orca itself names in a language, one code point a line.

    orca_character_names.py LANGUAGE

Orca names a character by its own tables (the character names and the math
symbols), in the language its names are set to. A name counts for a language
other than English only where it is translated, since an English name in a
Russian utterance is a character spelt, not said.
"""

import os
import sys

os.environ["LANGUAGE"] = "C"
os.environ["LC_ALL"] = "C.UTF-8"

from orca import orca_i18n  # noqa: E402


def names():
    """Each character Orca names, with its name, in the language set now."""
    chnames = sys.modules["orca.chnames"]
    mathsymbols = sys.modules["orca.mathsymbols"]
    named = {c: name for c, name in chnames.chnames.items() if name}
    for symbol in mathsymbols._all:
        name = mathsymbols.getCharacterName(symbol)
        if name and name != symbol:
            named.setdefault(symbol, name)
    return named


def main():
    language = sys.argv[1]
    from orca import chnames, mathsymbols  # noqa: F401  loads the tables
    english = names()
    named = english
    if language != "en":
        orca_i18n.setLocaleForNames(language)
        named = {c: name for c, name in names().items() if name != english.get(c)}
    for character in sorted(named):
        print(f"{ord(character):04X}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
