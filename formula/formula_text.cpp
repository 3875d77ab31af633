// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/formula_text.h"

#include "formula/formula_reduction.h"
#include "formula/term_writing.h"

namespace formula {
namespace {

enum class Notation { Plain, Latex };
// Whether a coefficient of 1 or -1 before "n" is written out ("1n") or not ("n").
enum class UnitCoefficient { Written, Omitted };

// Joins the written terms in ascending powers. The result is empty exactly when no coefficient
// among the terms is non-zero, and the callers rely on that to choose "0".
std::string numeratorText(const Solution &solution, Notation notation, UnitCoefficient unit = UnitCoefficient::Written)
{
    std::string text;
    forEachWrittenTerm(solution.termCount, solution.numerators, [&](const WrittenTerm &term) {
        // A view of the term's own string, valid only within this call. Dropping its last
        // character leaves "" or "-"; the constant term has no variable and so keeps its 1. "-1"
        // can occur only in the first term, as later ones carry their minus in the sign.
        std::string_view coefficient = term.coefficient;
        // "n" and "-n", not "1n" and "-1n".
        if (unit == UnitCoefficient::Omitted && term.variable && (coefficient == "1" || coefficient == "-1"))
            coefficient.remove_suffix(1);
        text += term.sign;
        text += coefficient;
        if (term.variable)
            text += 'n';
        if (!term.raisedPower.empty())
            text += notation == Notation::Latex ? "^{" + term.raisedPower + "}" : "^" + term.raisedPower;
    });
    return text;
}

} // namespace

std::string formulaPlainText(const Solution &solution)
{
    const std::string numerator = numeratorText(solution, Notation::Plain);
    if (numerator.empty())
        return "0";
    return "(" + numerator + ") / " + solution.denominator.get_str();
}

std::string formulaLatex(const Solution &solution)
{
    const std::string numerator = numeratorText(solution, Notation::Latex);
    if (numerator.empty())
        return "0";
    return "\\frac{" + numerator + "}{" + solution.denominator.get_str() + "}";
}

std::string reducedFormulaPlainText(const Solution &solution)
{
    // Reduction keeps termCount and makes the denominator positive, so the test against 1 below
    // also covers a fraction that came with -1. For (-2 + 4n) / 2 the common divisor is 2, which
    // leaves "-1 + 2n" over 1.
    const Solution reduced = reducedFormula(solution);
    const std::string numerator = numeratorText(reduced, Notation::Plain, UnitCoefficient::Omitted);
    if (numerator.empty())
        return "0";
    if (reduced.denominator == 1)
        return numerator;
    return "(" + numerator + ") / " + reduced.denominator.get_str();
}

} // namespace formula
