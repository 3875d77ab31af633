// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/solver.h"

#include <array>

static_assert(sizeof(long) >= sizeof(std::int64_t), "the differences go into GMP as long");

namespace formula {

int termCountForOrder(std::int32_t order)
{
    return order < 0 ? 0 : boundedOrder(order) + 1;
}

bool readsPartialSumField(std::int32_t order, int field)
{
    return field <= 2 || boundedOrder(order) > field - 2;
}

// Cramer's numerators without a single determinant. With the points
// 1 ... m, Newton's form of the interpolating polynomial is
//     S(n) = sum over j of  d_j (n - 1)(n - 2) ... (n - j) / j!,
// d_j the j-th forward difference of the sums at 1, and the determinant D of
// the power matrix is the Vandermonde product 1! 2! ... k!, which every j!
// divides. So D S(n) = sum of d_j (D / j!) (n - 1) ... (n - j), all integers:
// its coefficients are the numerators, D times the unique solution of the
// interpolation system, exactly what Cramer's rule gives.
Solution solvePartialSums(std::int32_t order, const PartialSums &sums)
{
    Solution solution;
    const int m = termCountForOrder(order);
    if (m == 0)
        return solution;
    solution.termCount = m;

    // |d_j| <= 2^j * 2^31 <= 2^40.
    std::array<std::int64_t, MaxSize> differences{};
    for (int a = 0; a < m; ++a)
        differences[a] = sums[a];
    for (int j = 1; j < m; ++j) {
        for (int a = m - 1; a >= j; --a)
            differences[a] -= differences[a - 1];
    }

    mpz_class factorial = 1;
    solution.denominator = 1;
    for (int i = 1; i < m; ++i) {
        factorial *= i;
        solution.denominator *= factorial;
    }

    // (n - 1) ... (n - j) in ascending powers; its coefficients stay below 10^7.
    std::array<std::int64_t, MaxSize> product{};
    product[0] = 1;
    mpz_class scale = solution.denominator; // D / j!
    mpz_class weight;
    for (int j = 0; j < m; ++j) {
        if (j > 0) {
            for (int p = j; p >= 1; --p)
                product[p] = product[p - 1] - j * product[p];
            product[0] *= -j;
            mpz_divexact_ui(scale.get_mpz_t(), scale.get_mpz_t(), static_cast<unsigned long>(j));
        }
        weight = scale * mpz_class(static_cast<long>(differences[j]));
        for (int p = 0; p <= j; ++p) {
            mpz_ptr numerator = solution.numerators[p].get_mpz_t();
            if (product[p] >= 0)
                mpz_addmul_ui(numerator, weight.get_mpz_t(), static_cast<unsigned long>(product[p]));
            else
                mpz_submul_ui(numerator, weight.get_mpz_t(), static_cast<unsigned long>(-product[p]));
        }
    }
    return solution;
}

} // namespace formula
