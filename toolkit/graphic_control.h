// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TGraphicControl: a control without input of its own (labels, pictures). Each
// has a widget of its own that only paints (the mouse passes through it); the
// form stacks these widgets in order of creation below every windowed control,
// and hands the mouse to the topmost shown one under the pointer. Assistive
// technologies see it as what it shows: a text or a picture.

#include "toolkit/control.h"

#include <QAccessible>

class QPainter;

namespace toolkit {

class TGraphicControl : public TControl {
public:
    // The role is what assistive technologies take the control for.
    TGraphicControl(TComponent *owner, QAccessible::Role role);

    // Paints the control in its own coordinates.
    virtual void Paint(QPainter &painter) = 0;
    // Asks for the control to be painted again.
    void Invalidate();
};

} // namespace toolkit
