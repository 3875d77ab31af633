// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/term_layout.h"

#include "formula/layout_constants.h"


namespace formula {

using namespace layout;

int drawTerm(Canvas &canvas, int x, const WrittenTerm &term)
{
    if (!term.sign.empty())
        canvas.TextOut(x, MainRow, term.sign);
    // Follows the sign through the pen rather than x. Without a sign the pen must already stand at
    // the start, which drawNumerator's MoveTo sees to.
    canvas.TextOut(canvas.PenPos().x, MainRow, term.coefficient);
    // The gap is added for a constant term too, so x moves on even when neither "n" nor a power
    // follows, and the next sign starts after it.
    x = canvas.PenPos().x + CoefficientGap;
    if (term.variable) {
        canvas.TextOut(x, MainRow, "n");
        x = canvas.PenPos().x;
    }
    if (!term.raisedPower.empty()) {
        canvas.TextOut(x, PowerRow, term.raisedPower);
        x = canvas.PenPos().x;
    }
    return x;
}

int drawNumerator(Canvas &canvas, int start, int termCount, const Numerators &numerators)
{
    canvas.MoveTo(start, MainRow);
    int x = start;
    forEachWrittenTerm(termCount, numerators, [&](const WrittenTerm &term) { x = drawTerm(canvas, x, term); });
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
