// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TJPEGImage: a JPEG picture. Loading reads only its size; the pixels are
// decoded (toolkit/pictures/jpeg_decoder.h) from the top down and only as far
// as they are shown: a hidden picture costs nothing, and one shown cut off
// costs its shown rows.
//
// A picture read from a file may come with renderings at two and three times
// the pixels (toolkit/pictures/renderings.h). Its size, cut and position stay in
// layout pixels. A screen is shown the rendering that serves it: at its own
// pixels where the densities match, and reduced to the screen's pixels by
// area averaging where they do not. Only that rendering is read and
// decoded, and a reduced one is never held whole: only the screen's pixels
// are kept.

#include "toolkit/graphic.h"
#include "toolkit/pictures/renderings.h"

#include <QByteArray>
#include <QImage>
#include <memory>

namespace toolkit {

class JpegDecoder;

class TJPEGImage : public TGraphic {
public:
    TJPEGImage();
    ~TJPEGImage() override;

    // Takes a JPEG file's data; a picture that cannot be decoded is empty.
    // Any denser rendering is forgotten.
    bool LoadFromData(const QByteArray &data);
    // Reads the file's size and takes as its denser renderings the files
    // beside it with "@2x" and "@3x" before the extension (picture@2x.jpg),
    // if there are any; such a file is read only when a screen is shown it,
    // and one not of two or three times the picture's size is not shown.
    bool LoadFromFile(const QString &path);

    int Width() const override { return m_size.width(); }
    int Height() const override { return m_size.height(); }
    const QImage &Image() const override { return m_shown; }
    const QImage &DecodeFor(qreal devicePixelRatio, int rows) override;

private:
    void Forget();
    // Begins decoding for a new density.
    void Begin(qreal devicePixelRatio);
    void DecodeRows(int deviceRows);
    void Publish(int deviceRows);

    QByteArray m_data;
    QSize m_size{0, 0};
    Renderings m_renderings;
    // What is decoded: for which density, from which rendering.
    qreal m_ratio = 0;
    // Device pixels per layout pixel of what is decoded.
    qreal m_density = 1;
    QByteArray m_renderingData;
    std::unique_ptr<JpegDecoder> m_decoder;
    std::shared_ptr<uchar[]> m_pixels;
    QSize m_pixelsSize;
    int m_readyRows = 0;
    QImage m_shown;
};

} // namespace toolkit
