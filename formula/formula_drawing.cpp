// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/formula_drawing.h"

#include "formula/layout_constants.h"
#include "formula/term_layout.h"
#include "formula/term_writing.h"

#include <string>

namespace formula {

using namespace layout;

// Centres the text between column 0 and x, or CentringLimit once x passes it: with x 300 below the
// limit and a width of 100, the left edge is 100. A text wider than that span gets a negative left
// edge, which the canvas cuts off.
int denominatorLeft(int x, int textLength)
{
    const int width = DenominatorCharWidth * textLength;
    return ((x < CentringLimit ? x : CentringLimit) - width) / 2;
}

int drawFractionBelow(Canvas &canvas, int x, const mpz_class &denominator)
{
    canvas.MoveTo(x + BarOverhang, BarRow);
    canvas.LineTo(BarEndColumn, BarRow);
    const std::string text = denominator.get_str();
    canvas.TextOut(denominatorLeft(x, static_cast<int>(text.size())), DenominatorRow, text);
    return x + ScrollBeyondNumerator;
}

FormulaDrawing drawFormula(Canvas &canvas, const Solution &solution)
{
    FormulaDrawing drawing;
    drawing.x = drawNumerator(canvas, StartColumn, solution.termCount, solution.numerators);
    drawing.termsDrawn = writesAnyTerm(solution);
    // Without terms, scrollMax keeps its default and a lone "0" stands in for the fraction.
    if (drawing.termsDrawn)
        drawing.scrollMax = drawFractionBelow(canvas, drawing.x, solution.denominator);
    else
        canvas.TextOut(StartColumn, MainRow, "0");
    return drawing;
}

void keepNumerators(const Solution &solution, const FormulaDrawing &drawing, Numerators &kept)
{
    // A solution that drew no terms leaves the earlier numerators in kept.
    if (!drawing.termsDrawn)
        return;
    for (int p = 0; p < solution.termCount; ++p)
        kept[p] = solution.numerators[p];
}

// Draws only the numerator, shifted left by position pixels; order must match the numerators in
// kept, since it alone sets the term count.
int panNumerator(Canvas &canvas, int position, std::int32_t order, const Numerators &kept)
{
    return drawNumerator(canvas, StartColumn - position, termCountForOrder(order), kept);
}

} // namespace formula
