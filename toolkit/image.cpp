// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/image.h"

#include "toolkit/bitmap.h"
#include "toolkit/platform/density.h"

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
        auto bitmap = std::make_unique<TBitmap>(Width(), Height(), ratioOf(Handle()));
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
    TGraphic *graphic = m_picture.Graphic();
    if (!graphic)
        return;
    // Only the rows the control shows are decoded, from the rendering that
    // suits the screen, already at the screen's pixels: they are drawn as
    // they are, one to one, and cut to the control.
    const int rows = qMin(Height(), graphic->Height());
    const QImage &pixels = graphic->DecodeFor(ratioOf(painter.device()), rows);
    // Only a screen denser than every rendering is shown one enlarged.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QPointF(0, 0), pixels);
}

} // namespace toolkit
