// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TPicture: what a TImage shows; empty, or one graphic it owns.

#include "toolkit/graphic.h"

#include <functional>
#include <memory>

namespace toolkit {

class TBitmap;

class TPicture : public TObject {
public:
    TGraphic *Graphic() const { return m_graphic.get(); }
    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    // The bitmap of the picture, or nullptr when it holds another kind.
    TBitmap *Bitmap() const;
    int Width() const { return m_graphic ? m_graphic->Width() : 0; }
    int Height() const { return m_graphic ? m_graphic->Height() : 0; }

    std::function<void()> OnChange;

private:
    std::unique_ptr<TGraphic> m_graphic;
};

} // namespace toolkit
