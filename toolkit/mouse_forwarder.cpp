// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/mouse_forwarder.h"

#include "toolkit/control.h"

#include <QMouseEvent>
#include <QWidget>

namespace toolkit {

// Turns mouse moves on the objects it filters into MouseMove calls on one control, which must
// outlive the filtering since only a bare pointer is held.
MouseForwarder::MouseForwarder(TControl *control, QObject *parent) : QObject(parent), m_control(control) {}

bool MouseForwarder::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        auto *move = static_cast<QMouseEvent *>(event);
        // Going through global coordinates gives the same result whichever watched widget got the
        // event: with the handle's corner at (100, 50), a move at (130, 70) arrives as (30, 20).
        const QPoint local = m_control->Handle()->mapFromGlobal(move->globalPosition().toPoint());
        m_control->MouseMove(shiftStateOf(move->buttons(), move->modifiers()), local.x(), local.y());
    }
    // False lets the watched widget still handle the move itself.
    return false;
}

unsigned shiftStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Flags add up, so Shift with the left button held gives ssShift | ssLeft; other buttons and
    // modifiers are dropped.
    unsigned state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= static_cast<unsigned>(TShiftFlag::ssShift);
    if (modifiers & Qt::AltModifier)
        state |= static_cast<unsigned>(TShiftFlag::ssAlt);
    if (modifiers & Qt::ControlModifier)
        state |= static_cast<unsigned>(TShiftFlag::ssCtrl);
    if (buttons & Qt::LeftButton)
        state |= static_cast<unsigned>(TShiftFlag::ssLeft);
    if (buttons & Qt::RightButton)
        state |= static_cast<unsigned>(TShiftFlag::ssRight);
    if (buttons & Qt::MiddleButton)
        state |= static_cast<unsigned>(TShiftFlag::ssMiddle);
    return state;
}

} // namespace toolkit
