// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/picture.h"

#include "toolkit/bitmap.h"

namespace toolkit {

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic)
{
    m_graphic = std::move(graphic);
    if (OnChange)
        OnChange();
}

TBitmap *TPicture::Bitmap() const
{
    return dynamic_cast<TBitmap *>(m_graphic.get());
}

} // namespace toolkit
