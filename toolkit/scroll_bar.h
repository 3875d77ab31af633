// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TScrollBar: a horizontal scroll bar from Min to Max. A change of Position,
// by the user or by the program, runs OnChange; changing Min or Max does not.
// Right, Down, PageDown and the wheel turned down or to the right move it
// toward Max by one (a click beside the thumb and PageDown too); Left, Up,
// PageUp and the wheel turned up or to the left toward Min; Home and End go
// to either end.

#include "toolkit/win_control.h"

namespace toolkit {

class TScrollBar : public TWinControl {
public:
    explicit TScrollBar(TComponent *owner);

    int Min() const;
    int Max() const;
    void SetMax(int max);
    int Position() const;
    void SetPosition(int position);
    // Sets the position without running OnChange.
    void SetPositionQuietly(int position);

    TNotifyEvent OnChange;
};

} // namespace toolkit
