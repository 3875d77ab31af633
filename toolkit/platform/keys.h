// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys as the user presses them. X marks every key of the keypad, its Enter
// among them, with Qt::KeypadModifier: that mark says where the key is, not
// a modifier the user holds, so a key's rule never looks at it.

#include <Qt>

class QKeyEvent;

namespace toolkit {

// The modifiers the user holds with a key (Shift, Ctrl, Alt, Meta).
Qt::KeyboardModifiers heldModifiers(const QKeyEvent *event);

// Whether the event is `key` pressed with exactly `modifiers` held, on the
// main keys or the keypad.
bool isKey(const QKeyEvent *event, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Whether the event is Return or the keypad's Enter with nothing held.
bool isEnter(const QKeyEvent *event);

} // namespace toolkit
