// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/formula_reduction.h"

#include <algorithm>

namespace formula {

Solution reducedFormula(int termCount, const Numerators &numerators, const mpz_class &denominator)
{
    Solution reduced;
    reduced.termCount = std::clamp(termCount, 0, static_cast<int>(numerators.size()));
    reduced.denominator = denominator;
    mpz_class divisor = 0;
    for (int p = 0; p < reduced.termCount; ++p) {
        reduced.numerators[p] = numerators[p];
        mpz_gcd(divisor.get_mpz_t(), divisor.get_mpz_t(), numerators[p].get_mpz_t());
    }
    // Nothing to reduce without a non-zero numerator; D alone would also
    // divide to 1, which the all-zero formula does not show anyway.
    if (divisor == 0)
        return reduced;
    mpz_gcd(divisor.get_mpz_t(), divisor.get_mpz_t(), denominator.get_mpz_t());
    if (sgn(denominator) < 0)
        divisor = -divisor;
    for (int p = 0; p < reduced.termCount; ++p)
        mpz_divexact(reduced.numerators[p].get_mpz_t(), reduced.numerators[p].get_mpz_t(), divisor.get_mpz_t());
    mpz_divexact(reduced.denominator.get_mpz_t(), reduced.denominator.get_mpz_t(), divisor.get_mpz_t());
    return reduced;
}

} // namespace formula
