#pragma once
// TJPEGImage: a JPEG picture. Loading reads only its size; the pixels are
// decoded once, with libjpeg-turbo straight into the pixel format the screen
// is painted from, when they are first needed (a hidden picture costs nothing).

#include "toolkit/graphic.h"

#include <QByteArray>
#include <QImage>

namespace toolkit {

class TJPEGImage : public TGraphic {
public:
    TJPEGImage() = default;
    // Takes a JPEG file's data; a picture that cannot be decoded is empty.
    bool LoadFromData(const QByteArray &data);
    bool LoadFromFile(const QString &path);

    int Width() const override { return m_size.width(); }
    int Height() const override { return m_size.height(); }
    const QImage &Image() const override;

private:
    QByteArray m_data;
    QSize m_size{0, 0};
    mutable QImage m_image;
};

} // namespace toolkit
