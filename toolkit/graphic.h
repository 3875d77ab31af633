// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TGraphic: a picture a TImage can show (a bitmap or a decoded JPEG).

#include "toolkit/component.h"

#include <QImage>

namespace toolkit {

class TGraphic : public TObject {
public:
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The pixels made ready so far, as they stand: nothing is decoded or
    // finished here. Its device pixel ratio tells how many device pixels
    // stand for one pixel of the layout, its height how many device rows
    // are ready.
    virtual const QImage &Image() const = 0;
    // Decodes (or finishes drawing) what a screen of `devicePixelRatio`
    // device pixels per layout pixel shows of the picture's top `rows`
    // layout rows, and returns the pixels, at the screen's own density.
    virtual const QImage &DecodeFor(qreal devicePixelRatio, int rows) = 0;
};

} // namespace toolkit
