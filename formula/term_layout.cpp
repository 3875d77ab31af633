// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/term_layout.h"

#include "formula/layout_constants.h"

#include <algorithm>
#include <string>

namespace formula {

using namespace layout;

int drawTerm(Canvas &canvas, int x, int start, int term, const mpz_class &coefficient)
{
    std::string text;
    if (x > start) {
        canvas.TextOut(x, MainRow, sgn(coefficient) > 0 ? " + " : " - ");
        text = mpz_class(abs(coefficient)).get_str();
    } else {
        text = coefficient.get_str();
    }
    canvas.TextOut(canvas.PenPos().x, MainRow, text);
    x = canvas.PenPos().x + CoefficientGap;
    if (term >= 2) {
        canvas.TextOut(x, MainRow, "n");
        x = canvas.PenPos().x;
    }
    if (term >= 3) {
        canvas.TextOut(x, PowerRow, std::to_string(term - 1));
        x = canvas.PenPos().x;
    }
    return x;
}

int drawNumerator(Canvas &canvas, int start, int termCount, const Numerators &numerators)
{
    canvas.MoveTo(start, MainRow);
    int x = start;
    const int terms = std::clamp(termCount, 0, static_cast<int>(numerators.size()));
    for (int i = 1; i <= terms; ++i) {
        if (numerators[i - 1] != 0)
            x = drawTerm(canvas, x, start, i, numerators[i - 1]);
    }
    return x;
}

void blankFormulaArea(Canvas &canvas)
{
    canvas.FillWhite(0, 0, AreaWidth, AreaHeight);
}

void blankNumeratorBand(Canvas &canvas)
{
    canvas.FillWhite(0, 0, AreaWidth, NumeratorBandHeight);
}

} // namespace formula
