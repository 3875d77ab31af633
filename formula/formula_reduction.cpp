// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/formula_reduction.h"

#include "formula/term_writing.h"

namespace formula {

Solution reducedFormula(const Solution &solution)
{
    Solution reduced;
    reduced.termCount = solution.termCount;
    reduced.denominator = solution.denominator;
    mpz_class divisor = 0;
    forEachTerm(solution.termCount, solution.numerators, [&](int power, const mpz_class &coefficient) {
        reduced.numerators[power] = coefficient;
        mpz_gcd(divisor.get_mpz_t(), divisor.get_mpz_t(), coefficient.get_mpz_t());
    });
    // Nothing to reduce without a non-zero numerator; D alone would also
    // divide to 1, which the all-zero formula does not show anyway.
    if (divisor == 0)
        return reduced;
    mpz_gcd(divisor.get_mpz_t(), divisor.get_mpz_t(), reduced.denominator.get_mpz_t());
    if (sgn(reduced.denominator) < 0)
        divisor = -divisor;
    for (mpz_class &numerator : reduced.numerators)
        mpz_divexact(numerator.get_mpz_t(), numerator.get_mpz_t(), divisor.get_mpz_t());
    mpz_divexact(reduced.denominator.get_mpz_t(), reduced.denominator.get_mpz_t(), divisor.get_mpz_t());
    return reduced;
}

} // namespace formula
