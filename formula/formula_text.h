// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A formula as text: its terms as term_writing.h writes them for the drawing
// too, one after the other, the power after "^". The plain text and the LaTeX
// are the formula as it is drawn: every coefficient written out (also 1) and
// the denominator after the numerator even when it is 1. The reduced text is
// for a reader instead and leaves both out. A formula with no term written
// is "0".
//
// What a screen reader says is the same text in words where a speech
// synthesizer would spell notation: the power as a reader says it ("5n в
// квадрате", "n to the power 4"), the fraction as "делить на", and the minus
// sign as U+2212, which the speech tables call "минус" where "-" is "дефис".
// It is in UTF-8.

#include "formula/solver.h"

#include <string>
#include <string_view>

namespace formula {

// The words of one language that a formula is said in.
struct SpokenWords {
    std::string_view dividedBy;  // between the numerator and D: "делить на"
    std::string_view squared;    // after the power 2: "в квадрате"
    std::string_view cubed;      // after the power 3: "в кубе"
    std::string_view toThePower; // before any higher power: "в степени"
};

// "(4 - 7n + 5n^2) / 2"
std::string formulaPlainText(const Solution &solution);
// "\frac{4 - 7n + 5n^{2}}{2}"
std::string formulaLatex(const Solution &solution);
// The formula in lowest terms (reducedFormula), for the reader: a coefficient
// of 1 or -1 before "n" is written without its 1, and a denominator of 1 is
// left out with the parentheses. "(n^2 + 2n^3 + n^4) / 4", "n", "-1 + 2n".
std::string reducedFormulaPlainText(const Solution &solution);
// "(4 − 7n + 5n в квадрате) делить на 2": formulaPlainText said.
std::string formulaSpokenText(const Solution &solution, const SpokenWords &words);
// "(n в квадрате + 2n в кубе + n в степени 4) делить на 4":
// reducedFormulaPlainText said.
std::string reducedFormulaSpokenText(const Solution &solution, const SpokenWords &words);

} // namespace formula
