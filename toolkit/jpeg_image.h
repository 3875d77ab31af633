// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TJPEGImage: a JPEG picture. Loading reads only its size; the pixels are
// decoded with libjpeg-turbo straight into the pixel format the screen is
// painted from, from the top down and only as far as they are first needed:
// a hidden picture costs nothing, and one shown cut off costs its shown rows.
//
// A picture may come with a second rendering at twice the pixels in each
// direction, for screens of 1.5 or more device pixels per layout pixel. Its
// size, cut and position stay in layout pixels; such a screen is shown the
// second rendering's own pixels, and any other screen never reads it.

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
    // Any rendering at twice the pixels is forgotten.
    bool LoadFromData(const QByteArray &data);
    // Reads the file and takes as its rendering at twice the pixels the file
    // beside it with "@2x" before the extension (picture@2x.jpg), if there
    // is one; that file is read only when a dense screen first asks for it.
    bool LoadFromFile(const QString &path);
    // Takes the rendering at twice the pixels; one of another size, or one
    // that cannot be decoded, is refused and the picture keeps none.
    bool LoadHighDensityFromData(const QByteArray &data);
    // The rendering at twice the pixels, or nullptr when there is none.
    const TJPEGImage *HighDensity() const;

    int Width() const override { return m_size.width(); }
    int Height() const override { return m_size.height(); }
    const QImage &Image() const override { return ImageRows(Height()); }
    const QImage &ImageRows(int rows) const override;
    int DecodedRows() const override { return m_decodedRows; }
    const QImage &ImageRowsFor(qreal devicePixelRatio, int rows) const override;

private:
    struct Decoder;
    // Touches only the cached rendering at twice the pixels.
    bool TakeHighDensity(const QByteArray &data) const;
    QByteArray m_data;
    QSize m_size{0, 0};
    mutable QImage m_image;
    mutable int m_decodedRows = 0;
    mutable std::unique_ptr<Decoder> m_decoder;
    // Device pixels per layout pixel of the decoded image.
    qreal m_pixelRatio = 1.0;
    mutable QString m_highDensityPath;
    mutable std::unique_ptr<TJPEGImage> m_highDensity;
};

} // namespace toolkit
