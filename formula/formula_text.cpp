// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/formula_text.h"

#include "formula/formula_reduction.h"
#include "formula/term_writing.h"

namespace formula {
namespace {

// How the pieces of a written term are put down: plain, LaTeX, or said in
// words (with the words of `spoken`).
struct Notation {
    enum Kind { Plain, Latex, Spoken } kind = Plain;
    const SpokenWords *spoken = nullptr;
};
// Whether a coefficient of 1 or -1 before "n" is written out ("1n") or not ("n").
enum class UnitCoefficient { Written, Omitted };

// The minus sign as a speech synthesizer says it: "−" (U+2212) is "минус"
// and "minus" in the speech tables, "-" a hyphen.
constexpr std::string_view SpokenMinus = "\u2212";

std::string raised(const WrittenTerm &term, const Notation &notation)
{
    switch (notation.kind) {
    case Notation::Latex:
        return "^{" + term.raisedPower + "}";
    case Notation::Spoken:
        if (term.power == 2)
            return " " + std::string(notation.spoken->squared);
        if (term.power == 3)
            return " " + std::string(notation.spoken->cubed);
        return " " + std::string(notation.spoken->toThePower) + " " + term.raisedPower;
    case Notation::Plain:
        break;
    }
    return "^" + term.raisedPower;
}

std::string numeratorText(const Solution &solution, const Notation &notation,
                          UnitCoefficient unit = UnitCoefficient::Written)
{
    const bool spoken = notation.kind == Notation::Spoken;
    std::string text;
    forEachWrittenTerm(solution.termCount, solution.numerators, [&](const WrittenTerm &term) {
        std::string_view coefficient = term.coefficient;
        // "n" and "-n", not "1n" and "-1n".
        if (unit == UnitCoefficient::Omitted && term.variable && (coefficient == "1" || coefficient == "-1"))
            coefficient.remove_suffix(1);
        if (spoken && term.sign == " - ")
            text += " " + std::string(SpokenMinus) + " ";
        else
            text += term.sign;
        if (spoken && coefficient.starts_with('-')) {
            text += SpokenMinus;
            coefficient.remove_prefix(1);
        }
        text += coefficient;
        if (term.variable)
            text += 'n';
        if (!term.raisedPower.empty())
            text += raised(term, notation);
    });
    return text;
}

// "(numerator) / D", "(numerator) делить на D"
std::string fraction(const std::string &numerator, const mpz_class &denominator, const Notation &notation)
{
    const std::string over = notation.kind == Notation::Spoken ? " " + std::string(notation.spoken->dividedBy) + " "
                                                               : std::string(" / ");
    return "(" + numerator + ")" + over + denominator.get_str();
}

std::string drawnFormula(const Solution &solution, const Notation &notation)
{
    if (!writesAnyTerm(solution))
        return "0";
    return fraction(numeratorText(solution, notation), solution.denominator, notation);
}

std::string reducedFormulaText(const Solution &solution, const Notation &notation)
{
    const Solution reduced = reducedFormula(solution);
    if (!writesAnyTerm(reduced))
        return "0";
    const std::string numerator = numeratorText(reduced, notation, UnitCoefficient::Omitted);
    if (reduced.denominator == 1)
        return numerator;
    return fraction(numerator, reduced.denominator, notation);
}

} // namespace

std::string formulaPlainText(const Solution &solution)
{
    return drawnFormula(solution, {});
}

std::string formulaLatex(const Solution &solution)
{
    if (!writesAnyTerm(solution))
        return "0";
    return "\\frac{" + numeratorText(solution, {Notation::Latex}) + "}{" + solution.denominator.get_str() + "}";
}

std::string reducedFormulaPlainText(const Solution &solution)
{
    return reducedFormulaText(solution, {});
}

std::string formulaSpokenText(const Solution &solution, const SpokenWords &words)
{
    return drawnFormula(solution, {Notation::Spoken, &words});
}

std::string reducedFormulaSpokenText(const Solution &solution, const SpokenWords &words)
{
    return reducedFormulaText(solution, {Notation::Spoken, &words});
}

} // namespace formula
