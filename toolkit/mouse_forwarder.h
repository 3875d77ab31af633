// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Internal: hands the button-less and pressed mouse moves over a windowed
// control's widgets to the control.

#include <QObject>

namespace toolkit {

class TControl;

class MouseForwarder : public QObject {
public:
    MouseForwarder(TControl *control, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TControl *m_control;
};

// Translates Qt's mouse buttons and modifiers into a shift state.
unsigned shiftStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

} // namespace toolkit
