// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/bitmap.h"

#include <cmath>

namespace toolkit {

namespace {
QImage whiteImage(int width, int height, qreal ratio)
{
    QImage image(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}
} // namespace

TBitmap::TBitmap(int width, int height, qreal devicePixelRatio)
    : m_width(width), m_height(height), m_image(whiteImage(width, height, devicePixelRatio)), m_canvas(&m_image)
{
}

const QImage &TBitmap::DecodeFor(qreal, int)
{
    m_canvas.Flush();
    return m_image;
}

} // namespace toolkit
