// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A formula as text: its terms as term_writing.h writes them for the drawing
// too, one after the other, the power after "^". The plain text and the LaTeX
// are the formula as it is drawn: every coefficient written out (also 1) and
// the denominator after the numerator even when it is 1. The reduced text is
// for a reader instead and leaves both out. A formula with no term written
// is "0".

#include "formula/solver.h"

#include <string>

namespace formula {

// "(4 - 7n + 5n^2) / 2"
std::string formulaPlainText(const Solution &solution);
// "\frac{4 - 7n + 5n^{2}}{2}"
std::string formulaLatex(const Solution &solution);
// The formula in lowest terms (reducedFormula), for the reader: a coefficient
// of 1 or -1 before "n" is written without its 1, and a denominator of 1 is
// left out with the parentheses. "(n^2 + 2n^3 + n^4) / 4", "n", "-1 + 2n".
std::string reducedFormulaPlainText(const Solution &solution);

} // namespace formula
