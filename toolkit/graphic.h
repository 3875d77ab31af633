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
};

} // namespace toolkit
