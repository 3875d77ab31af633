# SPDX-FileCopyrightText: 2026 The zelvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the window's controls lie and what its caption reads. Sourced by the
# scenarios.

# Places in the client area, from the window's stored layout.
BUTTON1=(112 92)
BUTTON2=(112 132)
BUTTON3=(112 172)
BUTTON4=(112 348)
RADIO_EN=(48 408)
RADIO_RU=(48 384)
EDIT1=(252 74)
EDIT2=(252 98)
EDIT3=(252 122)
EDIT21=(204 322)
SCROLL_RIGHT_ARROW=(633 168)
NOTE_PROBE=(150 262 50 14) # where the note lies over bare background

TITLE_RU="zelvar (справочник по математике для инженеров)"
TITLE_EN="zelvar (guide to mathematics)"
