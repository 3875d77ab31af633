// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TCustomEdit: what the edit field and the memo share. Their caption is the
// text of their widget, which the program's text replaces only where it
// differs, so setting the text a field holds changes nothing and runs no
// change event; their colour is the ground the text stands on, the window
// colour unless stored otherwise, and their text stays legible on it
// (textColorOn).

#include "toolkit/win_control.h"

namespace toolkit {

class TCustomEdit : public TWinControl {
public:
    QString Caption() const override;
    void SetCaption(const QString &text) override;

protected:
    explicit TCustomEdit(TComponent *owner);
    // Takes the widget that holds the text, a tab stop on the window colour
    // that swallows the mouse, and over `viewport` too where the widget
    // scrolls its text inside one.
    void SetEditWidget(QWidget *widget, QWidget *viewport = nullptr);
    void FontChanged() override;
    void ColorChanged() override;
};

} // namespace toolkit
