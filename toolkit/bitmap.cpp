// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/bitmap.h"

#include "toolkit/platform/density.h"

namespace toolkit {

namespace {
QImage whiteImage(int width, int height, qreal ratio)
{
    QImage image(deviceLength(width, ratio), deviceLength(height, ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}
} // namespace

TBitmap::TBitmap(int width, int height, qreal devicePixelRatio)
    : m_width(width), m_height(height), m_image(whiteImage(width, height, devicePixelRatio)), m_canvas(&m_image)
{
}

const QImage &TBitmap::DecodeFor(qreal devicePixelRatio, int)
{
    if (!sameDensity(devicePixelRatio, m_image.devicePixelRatio())) {
        // Shown on a screen of another density: drawn again there, as sharp
        // as if it had been drawn there from the start.
        m_canvas.Flush();
        m_image = whiteImage(m_width, m_height, devicePixelRatio);
        m_canvas.Redraw();
    }
    m_canvas.Flush();
    return m_image;
}

} // namespace toolkit
