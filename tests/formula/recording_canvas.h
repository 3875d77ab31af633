// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas that draws nothing and writes down every operation, with every
// character 6 pixels wide, so a layout can be compared with positions worked
// out by hand.

#include "formula/canvas.h"

#include <QStringList>

class RecordingCanvas : public formula::Canvas {
public:
    static constexpr int GlyphWidth = 6;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;
    formula::Point PenPos() const override { return m_pen; }
    void FillWhite(int left, int top, int right, int bottom) override;

    // "MoveTo 10,20", "LineTo 5,34", "TextOut 10,20 '-1'", "FillWhite 0,0,369,89"
    const QStringList &operations() const { return m_operations; }
    void clear() { m_operations.clear(); }

private:
    formula::Point m_pen;
    QStringList m_operations;
};
