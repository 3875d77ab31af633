// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TMemo: a multi-line edit control with word wrap and no scroll bars; Enter
// starts a new line and Tab moves the focus on. Copying, cutting or dragging
// from it takes the characters it holds.

#include "toolkit/custom_edit.h"

#include <QStringList>

namespace toolkit {

class TMemo : public TCustomEdit {
public:
    explicit TMemo(TComponent *owner);

    QStringList Lines() const;
    void SetLines(const QStringList &lines);
};

} // namespace toolkit
