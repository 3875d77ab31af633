// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing of a solved formula into the formula area and the redraw of
// its numerator when it is panned. These functions only draw; the window
// blanks the area or its band first, keeps the numerators for panning with
// keepNumerators, and handles its controls (scroll bar, picture visibility).

#include "formula/canvas.h"
#include "formula/solver.h"

#include <cstdint>

#include <gmpxx.h>

namespace formula {

struct FormulaDrawing {
    int x = 0;           // the final running x of the numerator
    int scrollMax = 0;   // the scroll range the formula needs
    bool termsDrawn = false;
};

// Left edge of the denominator's text: centred under the numerator by an
// estimate of 5 pixels a character, or in the visible width once the
// numerator reaches the picture's last column. Truncates toward zero, so it
// may be negative and the text's beginning is cut off.
int denominatorLeft(int x, int textLength);

// What follows a numerator that wrote a term, from its final running x: the
// fraction bar, the denominator under it. Returns the scroll range, x + 15.
int drawFractionBelow(Canvas &canvas, int x, const mpz_class &denominator);

// The numerator from column 10, then, where it wrote a term (writesAnyTerm),
// drawFractionBelow; otherwise a single "0" on the main row and a scroll
// range of 0.
FormulaDrawing drawFormula(Canvas &canvas, const Solution &solution);

// What a drawn formula leaves for panning in `kept` (FormulaNumerators): a
// formula with a drawn term overwrites entries 0 ... termCount - 1 and the
// rest keep what an earlier formula left; an all-zero formula leaves `kept`
// as it was.
void keepNumerators(const Solution &solution, const FormulaDrawing &drawing, Numerators &kept);

// Draws the kept numerators again for the order as read now, shifted left by
// the scroll position, over a numerator band the caller has blanked. The bar
// and the denominator are not touched. Returns the final running x.
int panNumerator(Canvas &canvas, int position, std::int32_t order, const Numerators &kept);

} // namespace formula
