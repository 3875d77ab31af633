// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TImage: shows its picture at natural size from its top-left corner, cut to
// its own rectangle; where the picture is smaller, what lies beneath shows
// through, and without a picture it paints nothing. With AutoSize on it takes
// its picture's size. Its canvas draws on a bitmap, made white and of the
// control's size when the picture is still empty.

#include "toolkit/graphic_control.h"
#include "toolkit/picture.h"

namespace toolkit {

class TCanvas;

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent *owner);

    TPicture &Picture() { return m_picture; }
    const TPicture &Picture() const { return m_picture; }
    TCanvas &Canvas();

    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);
    void SetBounds(int left, int top, int width, int height) override;

    void Paint(QPainter &painter) override;

private:
    void PictureChanged();
    bool m_autoSize = false;
    TPicture m_picture;
};

} // namespace toolkit
