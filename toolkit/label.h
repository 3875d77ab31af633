// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLabel: one line of text. With AutoSize on (the default) it takes the width
// and height of its caption in its font each time either changes; its left and
// top stay. It is transparent: the window's colour shows around the text.

#include "toolkit/graphic_control.h"

namespace toolkit {

class TWinControl;

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent *owner);

    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);

    void Paint(QPainter &painter) override;

    // The control this label is the label of, for assistive technologies:
    // the control reads as labelled by it. Both lie on the same parent.
    void SetLabelFor(TWinControl *control);

protected:
    void CaptionChanged() override;
    void FontChanged() override;

private:
    void AdjustSize();
    bool m_autoSize = true;
};

} // namespace toolkit
