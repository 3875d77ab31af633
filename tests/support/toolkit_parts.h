// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests read of the component layer beyond its components'
// properties: the scroll area a form's client area lies in, as Qt holds it,
// and how many drawing operations a canvas keeps to draw again.

#include "toolkit/canvas.h"
#include "toolkit/form.h"

#include <QScrollArea>

#include <cstddef>

namespace toolkit {

struct CanvasStrokes {
    static std::size_t Kept(const TCanvas &canvas) { return canvas.m_strokes.size(); }
};

} // namespace toolkit

namespace toolkit_test {

// The scroll area that holds a form's client area: the window's one child
// of that kind.
inline QScrollArea *clientScrollArea(const toolkit::TForm *form)
{
    return form->Handle()->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
}

inline std::size_t keptStrokes(const toolkit::TCanvas &canvas)
{
    return toolkit::CanvasStrokes::Kept(canvas);
}

} // namespace toolkit_test
