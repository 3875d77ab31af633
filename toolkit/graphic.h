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
    // The pixels to show; its device pixel ratio tells how many device pixels
    // stand for one pixel of the layout.
    virtual const QImage &Image() const = 0;
    // The pixels with at least the top `rows` rows in place, and how many are;
    // a picture made at once has all of them.
    virtual const QImage &ImageRows(int) const { return Image(); }
    virtual int DecodedRows() const { return Height(); }
    // The pixels for a screen of `devicePixelRatio` device pixels per layout
    // pixel, with at least the top `rows` layout rows in place: the rendering
    // made for such a screen where the picture has one.
    virtual const QImage &ImageRowsFor(qreal devicePixelRatio, int rows) const
    {
        Q_UNUSED(devicePixelRatio);
        return ImageRows(rows);
    }
};

} // namespace toolkit
