// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TBitmap: a picture of its own pixels that the program draws on through its
// canvas. A new bitmap is white.

#include "toolkit/canvas.h"
#include "toolkit/graphic.h"

#include <QImage>

namespace toolkit {

class TBitmap : public TGraphic {
public:
    // devicePixelRatio: device pixels per layout pixel, for sharp drawing on
    // high-density screens; sizes and coordinates stay in layout pixels.
    TBitmap(int width, int height, qreal devicePixelRatio = 1.0);

    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    // The pixels as drawn so far; a drawing in progress is finished by
    // DecodeFor, before the bitmap is shown, or by Canvas().Flush().
    const QImage &Image() const override { return m_image; }
    // At the screen's density: a bitmap shown on a screen of another one is
    // drawn again at that density, from what its canvas keeps.
    const QImage &DecodeFor(qreal devicePixelRatio, int rows) override;
    TCanvas &Canvas() { return m_canvas; }

private:
    int m_width;
    int m_height;
    QImage m_image;
    TCanvas m_canvas;
};

} // namespace toolkit
