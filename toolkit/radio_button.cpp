// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/radio_button.h"

#include "toolkit/platform/focus_style.h"

#include <QRadioButton>

namespace toolkit {

TRadioButton::TRadioButton(TComponent *owner) : TWinControl(owner)
{
    auto *radio = new QRadioButton;
    QObject::connect(radio, &QRadioButton::toggled, radio, [this](bool checked) {
        ApplyTabStop();
        if (checked)
            Click();
    });
    useFocusStyle(radio);
    SetHandle(radio);
    TrackMouse(radio);
    ApplyTabStop();
}

bool TRadioButton::Checked() const
{
    return static_cast<QRadioButton *>(Handle())->isChecked();
}

void TRadioButton::SetChecked(bool checked)
{
    static_cast<QRadioButton *>(Handle())->setChecked(checked);
}

void TRadioButton::CaptionChanged()
{
    static_cast<QRadioButton *>(Handle())->setText(Caption());
}

void TRadioButton::ApplyTabStop()
{
    // Tab reaches the group through its selected button only; the others still
    // take the focus by a click.
    Handle()->setFocusPolicy(Checked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace toolkit
