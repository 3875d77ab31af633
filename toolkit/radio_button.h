// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TRadioButton: the radio buttons of one parent form a group; selecting one
// clears the others. OnClick runs only when a button becomes selected, never
// for a click on the selected one. Only the selected button is a tab stop.

#include "toolkit/win_control.h"

namespace toolkit {

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent *owner);

    bool Checked() const;
    void SetChecked(bool checked);

protected:
    void CaptionChanged() override;
    void ApplyTabStop() override;
};

} // namespace toolkit
