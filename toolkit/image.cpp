// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/image.h"

#include "toolkit/bitmap.h"

#include <QPainter>
#include <QWidget>

namespace toolkit {

TImage::TImage(TComponent *owner) : TGraphicControl(owner, QAccessible::Graphic)
{
    m_picture.OnChange = [this] { PictureChanged(); };
}

TCanvas &TImage::Canvas()
{
    if (!m_picture.Bitmap()) {
        // Drawn at the screen's density so the drawing is as sharp as text.
        auto bitmap = std::make_unique<TBitmap>(Width(), Height(), Handle()->devicePixelRatioF());
        bitmap->Canvas().OnChange = [this] { Invalidate(); };
        m_picture.SetGraphic(std::move(bitmap));
    }
    return m_picture.Bitmap()->Canvas();
}

void TImage::SetAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    if (m_autoSize && m_picture.Graphic())
        TGraphicControl::SetBounds(Left(), Top(), m_picture.Width(), m_picture.Height());
}

void TImage::SetBounds(int left, int top, int width, int height)
{
    // While AutoSize is on the picture's size wins.
    if (m_autoSize && m_picture.Graphic()) {
        width = m_picture.Width();
        height = m_picture.Height();
    }
    TGraphicControl::SetBounds(left, top, width, height);
}

void TImage::PictureChanged()
{
    SetAutoSize(m_autoSize);
    Invalidate();
}

void TImage::Paint(QPainter &painter)
{
    const TGraphic *graphic = m_picture.Graphic();
    if (!graphic)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Only the rows the control shows need to be there, from the rendering
    // that suits the screen; they cover the same layout pixels whatever the
    // rendering's own density.
    const int rows = qMin(Height(), graphic->Height());
    const QImage &pixels = graphic->ImageRowsFor(painter.device()->devicePixelRatioF(), rows);
    const qreal ratio = pixels.devicePixelRatio();
    painter.drawImage(QRectF(0, 0, graphic->Width(), rows), pixels,
                      QRectF(0, 0, pixels.width(), rows * ratio));
}

} // namespace toolkit
