// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/formula_text.h"

#include "formula/formula_reduction.h"

#include <algorithm>

namespace formula {
namespace {

enum class Notation { Plain, Latex };
// Whether a coefficient of 1 or -1 before "n" is written out ("1n") or not ("n").
enum class UnitCoefficient { Written, Omitted };

std::string coefficientText(const mpz_class &coefficient, int power, UnitCoefficient unit)
{
    if (power >= 1 && unit == UnitCoefficient::Omitted && abs(coefficient) == 1)
        return sgn(coefficient) < 0 ? "-" : "";
    return coefficient.get_str();
}

std::string numeratorText(int termCount, const Numerators &numerators, Notation notation,
                          UnitCoefficient unit = UnitCoefficient::Written)
{
    std::string text;
    const int terms = std::clamp(termCount, 0, static_cast<int>(numerators.size()));
    for (int p = 0; p < terms; ++p) {
        const mpz_class &c = numerators[p];
        if (c == 0)
            continue;
        if (text.empty()) {
            text = coefficientText(c, p, unit);
        } else {
            text += sgn(c) > 0 ? " + " : " - ";
            text += coefficientText(abs(c), p, unit);
        }
        if (p >= 1)
            text += 'n';
        if (p >= 2) {
            const std::string power = std::to_string(p);
            text += notation == Notation::Latex ? "^{" + power + "}" : "^" + power;
        }
    }
    return text;
}

} // namespace

std::string formulaPlainText(int termCount, const Numerators &numerators, const mpz_class &denominator)
{
    const std::string numerator = numeratorText(termCount, numerators, Notation::Plain);
    if (numerator.empty())
        return "0";
    return "(" + numerator + ") / " + denominator.get_str();
}

std::string formulaLatex(int termCount, const Numerators &numerators, const mpz_class &denominator)
{
    const std::string numerator = numeratorText(termCount, numerators, Notation::Latex);
    if (numerator.empty())
        return "0";
    return "\\frac{" + numerator + "}{" + denominator.get_str() + "}";
}

std::string reducedFormulaPlainText(int termCount, const Numerators &numerators, const mpz_class &denominator)
{
    const Solution reduced = reducedFormula(termCount, numerators, denominator);
    const std::string numerator =
        numeratorText(reduced.termCount, reduced.numerators, Notation::Plain, UnitCoefficient::Omitted);
    if (numerator.empty())
        return "0";
    if (reduced.denominator == 1)
        return numerator;
    return "(" + numerator + ") / " + reduced.denominator.get_str();
}

} // namespace formula
