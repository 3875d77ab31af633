#pragma once
// TJPEGImage: a JPEG picture, decoded once with libjpeg-turbo straight into
// the pixel format the screen is painted from.

#include "toolkit/graphic.h"

#include <QByteArray>
#include <QImage>

namespace toolkit {

class TJPEGImage : public TGraphic {
public:
    TJPEGImage() = default;
    // Decodes data; a picture that cannot be decoded leaves the image empty.
    bool LoadFromData(const QByteArray &data);
    bool LoadFromFile(const QString &path);

    int Width() const override { return m_image.width(); }
    int Height() const override { return m_image.height(); }
    const QImage &Image() const override { return m_image; }

private:
    QImage m_image;
};

} // namespace toolkit
