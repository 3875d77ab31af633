# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The characters Orca itself names in a language, one code point a line.

    orca_character_names.py LANGUAGE

The first line says which of Orca's own tables were read: "tables:" and
their names, none where this Orca has no table of its own (from release 49
on it hands each character to speech-dispatcher, whose tables then name it
alone). Then each character the tables name, as a hexadecimal code point.

Orca names a character by its own tables (the character names and the math
symbols), in the language its names are set to. A name counts for a language
other than English only where it is translated, since an English name in a
Russian utterance is a character spelt, not said.
"""

import importlib
import importlib.util
import os
import sys

os.environ["LANGUAGE"] = "C"
os.environ["LC_ALL"] = "C.UTF-8"

import orca  # noqa: E402,F401  Orca itself must be there, tables or not

# Orca's tables of character names, as its modules are named where it has them.
TABLES = ("chnames", "mathsymbols")


def own_tables():
    """The tables this Orca has, loaded."""
    return {name: importlib.import_module(f"orca.{name}")
            for name in TABLES if importlib.util.find_spec(f"orca.{name}") is not None}


def names(tables):
    """Each character Orca names, with its name, in the language set now."""
    named = {}
    if "chnames" in tables:
        named = {c: name for c, name in tables["chnames"].chnames.items() if name}
    if "mathsymbols" in tables:
        mathsymbols = tables["mathsymbols"]
        for symbol in mathsymbols._all:
            name = mathsymbols.getCharacterName(symbol)
            if name and name != symbol:
                named.setdefault(symbol, name)
    return named


def main():
    language = sys.argv[1]
    tables = own_tables()
    print("tables:", *sorted(tables))
    if not tables:
        return 0
    english = names(tables)
    named = english
    if language != "en":
        from orca import orca_i18n
        orca_i18n.setLocaleForNames(language)
        named = {c: name for c, name in names(tables).items() if name != english.get(c)}
    for character in sorted(named):
        print(f"{ord(character):04X}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
