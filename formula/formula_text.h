// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A formula as text: ascending powers, zero terms left out, the first term
// with its own sign and the later ones joined by " + " or " - ", "n" for the
// power 1. The plain text and the LaTeX are in the same terms as the formula
// is drawn: every coefficient written out (also 1) and the denominator after
// the numerator even when it is 1. The reduced text is for a reader instead
// and leaves both out. A formula with no non-zero term is "0".

#include "formula/solver.h"

#include <string>

#include <gmpxx.h>

namespace formula {

// "(4 - 7n + 5n^2) / 2"
std::string formulaPlainText(int termCount, const Numerators &numerators, const mpz_class &denominator);
// "\frac{4 - 7n + 5n^{2}}{2}"
std::string formulaLatex(int termCount, const Numerators &numerators, const mpz_class &denominator);
// The formula in lowest terms (reducedFormula), for the reader: a coefficient
// of 1 or -1 before "n" is written without its 1, and a denominator of 1 is
// left out with the parentheses. "(n^2 + 2n^3 + n^4) / 4", "n", "-1 + 2n".
std::string reducedFormulaPlainText(int termCount, const Numerators &numerators, const mpz_class &denominator);

} // namespace formula
