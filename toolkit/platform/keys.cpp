// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/keys.h"

#include <QKeyEvent>

namespace toolkit {

// Matches key events by key code and held modifiers with the keypad mark masked off first, so
// either Enter key passes isEnter, while Shift+Enter still carries a modifier and fails.
Qt::KeyboardModifiers heldModifiers(const QKeyEvent *event)
{
    return event->modifiers() & ~Qt::KeypadModifier;
}

bool isKey(const QKeyEvent *event, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    return event->key() == key && heldModifiers(event) == modifiers;
}

bool isEnter(const QKeyEvent *event)
{
    return isKey(event, Qt::Key_Return) || isKey(event, Qt::Key_Enter);
}

} // namespace toolkit
