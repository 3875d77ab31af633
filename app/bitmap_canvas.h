// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lets the formula's layout draw on a picture's canvas.

#include "formula/canvas.h"
#include "toolkit/canvas.h"

// Adapts a toolkit canvas to the formula layout's drawing interface, converting text, points and
// rectangles on the way. It keeps only a reference, so the canvas must outlive it.
class BitmapCanvas : public formula::Canvas {
public:
    explicit BitmapCanvas(toolkit::TCanvas &canvas) : m_canvas(canvas) {}

    void MoveTo(int x, int y) override { m_canvas.MoveTo(x, y); }
    void LineTo(int x, int y) override { m_canvas.LineTo(x, y); }
    void TextOut(int x, int y, std::string_view text) override
    {
        m_canvas.TextOut(x, y, QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
    formula::Point PenPos() const override { return {m_canvas.PenPos().x(), m_canvas.PenPos().y()}; }
    void FillWhite(int left, int top, int right, int bottom) override
    {
        m_canvas.SetBrushColor(Qt::white);
        // QRect counts both corner points as inside, while right and bottom lie just outside:
        // FillWhite(0, 0, 10, 5) makes columns 0 to 9, rows 0 to 4.
        m_canvas.FillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    }

private:
    toolkit::TCanvas &m_canvas;
};
