// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TEdit: a single-line edit field. Every change of its text, typed, pasted,
// cut or set by the program, runs OnChange at once, before the change returns;
// setting the text it already holds changes nothing. Gaining the focus other
// than by a mouse click selects the whole text.

#include "toolkit/custom_edit.h"

namespace toolkit {

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent *owner);

    TNotifyEvent OnChange;
};

} // namespace toolkit
