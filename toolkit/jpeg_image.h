#pragma once
// TJPEGImage: a JPEG picture. Loading reads only its size; the pixels are
// decoded with libjpeg-turbo straight into the pixel format the screen is
// painted from, from the top down and only as far as they are first needed:
// a hidden picture costs nothing, and one shown cut off costs its shown rows.

#include "toolkit/graphic.h"

#include <QByteArray>
#include <QImage>
#include <memory>

namespace toolkit {

class TJPEGImage : public TGraphic {
public:
    TJPEGImage();
    ~TJPEGImage() override;

    // Takes a JPEG file's data; a picture that cannot be decoded is empty.
    bool LoadFromData(const QByteArray &data);
    bool LoadFromFile(const QString &path);

    int Width() const override { return m_size.width(); }
    int Height() const override { return m_size.height(); }
    const QImage &Image() const override { return ImageRows(Height()); }
    const QImage &ImageRows(int rows) const override;
    int DecodedRows() const override { return m_decodedRows; }

private:
    struct Decoder;
    QByteArray m_data;
    QSize m_size{0, 0};
    mutable QImage m_image;
    mutable int m_decodedRows = 0;
    mutable std::unique_ptr<Decoder> m_decoder;
};

} // namespace toolkit
