#include "formula/formula_text.h"

#include <algorithm>

namespace formula {
namespace {

enum class Notation { Plain, Latex };

std::string numeratorText(int termCount, const Numerators &numerators, Notation notation)
{
    std::string text;
    const int terms = std::clamp(termCount, 0, static_cast<int>(numerators.size()));
    for (int p = 0; p < terms; ++p) {
        const mpz_class &c = numerators[p];
        if (c == 0)
            continue;
        if (text.empty()) {
            text = c.get_str();
        } else {
            text += sgn(c) > 0 ? " + " : " - ";
            text += mpz_class(abs(c)).get_str();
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

} // namespace formula
