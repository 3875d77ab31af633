// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TButton: a push button; a click by mouse, Space or Enter runs OnClick.

#include "toolkit/win_control.h"

namespace toolkit {

class TButton : public TWinControl {
public:
    explicit TButton(TComponent *owner);

protected:
    void CaptionChanged() override;
};

} // namespace toolkit
