// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TMemo: a multi-line edit control with word wrap and no scroll bars; Enter
// starts a new line and Tab moves the focus on.

#include "toolkit/win_control.h"

#include <QStringList>

namespace toolkit {

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent *owner);

    QStringList Lines() const;
    void SetLines(const QStringList &lines);
    QString Caption() const override;
    void SetCaption(const QString &text) override;

protected:
    void ColorChanged() override;
};

} // namespace toolkit
