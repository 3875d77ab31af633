// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface the formula is laid out on. The window's picture
// implements it over its bitmap; tests implement it with a recorder and
// fixed glyph widths.
//
// Coordinates are pixels of the picture, (0, 0) at its top-left corner.
// Whatever falls outside the picture is cut off without error.

#include <string_view>

namespace formula {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Places the pen without drawing.
    virtual void MoveTo(int x, int y) = 0;
    // Draws from the pen to (x, y), leaving out the end point; the pen ends at (x, y).
    virtual void LineTo(int x, int y) = 0;
    // Draws text (UTF-8) with the top-left corner of its text cell at (x, y) on an
    // opaque white cell; the pen then stands at (x + width of the text, y), even
    // when the text runs past the picture's edge.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual Point PenPos() const = 0;
    // Fills columns left..right-1 of rows top..bottom-1 with white.
    virtual void FillWhite(int left, int top, int right, int bottom) = 0;
};

} // namespace formula
