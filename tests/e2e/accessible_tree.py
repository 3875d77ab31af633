# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a screen reader reads of a program's windows through AT-SPI.

    accessible_tree.py NAME

One line for each accessible object of the application named NAME, in tree
order: role|name|showing or hidden|description|extents|labelled by|caret, the
extents as x,y,width,height on the screen, "labelled by" the names of the
objects that label it, comma-separated, and for an editable text its caret's
offset and the extents of the character there (of the last one, with the
caret after it): offset:x,y,width,height. Exits 3 while no such application is
on the bus, so that a caller can wait for it.

The role is written as its pyatspi constant is named (ROLE_PUSH_BUTTON:
"push button"), the same in every release, where the role's display name is
not: at-spi 2.56 calls a push button "button".
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402


def role(node):
    return str(pyatspi.Role(int(node.getRole()))).removeprefix("ROLE_").replace("_", " ").lower()


def caret(node):
    try:
        node.queryEditableText()
        text = node.queryText()
    except NotImplementedError:
        return ""
    offset = text.caretOffset
    if text.characterCount == 0:
        return f"{offset}:"
    box = text.getCharacterExtents(min(offset, text.characterCount - 1), pyatspi.DESKTOP_COORDS)
    return f"{offset}:{box[0]},{box[1]},{box[2]},{box[3]}"


def lines(node):
    showing = node.getState().contains(pyatspi.STATE_SHOWING)
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = f"{box.x},{box.y},{box.width},{box.height}"
    except NotImplementedError:  # the application itself has no place
        extents = ""
    labels = [
        relation.getTarget(i).name
        for relation in node.getRelationSet()
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
        for i in range(relation.getNTargets())
    ]
    fields = [role(node), node.name, "showing" if showing else "hidden", node.description,
              extents, ",".join(labels), caret(node)]
    yield "|".join(field.replace("\n", " ") for field in fields)
    for child in node:
        if child is not None:
            yield from lines(child)


def main():
    # Each call answers within this or fails, so a stuck bus cannot hang the test.
    Atspi.set_timeout(3000, 10000)
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == sys.argv[1] and app.childCount > 0:
            for line in lines(app):
                print(line)
            return 0
    return 3


if __name__ == "__main__":
    sys.exit(main())
